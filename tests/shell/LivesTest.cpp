/*
 * Checks how a player's lives come back over time, on a clock that the tests move by hand. A
 * player is stored with a number of lives and the time at which the current wait began; the
 * controller catches up when it is made and again at every tick. Five lives are full, and a stamp
 * of 0 means that no wait runs. An external read of an empty object changes no value but makes the
 * controller hear a change, which starts a missing wait.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/support/ModelWorld.h"
#include "platform/core/Clock.h"
#include "shell/controllers/UserController.h"

namespace tovik::testing {
namespace {

constexpr double kMinute = 60000;
constexpr double kLife = UserController::LIFE_INTERVAL_MS;
constexpr double kNow = 1'800'000'000'000;

/// The player of a fresh world on a clock that moves only when told, and the saves its user controller makes.
class Lives : public ::testing::Test {
protected:
    Lives() { Clock::install(clock); }
    ~Lives() override {
        // The controller goes before the clock does, and the system clock is put back because the
        // installed clock is shared by the process.
        if (controller) {
            controller->dispose();
        }
        Clock::install(std::make_shared<SystemClock>());
    }

    // The player's data must be complete before the controller is made, since the catch-up happens
    // while it is being constructed.
    void start(double lives, double lastLifeTimer, bool hasOpenedLevel = false) {
        god = game.addPlayer(
            "player",
            Value::object({{"lives", lives}, {"lastLifeTimer", lastLifeTimer}, {"hasOpenedLevel", hasOpenedLevel}}));
        controller = make<UserController>(nullptr, *god, [this](const Value& state) { saves.push_back(state); });
    }
    // Moves the clock in one jump and ticks once, so all the lives due in that span have to arrive
    // in a single tick.
    void advance(double ms) {
        clock->advance(static_cast<std::int64_t>(ms));
        controller->tick();
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(static_cast<std::int64_t>(kNow));
    ModelWorld game;
    Ref<UserData> god;
    std::shared_ptr<UserController> controller;
    std::vector<Value> saves;
};

TEST_F(Lives, AtStartTheLivesThatCameDueAreCaughtUpAndAClockSetBackTakesNone) {
    struct Case {
        const char* name;
        double lives;
        double stampMinutesAgo; // NAN: no wait runs
        bool levelOpen;
        int livesAfter;
        double nextLifeInMinutes; // NAN: no wait
    };
    // A life takes 30 minutes. 95 minutes hold three whole waits, so 2 lives become 5; 45 hold
    // one, so 3 become 4 with 15 minutes left. A level left open costs a life but never goes below
    // 0. After 35 minutes the 5 beyond a whole wait still count, leaving 25.
    const Case cases[] = {
        {"95 minutes with 2 lives", 2, 95, false, 5, NAN},
        {"45 minutes with 3 lives: 15 already waited", 3, 45, false, 4, 15},
        {"a level left open 10 minutes after it began at 5 lives", 5, 10, true, 4, 20},
        {"a level left open 35 minutes after it began at 5 lives", 5, 35, true, 4, 25},
        {"a level left open at 0 lives", 0, 0, true, 0, 30},
        {"the clock set back a day", 2, -24 * 60, false, 2, 30},
        {"the clock set back a day with a level open", 3, -24 * 60, true, 2, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A negative number of minutes puts the stamp ahead of the present, which is how a clock
        // set back looks to the controller.
        const double stamp = std::isnan(c.stampMinutesAgo) ? 0 : kNow - c.stampMinutesAgo * kMinute;
        start(c.lives, stamp, c.levelOpen);
        EXPECT_EQ(god->lives(), c.livesAfter);
        EXPECT_FALSE(god->hasOpenedLevel());
        if (std::isnan(c.nextLifeInMinutes)) {
            EXPECT_EQ(god->lastLifeTimer(), 0);
        } else {
            // The controller starts the wait when it first hears a change below 5 lives.
            god->readExternal(Value::object());
            EXPECT_DOUBLE_EQ(controller->timeForNextLife(), c.nextLifeInMinutes * kMinute);
        }
        controller->dispose();
        controller.reset();
    }
}

TEST_F(Lives, LivesThatCameDueWhileTheGameWasSuspendedAllArriveAtOnceAndKeepTheirCadence) {
    start(1, kNow - 10 * kMinute);
    god->readExternal(Value::object());
    // 10 minutes had passed at the start, so this makes 29, one short of the first life.
    advance(19 * kMinute);
    EXPECT_EQ(god->lives(), 1);
    advance(2 * kMinute + 2 * kLife); // 11 minutes past three intervals
    EXPECT_EQ(god->lives(), 4);
    // 10, 19, 2 and 60 minutes make 91 since the stamp: three lives and 1 minute over. That minute
    // counts towards the next life, so 29 remain.
    EXPECT_DOUBLE_EQ(controller->timeForNextLife(), kLife - 1 * kMinute);
    EXPECT_FALSE(saves.empty());
    advance(kLife);
    EXPECT_EQ(god->lives(), 5);
    EXPECT_EQ(god->lastLifeTimer(), 0) << "at full lives no wait runs";
    advance(10 * kLife);
    EXPECT_EQ(god->lives(), 5);
}

TEST_F(Lives, AClockSetBackWhileRunningTakesNoLifeAndTheWaitStartsAgain) {
    start(2, kNow - 20 * kMinute);
    god->readExternal(Value::object());
    // The stamp was 20 minutes old and now lies 160 minutes ahead. The tick starts a full wait
    // from the new time, so the player does not have to wait until the old stamp is reached.
    clock->shiftWallClock(static_cast<std::int64_t>(-3 * 60 * kMinute));
    controller->tick();
    EXPECT_EQ(god->lives(), 2);
    EXPECT_DOUBLE_EQ(controller->timeForNextLife(), kLife);
    advance(kLife);
    EXPECT_EQ(god->lives(), 3);
}

TEST_F(Lives, ALifeLostBelowFullStartsTheWaitAndFullLivesWithNoLevelOpenClearIt) {
    start(5, 0);
    EXPECT_TRUE(saves.empty()) << "the catch-up itself saves nothing";
    // Dropping from 5 to 4 stamps the present and saves once; the return to 5 below clears the
    // stamp and saves a second time.
    god->readExternal(Value::object({{"lives", 4}}));
    EXPECT_DOUBLE_EQ(god->lastLifeTimer(), kNow);
    EXPECT_EQ(saves.size(), 1u);
    god->readExternal(Value::object({{"lives", 5}}));
    EXPECT_EQ(god->lastLifeTimer(), 0);
    EXPECT_EQ(saves.size(), 2u);
}

} // namespace
} // namespace tovik::testing
