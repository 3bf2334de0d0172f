/*
 * Checks the shot the bot picks from a text snapshot of the field and the cannon's bubbles, the
 * loaded one first and the one to swap in second. Bots are built afresh for each choice, so equal
 * answers come from equal seeds and settings, not from anything kept between calls. Where flowers
 * matter, the chosen cell is settled on a separate Board to see what it would really do.
 */
#include "bot/Bot.h"
#include "SnapshotText.h"

#include <gtest/gtest.h>

namespace tovik::testing {

namespace {
// The 2s form one group of ten with two 0s hanging below it, so a 2 settled against them brings
// down far more than any other bubble.
const std::vector<std::string> kWall = {"1 1 1 2 2 2 2 2 3 3 3", " 1 1 2 2 2 2 2 3 3 .", "4 . . . 0 0 . . . . 5"};
} // namespace

TEST(Bot, TheSameSnapshotGivesTheSameShotAndSeedsOnlyTurnTies) {
    const auto snapshot = snapshotText(kWall, {"2", "0"});
    const auto first = Bot(1).choose(snapshot);
    const auto again = Bot(1).choose(snapshot);
    ASSERT_TRUE(first && again);
    EXPECT_EQ(first->cell, again->cell);
    EXPECT_EQ(first->direction, again->direction);
    EXPECT_EQ(first->swap, again->swap);
    // The twelve blues of the ceiling's middle are the one shot that wins whatever the seed.
    for (std::uint64_t seed : {2, 3, 4}) {
        const auto choice = Bot(seed).choose(snapshot);
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->type, "2") << seed;
        EXPECT_EQ(choice->swap, false) << seed;
    }
}

// The wall has a single 4, so the loaded 4 could make a pair at best and pop nothing.
TEST(Bot, SwapsWhenTheSecondBubbleIsTheBetterShot) {
    const auto choice = Bot().choose(snapshotText(kWall, {"4", "2"}));
    ASSERT_TRUE(choice);
    EXPECT_TRUE(choice->swap);
    EXPECT_EQ(choice->type, "2");
}

// The pair lies at (1,0) and (1,1). Its open neighbours are (1,2), which touches the flower at
// (2,2), and (2,0), which touches the one at (2,1). Both cannon bubbles are 0s, so swapping offers
// no way out.
TEST(Bot, NeverSettlesBesideAFlower) {
    // Every cell that would complete the pair is beside a flower.
    const auto snapshot =
        snapshotText({"1 1 1 1 1 1 1 1 1 1 1", " 0 0 . . . . . . . .", ". flower flower . . . . . . . ."}, {"0", "0"});
    const auto choice = Bot().choose(snapshot);
    ASSERT_TRUE(choice);
    Board board(snapshot);
    EXPECT_FALSE(board.settle(choice->cell, choice->type).flower)
        << "settled at " << choice->cell.row << "," << choice->cell.column;
}

TEST(Bot, AWeakerPlayerDrawsAmongTheBetterShotsTheSameWayForTheSameSeedAndNeverBesideAFlower) {
    const auto wall = snapshotText(kWall, {"2", "0"});
    const auto best = Bot(1).choose(wall);
    ASSERT_TRUE(best);
    BotSettings weaker;
    weaker.choices = 3;
    int others = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        const auto choice = Bot(seed, weaker).choose(wall);
        const auto again = Bot(seed, weaker).choose(wall);
        ASSERT_TRUE(choice && again);
        EXPECT_EQ(choice->cell, again->cell) << seed;
        EXPECT_EQ(choice->type, again->type) << seed;
        // Counts the seeds whose shot differs from the best in cell or type; the bounds below ask
        // for some of both sorts among the twelve.
        others += choice->cell != best->cell || choice->type != best->type ? 1 : 0;
    }
    EXPECT_GT(others, 0) << "twelve seeds all took the best shot";
    EXPECT_LT(others, 12) << "no seed took the best shot";

    const auto flowers =
        snapshotText({"1 1 1 1 1 1 1 1 1 1 1", " 0 0 . . . . . . . .", ". flower flower . . . . . . . ."}, {"0", "0"});
    weaker.choices = 8;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        const auto choice = Bot(seed, weaker).choose(flowers);
        ASSERT_TRUE(choice);
        EXPECT_FALSE(Board(flowers).settle(choice->cell, choice->type).flower) << seed;
    }
}

// The optional comes back empty, so callers must test it before reading a shot.
TEST(Bot, FiresNothingFromAnEmptyCannon) {
    EXPECT_FALSE(Bot().choose(snapshotText(kWall, {})));
}

} // namespace tovik::testing
