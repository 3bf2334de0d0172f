#include "bot/ShotPath.h"
#include "BotFixture.h"
#include "bot/FieldSnapshot.h"
#include "bot/HeadlessField.h"

#include <cmath>

namespace tovik::testing {

namespace {

// Fires a fan of aims across the whole range, one shot after another on the changing field, and counts the shots
// that settle where the prediction said.
struct Tally {
    int shots = 0;
    int matched = 0;
    std::string misses;
};

Tally fan(int levelNumber, int aims, std::uint64_t seed) {
    Tally tally;
    const auto level = shippedLevel(levelNumber);
    auto field = std::make_unique<HeadlessField>(level, seed);
    for (int i = 0; i < aims; ++i) {
        // Spread over the range, in an order that crosses it back and forth so that both walls are met often.
        const double t = std::fmod(i * 0.618034, 1.0);
        const double angle = 0.09 + t * (3.14159265 - 0.18);
        const Point direction{static_cast<float>(std::cos(angle)), static_cast<float>(-std::sin(angle))};
        if (!field->untilArmed() || !field->status().empty()) {
            field = std::make_unique<HeadlessField>(level, seed + static_cast<std::uint64_t>(i));
            field->untilArmed();
        }
        const Board board(snapshotOf(field->scene()));
        const auto predicted = ShotPath(board).trace(direction);
        if (!predicted || !field->fire(direction)) {
            continue;
        }
        for (int frame = 0; frame < 600 && field->scene().shot().inFlight(); ++frame) {
            field->frames(1);
        }
        const auto cell = field->scene().shot().lastCell();
        ++tally.shots;
        if (cell) {
            const Point at = board.geometry().gridCentre(predicted->cell.row, predicted->cell.column);
            if (static_cast<int>(at.x) == cell->x && static_cast<int>(at.y) == cell->y) {
                ++tally.matched;
                continue;
            }
        }
        const Point at = board.geometry().gridCentre(predicted->cell.row, predicted->cell.column);
        tally.misses +=
            " angle " + std::to_string(angle) + " predicted (" + std::to_string(static_cast<int>(at.x)) + "," +
            std::to_string(static_cast<int>(at.y)) + ")" +
            (cell ? " got (" + std::to_string(cell->x) + "," + std::to_string(cell->y) + ")" : " got none") + ";";
    }
    return tally;
}

} // namespace

TEST(ShotPath, PredictsTheCellOfRealShotsForNearlyAllAims) {
    GameSetUp setUp;
    for (int level : {1, 2, 8, 10}) {
        const Tally tally = fan(level, 60, 3);
        EXPECT_GE(tally.matched, tally.shots * 95 / 100)
            << "level " << level << ": " << tally.matched << " of " << tally.shots << tally.misses;
        EXPECT_GT(tally.shots, 40) << "level " << level;
    }
}

} // namespace tovik::testing

namespace tovik::testing {

TEST(FieldGeometry, AFingerAimsFromTheFarEdgeOfTheZoneAndCannotAimFlatterThanItReaches) {
    FieldGeometry g;
    const auto up = g.touchPoint({0, -1});
    ASSERT_TRUE(up);
    EXPECT_FLOAT_EQ(up->x, 320);
    EXPECT_FLOAT_EQ(up->y, 2);
    const auto side = g.touchPoint({-1, -1});
    ASSERT_TRUE(side);
    EXPECT_FLOAT_EQ(side->x, 2);
    EXPECT_FLOAT_EQ(side->y, 760 - 318);
    // From the cannon 40 below the zone to its side edge 318 away: nothing flatter than about 7 degrees.
    EXPECT_FALSE(g.touchPoint({1, -0.12f}));
    EXPECT_TRUE(g.touchPoint({1, -0.14f}));
    EXPECT_FALSE(g.touchPoint({1, 0.5f}));
}

} // namespace tovik::testing
