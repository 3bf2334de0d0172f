#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/io/Bytes.h"

namespace tovik {

class Object;

/// Stores files without holding up the frame: the disk work runs on one worker thread, in the order the writes were
/// queued, each through the atomic write of `files`. Results come back on the main thread through `poll`, never inside
/// `write`. A file queued again before its earlier write began is written once, with the last content; every caller
/// waiting on it then hears that one outcome.
class BackgroundWriter {
public:
    struct Outcome {
        std::filesystem::path file;
        bool ok = false;
        /// Why the write failed; the old file is then untouched.
        std::string error;
    };
    using Done = std::function<void(const Outcome&)>;

    BackgroundWriter();
    /// Waits for the queued writes; their callbacks are not called any more.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    /// Queues a write. `done`, when given, runs in a later `poll`, unless `owner` has died or been disposed by then.
    void write(std::filesystem::path file, Bytes bytes, Done done = {}, const Object* owner = nullptr);

    /// Delivers the outcomes of the writes that have ended; a failure is also logged. Call once a frame.
    void poll();

    /// Waits until every queued write has ended (before exit). Failures are logged at once; the callbacks still wait
    /// for `poll`. Returns false when any write since the last flush failed.
    bool flush();

    /// Writes queued, running, or ended and not yet reported by `poll`.
    [[nodiscard]] std::size_t pending() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace tovik
