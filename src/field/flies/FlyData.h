#pragma once

#include "platform/core/EventDispatcher.h"

#include <cstdint>

namespace tovik {

/// One fly's record: its kind, the points a falling bubble gains from hitting it, and the copies a super fly has made.
/// Each setter says "change" only when the value differs.
class FlyData : public EventDispatcher {
public:
    static constexpr int FLY_TYPE_1 = 1;
    static constexpr int FLY_TYPE_2 = 2;
    static constexpr int FLY_TYPE_3 = 3;
    static constexpr const char* CHANGE = "change";

    FlyData(int copiesCreated, int scoreByCollision, int type)
        : copiesCreated_(copiesCreated), scoreByCollision_(scoreByCollision), type_(type) {}

    [[nodiscard]] int copiesCreated() const { return copiesCreated_; }
    void setCopiesCreated(int value) { set(copiesCreated_, value); }
    [[nodiscard]] int scoreByCollision() const { return scoreByCollision_; }
    void setScoreByCollision(int value) { set(scoreByCollision_, value); }
    /// Milliseconds of the application clock at the last copy.
    [[nodiscard]] std::int64_t lastTriggerTime() const { return lastTriggerTime_; }
    void setLastTriggerTime(std::int64_t value) { set(lastTriggerTime_, value); }
    [[nodiscard]] int type() const { return type_; }
    void setType(int value) { set(type_, value); }

private:
    template <class T>
    void set(T& field, T value) {
        if (field != value) {
            field = value;
            dispatchEventWith(CHANGE);
        }
    }

    int copiesCreated_;
    int scoreByCollision_;
    std::int64_t lastTriggerTime_ = 0;
    int type_;
};

} // namespace tovik
