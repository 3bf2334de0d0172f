#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/tree/DataContainer.h"
#include "model/user/UserData.h"
#include "model/world/WorldData.h"
#include "platform/core/Clock.h"
#include "platform/core/Value.h"
#include "platform/display/Stage.h"
#include "platform/input/InputProcessor.h"

namespace tovik::testing {

/// "level_protos" with one background block of 2 by 3 tiles of 512 and the levels 1 to `count`, each 300 units
/// above the one before.
[[nodiscard]] Value mapRecords(int count);
/// A JSON text as a value; the test fails on a typo.
[[nodiscard]] Value parseJson(std::string_view text);

/// The game's content as the content build made it (atlases, the bear, the skin, the fonts), loaded once for the
/// test program, on a clock that moves only when told; for each test a stage of 1024 by 768 with input, and a world
/// whose catalogue is read from the map records given to `makeWorld`.
class MapTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A world over these records with a player whose state is `playerState`.
    void makeWorld(const Value& records, const Value& playerState = Value::object());
    /// A friend added to the world; the player counts it as an app friend when `appFriend`.
    std::shared_ptr<UserData> addFriend(const std::string& id, const Value& state);
    /// Frames: replies, timers and the animation clock.
    void step(int frames = 1);

    void press(Point at) { input->pointer(PointerAction::Press, 0, at); }
    void move(Point at) { input->pointer(PointerAction::Move, 0, at); }
    void release(Point at) { input->pointer(PointerAction::Release, 0, at); }
    void hover(Point at) { input->pointer(PointerAction::Hover, 0, at); }

    std::shared_ptr<Stage> stage;
    std::shared_ptr<InputProcessor> input;
    std::shared_ptr<DataBase> root;
    std::shared_ptr<WorldData> world;
    std::shared_ptr<UserData> player;
};

} // namespace tovik::testing
