#include "platform/controls/DragVelocity.h"

namespace tovik {

void DragVelocity::add(std::int64_t time, Point position) {
    samples_.push_back({time, position});
    // One sample older than the window stays, so that the window always has a start.
    while (samples_.size() > 2 && time - samples_[1].time > windowMs) {
        samples_.pop_front();
    }
}

Point DragVelocity::at(std::int64_t time) const {
    for (const Sample& s : samples_) {
        if (time - s.time <= windowMs) {
            if (time <= s.time) {
                return {};
            }
            return (samples_.back().position - s.position) * (1 / static_cast<float>(time - s.time));
        }
    }
    return {};
}

} // namespace tovik
