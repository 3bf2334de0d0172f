#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/input/InputProcessor.h"
#include "support/Box.h"

namespace tovik::testing {

/// Writes down what its listeners hear.
class Journal : public Object {
public:
    std::vector<std::string> lines;
};

/// A 200 by 200 stage fed by an input processor, on a clock that moves only when told.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = std::make_shared<ManualClock>();
        Clock::install(clock);
        stage = make<Stage>(200, 200);
        input = make<InputProcessor>(*stage);
        journal = make<Journal>();
    }
    void TearDown() override {
        // The stage first: listeners that write to a test's locals must not hear the touches that end below.
        stage->dispose();
        input->dispose();
        Clock::install(std::make_shared<SystemClock>());
    }

    std::shared_ptr<Box> addBox(DisplayObjectContainer& parent, Rect area, const std::string& name) {
        auto box = make<Box>(area);
        box->setName(name);
        parent.addChild(box);
        return box;
    }

    void press(float x, float y, int id = 1) { input->pointer(PointerAction::Press, id, {x, y}); }
    void move(float x, float y, int id = 1) { input->pointer(PointerAction::Move, id, {x, y}); }
    void release(float x, float y, int id = 1) { input->pointer(PointerAction::Release, id, {x, y}); }
    void hover(float x, float y) { input->pointer(PointerAction::Hover, 0, {x, y}); }

    std::shared_ptr<ManualClock> clock;
    std::shared_ptr<Stage> stage;
    std::shared_ptr<InputProcessor> input;
    std::shared_ptr<Journal> journal;
};

} // namespace tovik::testing
