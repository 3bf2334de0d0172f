/*
 * Checks the bot's model of the field on small boards written as text, where a dot is an empty
 * cell and odd rows are shifted by half a cell. The tests go from the grid's neighbour rule to
 * what a settled shot pops and drops, and then to the choice of the cell it lands in.
 */
#include "bot/Board.h"
#include "SnapshotText.h"

#include <gtest/gtest.h>

namespace tovik::testing {

TEST(Board, NeighboursFollowTheShiftOfEveryOtherRow) {
    const Board board(snapshotText({"0 0 0 . . . . . . . .", " 1 1 . . . . . . . .", "2 2 2 . . . . . . . ."}));
    // An odd row's cell sits between the cells of its column and the next in the rows above and below.
    EXPECT_EQ(board.neighbours({1, 1}), (std::vector<GridCell>{{1, 0}, {2, 2}, {2, 1}, {0, 2}, {0, 1}}));
    // An even row looks to its own column and the one before. Only occupied cells are listed, and
    // the vectors compare in order.
    EXPECT_EQ(board.neighbours({2, 1}), (std::vector<GridCell>{{2, 2}, {2, 0}, {1, 1}, {1, 0}}));
}

struct SettleCase {
    const char* name;
    std::vector<std::string> rows;
    GridCell cell;
    std::string type;
    int popped, fallen, ceilingGain;
    bool flower = false;
};

// The shot itself counts as popped. In the first case it joins the 0s at (0,1) and (0,2), which
// makes 3 popped; the two 2s below lose their hold and fall, and two ceiling cells open. The
// cactus case pops the shot, the cactus and the 2 and 3 on its sides: 4 popped, 3 of them from the
// ceiling.
TEST(Board, SettlingPopsDropsAndStopsAsTheFieldDoes) {
    const SettleCase cases[] = {
        {"a pair and one more pops; what hung from it falls",
         {"1 0 0 1 1 1 1 1 1 1 1", " . 2 . . . . . . . .", ". 2 . . . . . . . . ."},
         {1, 0},
         "0",
         3,
         2,
         2},
        {"two of a colour stay", {"1 0 1 1 1 1 1 1 1 1 1"}, {1, 0}, "0", 0, 0, 0},
        {"a frozen bubble does not join", {"1 0 0! 1 1 1 1 1 1 1 1"}, {1, 1}, "0", 0, 0, 0},
        {"a cactus beside takes its neighbours with it", {"1 2 cactus 3 1 1 1 1 1 1 1"}, {1, 1}, "4", 4, 0, 3},
        {"a flower beside ends it all", {"1 flower 1 1 1 1 1 1 1 1 1"}, {1, 0}, "1", 0, 0, 0, true},
        {"six open ceiling cells are the goal", {"0 0 0 0 0 . 1 1 1 1 1"}, {1, 4}, "0", 6, 0, 5},
    };
    for (const auto& c : cases) {
        Board board(snapshotText(c.rows));
        const Settling s = board.settle(c.cell, c.type);
        EXPECT_EQ(s.popped, c.popped) << c.name;
        EXPECT_EQ(s.fallen, c.fallen) << c.name;
        EXPECT_EQ(s.ceilingAfter - s.ceilingBefore, c.ceilingGain) << c.name;
        EXPECT_EQ(s.flower, c.flower) << c.name;
        // In the last case one ceiling cell is open beforehand and five more open, which just
        // reaches six.
        EXPECT_EQ(s.goal, s.ceilingAfter >= 6) << c.name;
    }
}

TEST(Board, ASettledShotLandsInTheNearestHangingCellWhenThePickedOneIsTaken) {
    const Board board(snapshotText({"0 0 . . . . . . . . ."}));
    const auto g = board.geometry();
    // Beside the second bubble, on the side of the ball.
    EXPECT_EQ(board.resolve(GridCell{0, 0}, g.gridCentre(0, 2) + Point{1, 10}), (GridCell{0, 2}));
    EXPECT_EQ(board.resolve(GridCell{1, 0}, {}), (GridCell{1, 0}));
    // A cell that nothing holds is never picked by the search.
    EXPECT_EQ(board.resolve(std::nullopt, g.gridCentre(2, 10)), (GridCell{0, 10}));
}

} // namespace tovik::testing
