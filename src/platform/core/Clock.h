#pragma once

#include <cstdint>
#include <memory>

namespace tovik {

/// The one source of time. `unixMs` is the wall clock in milliseconds since 1970; `runMs` counts the milliseconds
/// since the game started and never goes back, also when the wall clock is set back.
class Clock {
public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual std::int64_t unixMs() const = 0;
    [[nodiscard]] virtual std::int64_t runMs() const = 0;

    /// The clock that the whole game reads; a system clock until another is installed at start.
    [[nodiscard]] static Clock& shared();
    static void install(std::shared_ptr<Clock> clock);
};

/// The device's own clocks.
class SystemClock final : public Clock {
public:
    SystemClock();
    [[nodiscard]] std::int64_t unixMs() const override;
    [[nodiscard]] std::int64_t runMs() const override;

private:
    std::int64_t startSteady_;
};

/// A clock that moves only when told to: for the driver and the tests.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t unixStartMs = 0) : unix_(unixStartMs) {}
    [[nodiscard]] std::int64_t unixMs() const override { return unix_; }
    [[nodiscard]] std::int64_t runMs() const override { return run_; }

    /// Real time passes: both clocks move forwards.
    void advance(std::int64_t ms);
    /// The wall clock alone is set, forwards or back.
    void shiftWallClock(std::int64_t ms) { unix_ += ms; }

private:
    std::int64_t unix_;
    std::int64_t run_ = 0;
};

} // namespace tovik
