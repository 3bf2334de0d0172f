/*
 * Plays whole games drawn from a seed and checks rules that should hold in any of them, rather
 * than one scripted result. A random level is built, then play() steps the scene frame by frame,
 * aims, fires, sometimes uses a perk, and looks at the grid after a flight. One Random draws the
 * level and then the perks and angles, so the order of its calls is part of what a seed means. The
 * clock and the timers are shared beyond the field, so they are compared with counts taken before
 * it is built.
 */
#include "KindsFixture.h"
#include "field/bubbles/FragileBubble.h"

#include "platform/motion/AnimationClock.h"
#include "platform/motion/TimerService.h"

#include <gtest/gtest.h>

#include <set>

namespace tovik {
namespace {

using testing::ballsLevel;
using testing::BoosterField;

/// A random field of 3 to 10 rows in which every kind of bubble may stand.
std::string randomKindsLevel(Random& random, int shots) {
    static const std::vector<std::string> kinds = {
        R"(type="cloud")",
        R"(type="hive" counter="3")",
        R"(type="bumblebee" counter="3")",
        R"(type="game_over" counter="5")",
        R"(type="morph" colorType1="0" colorType2="2")",
        R"(type="cactus")",
        R"(type="flower")",
        R"(type="present" colorType="1" counter="3" chanceOfAppearance="50")",
        R"(type="honeycomb")",
        R"(type="2" freeze="true")",
    };
    std::vector<std::vector<std::string>> rows;
    const int count = 3 + static_cast<int>(random.below(8));
    for (int r = 0; r < count; ++r) {
        std::vector<std::string> row;
        // Rows are staggered: even ones hold 11 cells and odd ones 10.
        for (int c = 0; c < (r % 2 ? 10 : 11); ++c) {
            // One draw decides the cell: 15% stay empty, 20% take one of the kinds above and 65% a
            // plain colour from 0 to 3. A draw of 0.2, for example, gives a kind.
            const double draw = random.next();
            if (draw < 0.15) {
                row.push_back("-");
            } else if (draw < 0.35) {
                row.push_back(kinds[random.below(static_cast<std::uint32_t>(kinds.size()))]);
            } else {
                row.push_back("type=\"" + std::to_string(random.below(4)) + "\"");
            }
        }
        rows.push_back(row);
    }
    return ballsLevel(rows, shots);
}

// Collects the cell of each body in a set, whose insert reports false for a cell already there. A
// failed ASSERT returns from this helper only, so the caller plays on.
void expectSound(GameScene& scene, std::uint64_t seed) {
    std::set<std::pair<int, int>> cells;
    for (const auto& body : scene.grid().bodies()) {
        const auto& record = recordOf(*body);
        ASSERT_TRUE(cells.insert({record.x, record.y}).second) << "two bubbles in one cell, seed " << seed;
        ASSERT_NE(scene.bubbleOf(*body), nullptr) << "seed " << seed;
    }
}

// What two runs of one seed are compared by. Points and status keep their defaults when the field
// was disposed of on the way.
struct Outcome {
    std::vector<std::pair<int, int>> landings;
    int points = 0;
    std::string status;
};

/// Plays random shots, a booster now and then, to the end; `disposeAt` disposes of the field at that frame instead
/// and checks that nothing of it stays pending.
Outcome play(std::uint64_t seed, int disposeAt = -1) {
    Random chance(seed);
    const int shots = 4 + static_cast<int>(chance.below(10));
    // Both counts are read before the field exists, so members left by earlier tests do not
    // disturb the comparison after disposal.
    const std::size_t clockMembers = AnimationClock::shared().size();
    const std::size_t timers = TimerService::shared().runningCount();
    BoosterField f(randomKindsLevel(chance, shots), 2, seed);
    Outcome outcome;
    // Counting starts at 71 and only goes up, so the default disposeAt of -1 is never met.
    int frame = 71;
    // The counter is captured by reference and carries on from call to call, which makes disposeAt
    // a frame of the whole game and not of one wait.
    const auto run = [&](int count) {
        for (int i = 0; i < count && !f.scene->isDisposed(); ++i, ++frame) {
            if (frame == disposeAt) {
                f.scene->dispose();
                EXPECT_TRUE(f.scene->timeline().empty()) << "seed " << seed;
                EXPECT_TRUE(f.scene->physics().space().bodies().empty()) << "seed " << seed;
                EXPECT_EQ(GameScene::current(), nullptr);
                EXPECT_EQ(TimerService::shared().runningCount(), timers) << "seed " << seed;
                EXPECT_EQ(AnimationClock::shared().size(), clockMembers) << "seed " << seed;
                return;
            }
            f.frames(1);
        }
    };
    bool frightened = false;
    // Puts a flower back at once but only notes that the turn has to go on; the wait after the
    // shot resumes it, outside this event's dispatch.
    f.scene->addEventListener(GameSceneEvent::GAME_OVER_BUBBLE_FRAG, f.scene.get(), [&](Event& event) {
        if (auto* flower = dynamic_cast<FragileBubble*>(static_cast<GameSceneEvent&>(event).object.get())) {
            flower->revert();
        }
        frightened = true;
    });
    static const char* perks[] = {"penguin", "crab", "toad"};
    // Three rounds more than the level has shots, because a click that fires nothing uses up a
    // round too.
    for (int shot = 0; shot < shots + 3 && !f.scene->isDisposed(); ++shot) {
        // Waits at most 600 frames for the cannon. A finished game ends the wait early, and a
        // cannon still blocked then ends the loop below.
        for (int i = 0; i < 600 && f.scene->cannonBlocked() && !f.scene->gameOverStatus &&
                        f.count(GameSceneEvent::BUBBLES_ZERO) == 0 && !f.scene->isDisposed();
             ++i) {
            run(1);
        }
        if (f.scene->isDisposed() || f.scene->cannonBlocked()) {
            break;
        }
        const bool perk = chance.next() < 0.4;
        if (perk) {
            f.scene->usePerk_TMP(perks[chance.below(3)]);
        }
        const auto armings = f.scene->shot().armings();
        const auto fired = f.count(GameSceneEvent::FIRE);
        const auto cellBefore = f.scene->shot().lastCell();
        f.scene->setCannonAngle(
            {static_cast<float>(chance.next() * 700 - 30), static_cast<float>(chance.next() * 700)});
        // The aim line is read before the click, while it still belongs to this shot.
        const Point aim = f.scene->spinner().route().back();
        const bool aimEndsOnTarget = f.scene->spinner().endsOnTarget();
        f.scene->fireCannonZoneClick();
        if (f.count(GameSceneEvent::FIRE) == fired) {
            continue;
        }
        int waited = 0;
        for (; f.scene->shot().inFlight() && waited < 900 && !f.scene->isDisposed(); ++waited) {
            run(1);
        }
        if (f.scene->isDisposed()) {
            break;
        }
        if (f.scene->shot().inFlight()) {
            ADD_FAILURE() << "a shot that never ends, seed " << seed;
            return outcome;
        }
        expectSound(*f.scene, seed);
        const auto cell = f.scene->shot().lastCell();
        // An unchanged last cell counts as no landing, as when a booster or a falling ball settles
        // nowhere.
        if (cell && cell != cellBefore) {
            outcome.landings.emplace_back(cell->x, cell->y);
            // A bubble, not a booster, that settles does so beside the end of the aim line, within a cell's pitch
            // and a little more: the line's three rays stand in for the ball's round front.
            const Point landed{static_cast<float>(cell->x), static_cast<float>(cell->y) + f.scene->grid().layerY()};
            EXPECT_TRUE(perk || !aimEndsOnTarget || (landed - aim).length() < 70.0f)
                << "seed " << seed << " landed " << landed.x << "," << landed.y << " aim " << aim.x << "," << aim.y;
        }
        for (int i = 0; i < 600 && f.scene->shot().armings() == armings && !f.scene->gameOverStatus &&
                        f.count(GameSceneEvent::BUBBLES_ZERO) == 0 && !f.scene->isDisposed();
             ++i) {
            if (frightened) {
                // What the owner does after a revive: the field goes on with the shot's turn.
                frightened = false;
                f.scene->continueCheckEnd();
            }
            run(1);
        }
        if (f.scene->isDisposed()) {
            break;
        }
        EXPECT_LE(f.scene->shot().armings(), armings + 1) << "re-armed twice, seed " << seed;
        // A new arming is demanded only while balls are left, the game is not lost and fewer than
        // six ceiling cells are empty; otherwise the game may rightly have ended.
        if (f.scene->cannonBallsCounter() > 0 && !f.scene->gameOverStatus && f.scene->cellingEmptyCells() < 6) {
            EXPECT_EQ(f.scene->shot().armings(), armings + 1) << "never re-armed, seed " << seed;
        }
    }
    // Lets falling bubbles and pending effects run out before the field is expected to be at rest.
    // It also carries a short game past a late disposeAt.
    run(2000);
    if (!f.scene->isDisposed()) {
        EXPECT_TRUE(f.scene->liveObjects().empty()) << "seed " << seed;
        EXPECT_TRUE(f.scene->grid().detached().empty()) << "seed " << seed;
        expectSound(*f.scene, seed);
        outcome.points = f.scene->points();
        outcome.status = f.scene->gameOverStatus.value_or("");
    }
    return outcome;
}

TEST(KindsProperty, RandomShotsAndBoostersOnFieldsOfEveryKindKeepTheRules) {
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
        play(seed);
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
}

TEST(KindsProperty, TheSameSeedGivesTheSameGameOfEveryKind) {
    for (std::uint64_t seed : {5u, 17u, 42u}) {
        const Outcome a = play(seed);
        const Outcome b = play(seed);
        EXPECT_EQ(a.landings, b.landings) << "seed " << seed;
        EXPECT_EQ(a.points, b.points) << "seed " << seed;
        EXPECT_EQ(a.status, b.status) << "seed " << seed;
    }
}

TEST(KindsProperty, DisposingAFieldOfEveryKindAtAnyFrameLeavesNothingPending) {
    Random pick(31);
    for (std::uint64_t seed = 1; seed <= 25; ++seed) {
        // Disposal falls between frames 71 and 970. The closing run of 2000 frames in play()
        // reaches it even if the game is over sooner.
        play(seed, 71 + static_cast<int>(pick.below(900)));
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
}

} // namespace
} // namespace tovik
