#include "KindsFixture.h"
#include "field/bubbles/FragileBubble.h"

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
        for (int c = 0; c < (r % 2 ? 10 : 11); ++c) {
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

void expectSound(GameScene& scene, std::uint64_t seed) {
    std::set<std::pair<int, int>> cells;
    for (const auto& body : scene.grid().bodies()) {
        const auto& record = recordOf(*body);
        ASSERT_TRUE(cells.insert({record.x, record.y}).second) << "two bubbles in one cell, seed " << seed;
        ASSERT_NE(scene.bubbleOf(*body), nullptr) << "seed " << seed;
    }
}

void play(std::uint64_t seed) {
    Random chance(seed);
    const int shots = 4 + static_cast<int>(chance.below(10));
    BoosterField f(randomKindsLevel(chance, shots), 2, seed);
    bool frightened = false;
    f.scene->addEventListener(GameSceneEvent::GAME_OVER_BUBBLE_FRAG, f.scene.get(), [&](Event& event) {
        if (auto* flower = dynamic_cast<FragileBubble*>(static_cast<GameSceneEvent&>(event).object.get())) {
            flower->revert();
        }
        frightened = true;
    });
    static const char* perks[] = {"penguin", "crab", "toad"};
    for (int shot = 0; shot < shots + 3; ++shot) {
        for (int i = 0; i < 600 && f.scene->cannonBlocked() && !f.scene->gameOverStatus &&
                        f.count(GameSceneEvent::BUBBLES_ZERO) == 0;
             ++i) {
            f.frames(1);
        }
        if (f.scene->cannonBlocked()) {
            break;
        }
        if (chance.next() < 0.4) {
            f.scene->usePerk_TMP(perks[chance.below(3)]);
        }
        const auto armings = f.scene->shot().armings();
        const auto fired = f.count(GameSceneEvent::FIRE);
        f.fireAt({static_cast<float>(chance.next() * 700 - 30), static_cast<float>(chance.next() * 700)});
        if (f.count(GameSceneEvent::FIRE) == fired) {
            continue;
        }
        int waited = 0;
        for (; f.scene->shot().inFlight() && waited < 900; ++waited) {
            f.frames(1);
        }
        ASSERT_FALSE(f.scene->shot().inFlight()) << "a shot that never ends, seed " << seed;
        expectSound(*f.scene, seed);
        for (int i = 0; i < 600 && f.scene->shot().armings() == armings && !f.scene->gameOverStatus &&
                        f.count(GameSceneEvent::BUBBLES_ZERO) == 0;
             ++i) {
            if (frightened) {
                // What the owner does after a revive: the field goes on with the shot's turn.
                frightened = false;
                f.scene->continueCheckEnd();
            }
            f.frames(1);
        }
        EXPECT_LE(f.scene->shot().armings(), armings + 1) << "re-armed twice, seed " << seed;
        if (f.scene->cannonBallsCounter() > 0 && !f.scene->gameOverStatus && f.scene->cellingEmptyCells() < 6) {
            EXPECT_EQ(f.scene->shot().armings(), armings + 1) << "never re-armed, seed " << seed;
        }
    }
    f.frames(2000);
    EXPECT_TRUE(f.scene->liveObjects().empty()) << "seed " << seed;
    EXPECT_TRUE(f.scene->grid().detached().empty()) << "seed " << seed;
    expectSound(*f.scene, seed);
}

TEST(KindsProperty, RandomShotsAndBoostersOnFieldsOfEveryKindKeepTheRules) {
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        play(seed);
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
}

} // namespace
} // namespace tovik
