#pragma once

#include <cstdint>
#include <deque>

#include "platform/display/Geometry.h"

namespace tovik {

/// How fast a drag moved when it let go: the distance over its last moments (a tenth of a second), in units per
/// millisecond. A drag that rested before it let go had no speed.
class DragVelocity {
public:
    static constexpr std::int64_t windowMs = 100;

    void clear() { samples_.clear(); }
    /// Where the dragged thing stood at a time of the clock's `runMs`.
    void add(std::int64_t time, Point position);
    /// The speed at `time`, the time of the last sample.
    [[nodiscard]] Point at(std::int64_t time) const;

private:
    struct Sample {
        std::int64_t time = 0;
        Point position;
    };
    std::deque<Sample> samples_;
};

} // namespace tovik
