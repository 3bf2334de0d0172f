#pragma once

#include "platform/input/Gesture.h"

namespace tovik {

/// A tap: the touches go down and come up near where they went down, soon enough. Raises "gestureRecognized" on the
/// release; a touch that strays too far or stays too long, or one finger too many, makes it fail.
class TapGesture : public Gesture {
public:
    /// How far a touch may stray from where it went down, in device pixels.
    static constexpr float DEFAULT_MAX_DISTANCE = 15;
    /// How long the press may last, in milliseconds.
    static constexpr int DEFAULT_MAX_DURATION_MS = 1000;

    explicit TapGesture(DisplayObject& target, const Object* owner = nullptr);

    [[nodiscard]] int touchesRequired() const { return touchesRequired_; }
    void setTouchesRequired(int touches) { touchesRequired_ = touches < 1 ? 1 : touches; }
    [[nodiscard]] float maxDistance() const { return maxDistance_; }
    void setMaxDistance(float devicePixels) { maxDistance_ = devicePixels; }
    [[nodiscard]] int maxDurationMs() const { return maxDurationMs_; }
    void setMaxDurationMs(int ms) { maxDurationMs_ = ms; }

protected:
    void touchBegan(const Tracked& touch) override;
    void touchMoved(const Tracked& touch) override;
    void touchEnded(const Tracked& touch) override;
    void resetState() override;

private:
    [[nodiscard]] bool strayed(const Tracked& touch) const;

    int touchesRequired_ = 1;
    float maxDistance_ = DEFAULT_MAX_DISTANCE;
    int maxDurationMs_ = DEFAULT_MAX_DURATION_MS;
    int touchesSeen_ = 0;
    std::int64_t firstDownMs_ = 0;
};

} // namespace tovik
