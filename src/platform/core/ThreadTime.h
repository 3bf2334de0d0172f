#pragma once

namespace tovik {

/// This thread's processor time from construction on, to tell what a call costs the thread that makes it apart from
/// the work of other threads and the time spent waiting.
class ThreadTime {
public:
    ThreadTime() : startMs_(nowMs()) {}

    [[nodiscard]] double elapsedMs() const { return nowMs() - startMs_; }
    /// This thread's processor time so far, in milliseconds.
    [[nodiscard]] static double nowMs();

private:
    double startMs_;
};

} // namespace tovik
