#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/controls/Control.h"
#include "platform/controls/Theme.h"
#include "platform/controls/ValidationQueue.h"
#include "platform/core/Clock.h"
#include "platform/display/Stage.h"
#include "platform/input/InputProcessor.h"
#include "platform/motion/AnimationClock.h"

namespace tovik::testing {

/// A control that measures to a fixed size and counts its validations.
class Block : public Control {
public:
    Block(float width, float height) : natural_{width, height} {}
    void setNatural(float width, float height) {
        natural_ = {width, height};
        invalidate(Invalidation::Size);
    }
    int draws = 0;

protected:
    void draw() override {
        ++draws;
        setMeasuredSize(natural_.x, natural_.y);
    }

private:
    Point natural_;
};

/// A stage of 400 by 400 with input, on a clock that moves only when told, and no theme.
class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = std::make_shared<ManualClock>();
        Clock::install(clock);
        Theme::setCurrent(nullptr);
        stage = make<Stage>(400, 400);
        input = make<InputProcessor>(*stage);
    }
    void TearDown() override {
        stage->dispose();
        input->dispose();
        ValidationQueue::shared().validate();
        AnimationClock::shared().clear();
        Clock::install(std::make_shared<SystemClock>());
    }

    /// What the frame does between its steps and its drawing.
    void validateFrame() { ValidationQueue::shared().validate(); }
    /// One step of the game: the clock moves on, animations run, the controls are validated.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock->advance(16);
            AnimationClock::shared().advanceTime(1.0 / 60);
            validateFrame();
        }
    }

    void press(float x, float y, int id = 1) { input->pointer(PointerAction::Press, id, {x, y}); }
    void move(float x, float y, int id = 1) { input->pointer(PointerAction::Move, id, {x, y}); }
    void release(float x, float y, int id = 1) { input->pointer(PointerAction::Release, id, {x, y}); }
    void hover(float x, float y) { input->pointer(PointerAction::Hover, 0, {x, y}); }

    std::shared_ptr<ManualClock> clock;
    std::shared_ptr<Stage> stage;
    std::shared_ptr<InputProcessor> input;
};

} // namespace tovik::testing
