#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/motion/AnimationClock.h"

namespace tovik::testing {

/// Something that owns tweens and delayed calls in a test.
class Owner : public Object {};

/// A clock member that records its steps.
class Ticker : public Object, public Animatable {
public:
    std::vector<double> steps;
    std::function<void()> onAdvance;
    void advanceTime(double seconds) override {
        steps.push_back(seconds);
        if (onAdvance) {
            onAdvance();
        }
    }
};

/// A clock and an owner, advanced by whole frames of the game's step.
class MotionTest : public ::testing::Test {
protected:
    Ref<AnimationClock> clock = make<AnimationClock>();
    Ref<Owner> owner = make<Owner>();

    void runFrames(int count) {
        for (int i = 0; i < count; ++i) {
            clock->advanceTime(frameSeconds);
        }
    }
    /// Advances frame by frame and notes on which frames (counted from 1) `fired` grew.
    std::vector<int> framesWhere(const int& fired, int frames) {
        std::vector<int> seen;
        for (int frame = 1; frame <= frames; ++frame) {
            const int before = fired;
            clock->advanceTime(frameSeconds);
            for (int i = before; i < fired; ++i) {
                seen.push_back(frame);
            }
        }
        return seen;
    }
};

} // namespace tovik::testing
