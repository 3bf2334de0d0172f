/*
 * Plays whole games on random fields and checks rules that must hold for whatever field comes up,
 * instead of fixed results. A seed drives the level, the number of shots and the aims; play()
 * shoots until the shots or tries run out, calls expectSound() after a landing and lets the field
 * come to rest. The tests then run play() over many seeds, compare two runs of one seed, or
 * dispose the scene at a chosen frame.
 */
#include "FieldFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace tovik {
namespace {

using testing::FieldFixture;
using testing::levelText;

/// A random field of 3 to 12 rows, every cell filled or empty by chance, with colours only.
std::string randomLevel(Random& random, int shots) {
    std::vector<std::vector<std::string>> rows;
    const int count = 3 + static_cast<int>(random.below(10));
    for (int r = 0; r < count; ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < (r % 2 ? 10 : 11); ++c) {
            // About four cells in five are filled, and the rows alternate 11 and 10 cells, as the
            // grid does.
            row.push_back(random.next() < 0.8 ? std::to_string(random.below(4)) : "-");
        }
        rows.push_back(row);
    }
    return testing::levelText(rows, shots, 1000);
}

// The ASSERT macros need a void function and leave only this one, so play() carries on after a
// failure here; the test itself has to ask HasFatalFailure().
void expectSound(GameScene& scene) {
    auto& grid = scene.grid();
    std::set<std::pair<int, int>> cells;
    for (const auto& body : grid.bodies()) {
        const auto& record = recordOf(*body);
        ASSERT_TRUE(cells.insert({record.x, record.y}).second) << "two bubbles in one cell";
        ASSERT_TRUE(BubbleGrid::isCell({record.x, record.y})) << record.x << "," << record.y;
        ASSERT_NE(scene.bubbleOf(*body), nullptr);
    }
}

// Landings are in grid coordinates, without the layer offset. Points and status keep their
// defaults when the scene is disposed before the end.
struct Outcome {
    std::vector<std::pair<int, int>> landings;
    int points = 0;
    std::string status;
};

Outcome play(std::uint64_t seed, int disposeAt = -1) {
    // One generator supplies the shot count, the field and then the aims, so adding or moving a
    // draw changes the game that a seed stands for.
    Random level(seed);
    const int shots = 4 + static_cast<int>(level.below(12));
    FieldFixture f(randomLevel(level, shots), seed);
    Outcome outcome;
    f.scene->addEventListener(GameSceneEvent::BUBBLES_ZERO, f.scene.get(), [&](Event&) {
        // Judged only once the last shot is over.
        EXPECT_FALSE(f.scene->shot().unresolved());
        EXPECT_TRUE(f.scene->liveObjects().empty());
    });
    int frame = 0;
    // The frame number runs on across calls. Disposal comes just before the frame with that
    // number, and frames continue after it, so work left pending would still get its chance to
    // run. The default of -1 never matches.
    auto run = [&](int count) {
        for (int i = 0; i < count; ++i, ++frame) {
            if (frame == disposeAt) {
                f.scene->dispose();
                EXPECT_TRUE(f.scene->timeline().empty());
                EXPECT_TRUE(f.scene->physics().space().bodies().empty());
                EXPECT_EQ(GameScene::current(), nullptr);
            }
            f.frames(1);
        }
    };
    run(71);
    // A try that fires nothing also uses up a turn, so the loop allows two more turns than there
    // are shots.
    for (int shot = 0; shot < shots + 2 && !f.scene->isDisposed(); ++shot) {
        // Wait for the cannon (a scroll may still run).
        for (int i = 0; i < 600 && f.scene->cannonBlocked() && !f.scene->gameOverStatus &&
                        f.count(GameSceneEvent::BUBBLES_ZERO) == 0 && !f.scene->isDisposed();
             ++i) {
            run(1);
        }
        if (f.scene->cannonBlocked() || f.scene->isDisposed()) {
            break;
        }
        // Two statements keep the order of the draws fixed; as arguments of one call they could be
        // evaluated in either order.
        const float x = static_cast<float>(level.next() * 700 - 30);
        const float y = static_cast<float>(level.next() * 700);
        f.aimAt({x, y});
        // The route and both counts are read before firing, because they are compared with what
        // the shot does.
        const Point aim = f.scene->spinner().route().back();
        const bool aimEndsOnTarget = f.scene->spinner().endsOnTarget();
        const auto armings = f.scene->shot().armings();
        const auto fired = f.count(GameSceneEvent::FIRE);
        f.scene->fireCannonZoneClick();
        if (f.count(GameSceneEvent::FIRE) == fired) {
            continue;
        }
        int waited = 0;
        while (f.scene->shot().inFlight() && waited < 600) {
            run(1);
            ++waited;
        }
        if (f.scene->isDisposed()) {
            break;
        }
        EXPECT_FALSE(f.scene->shot().inFlight()) << "a shot that never ends, seed " << seed;
        auto cell = f.scene->shot().lastCell();
        EXPECT_TRUE(cell);
        if (!cell) {
            break;
        }
        // The layer offset turns the cell into scene coordinates, which the aim uses. Neighbouring
        // centres in a row are 58 apart, so 60 allows about one cell.
        const Point landed{static_cast<float>(cell->x), static_cast<float>(cell->y) + f.scene->grid().layerY()};
        // Where the line ends on a bubble or the ceiling, the shot settles in a cell beside that point.
        EXPECT_TRUE(!aimEndsOnTarget || (landed - aim).length() < 60.0f) << "seed " << seed << " aim " << x << "," << y;
        outcome.landings.emplace_back(cell->x, cell->y);
        expectSound(*f.scene);
        for (int i = 0; i < 400 && f.scene->shot().armings() == armings && !f.scene->gameOverStatus &&
                        f.count(GameSceneEvent::BUBBLES_ZERO) == 0 && !f.scene->isDisposed();
             ++i) {
            run(1);
        }
        if (f.scene->isDisposed()) {
            break;
        }
        EXPECT_LE(f.scene->shot().armings(), armings + 1) << "re-armed twice, seed " << seed;
        // Re-arming is demanded only with shots left, no ending and fewer than six empty ceiling
        // cells.
        if (f.scene->cannonBallsCounter() > 0 && !f.scene->gameOverStatus && f.scene->cellingEmptyCells() < 6) {
            EXPECT_EQ(f.scene->shot().armings(), armings + 1) << "never re-armed, seed " << seed;
        }
    }
    // Everything that falls lands, and at rest everything hangs from the ceiling.
    run(2000);
    if (!f.scene->isDisposed()) {
        EXPECT_TRUE(f.scene->liveObjects().empty()) << "seed " << seed;
        EXPECT_TRUE(f.scene->grid().detached().empty()) << "seed " << seed;
        expectSound(*f.scene);
        outcome.points = f.scene->points();
        outcome.status = f.scene->gameOverStatus.value_or("");
    }
    return outcome;
}

TEST(FieldProperty, RandomShotsOnRandomFieldsKeepTheRules) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        play(seed);
        // Only a fatal failure from expectSound() stops the series; failed EXPECT checks let the
        // next seeds run.
        if (HasFatalFailure()) {
            FAIL() << "seed " << seed;
        }
    }
}

TEST(FieldProperty, TheSameSeedGivesTheSameGame) {
    for (std::uint64_t seed : {3u, 11u}) {
        auto a = play(seed);
        auto b = play(seed);
        EXPECT_EQ(a.landings, b.landings);
        EXPECT_EQ(a.points, b.points);
        EXPECT_EQ(a.status, b.status);
    }
}

TEST(FieldProperty, DisposingAtAnyFrameLeavesNothingPending) {
    // The fixed seed picks the same disposal frames on every run. They lie below 600, and play()
    // runs at least 71 + 2000 frames, so the disposal is always reached.
    Random pick(99);
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        play(seed, static_cast<int>(pick.below(600)));
    }
}

} // namespace
} // namespace tovik
