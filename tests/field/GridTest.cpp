/*
 * Checks how a level becomes a grid: the cells a row keeps, the order in which neighbours are
 * found, what falls when its support goes, and which colours a field makes available. Cells are
 * looked up by their centres, 58 apart in a row and 52 between rows, with odd rows shifted by 29.
 * Tests that only need the grid filled stop at 31 frames, and the one that drops bubbles runs the
 * full set-up of 71.
 */
#include "KindsFixture.h"

#include <gtest/gtest.h>

namespace tovik {
namespace {

using testing::FieldFixture;
using testing::levelText;

TEST(BubbleGrid, RowsKeepTheirCellCountsAndRandomNeedsNoColourBefore) {
    std::vector<std::string> twelve(12, "2");
    twelve[0] = "rand"; // the first typed cell: no colour met yet
    std::vector<std::string> eleven(11, "4");
    FieldFixture f(levelText({twelve, eleven}, 5));
    f.frames(31);
    auto& grid = f.scene->grid();
    EXPECT_EQ(grid.size(), 21u); // 11 and 10: the extra balls are dropped
    EXPECT_EQ(f.scene->bubbleOf(*grid.bodyAt({29, 29}))->data().type(), "0");
    EXPECT_EQ(grid.topRow().size(), 11u);
    EXPECT_EQ(f.scene->cellingEmptyCells(), 0);
}

TEST(BubbleGrid, NeighboursInTheOrderAMatchSpreads) {
    FieldFixture f(levelText(
        {std::vector<std::string>(11, "1"), std::vector<std::string>(10, "2"), std::vector<std::string>(11, "3")}, 5));
    f.frames(31);
    // Row 1, column 1: 58 + 58 across and 29 + 52 down.
    auto& body = *f.scene->grid().bodyAt({116, 81});
    auto around = f.scene->findNeighborhoods(body, true);
    ASSERT_EQ(around.size(), 7u);
    EXPECT_EQ(around[0].get(), &body);
    // The same row comes first, then the row below, then the row above, with right before left in
    // each. The body itself is at index 0, hence the shift by one in the loop.
    const std::vector<std::pair<int, int>> expected{{174, 81}, {58, 81}, {145, 133}, {87, 133}, {145, 29}, {87, 29}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& record = recordOf(*around[i + 1]);
        EXPECT_EQ(std::make_pair(record.x, record.y), expected[i]) << i;
    }
    // Row 5 lies well below the last filled row at y 133. With false the body is left out of its
    // own result, so the list is empty.
    auto& lone = *f.scene->addStaticBubble(BallSpec("0"), 29, 29 + 52 * 5);
    EXPECT_TRUE(f.scene->findNeighborhoods(lone, false).empty());
}

TEST(BubbleGrid, KnockingABubbleDownDropsWhatHungFromIt) {
    std::vector<std::string> top(11, "-");
    top[0] = "1";
    std::vector<std::string> second(10, "-");
    second[0] = "2";
    std::vector<std::string> third(11, "-");
    third[0] = "3";
    third[1] = "3";
    FieldFixture f(levelText({top, second, third}, 5));
    f.frames(71);
    // The bubble in row 1 is the only link between the top one and the two in row 2, so three fall
    // and one stays.
    auto held = f.scene->grid().bodyAt({58, 81})->shared_from_this();
    f.scene->strewBalls({std::static_pointer_cast<PhysicsBody>(held)});
    EXPECT_EQ(f.scene->grid().size(), 1u);
    EXPECT_EQ(f.scene->liveObjects().size(), 3u);
    f.frames(400);
    EXPECT_TRUE(f.scene->liveObjects().empty());
    // At least 200 points for each of the three that fell.
    EXPECT_GE(f.scene->points(), 3 * 200);
}

/// A two-colour kind for the test: it matches as its first colour and keeps both on the field.
class TwoColour : public Bubble {
public:
    using Bubble::Bubble;
    std::optional<std::string> matchColour() const override { return "0"; }
    // Both colours enter AVAILABLE_TYPES after the 1 that was met first, which gives 1, 0, 3.
    std::vector<std::string> fieldColours() const override { return {"0", "3"}; }
};

TEST(BubbleFactory, RegisteredKindsBringTheirOwnViewsAndColours) {
    BubbleFactory::registerKind("morph", {}, [](std::unique_ptr<BubbleData> data) {
        return std::static_pointer_cast<Bubble>(make<TwoColour>(std::move(data)));
    });
    FieldFixture f(levelText({{"1", "morph"}}, 5));
    f.frames(31);
    // Registration is shared by all tests, so it is taken back as soon as the field is built; the
    // bubble already made keeps its class.
    BubbleFactory::unregisterKind("morph");
    EXPECT_TRUE(dynamic_cast<TwoColour*>(f.scene->bubbleOf(*f.scene->grid().bodyAt({87, 29}))));
    EXPECT_EQ(BubbleFactory::AVAILABLE_TYPES, (std::vector<std::string>{"1", "0", "3"}));
    EXPECT_EQ(f.scene->superAvBallTypes(), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(f.scene->obstaclesList(), (std::vector<std::string>{"morph"}));

    // A present without a bonus class of its own becomes a plain bubble of its colour.
    BallSpec present("present");
    // No kinds are registered at this point, which is what makes the present fall back to its
    // colour.
    present.set("colorType", "4");
    present.set("chanceOfAppearance", "100");
    EXPECT_EQ(BubbleFactory::getBallFromXML(present)->data().type(), "4");
    EXPECT_EQ(BubbleFactory::getTypeByIdent("14"), "turns");
    EXPECT_EQ(BubbleFactory::getIdentByType("rand"), "");
}

TEST(BubbleGrid, ABonusBubbleKeepsItsColourOnTheFieldButGivesTheBonusBallsNone) {
    testing::KindsScope kinds;
    FieldFixture f(
        testing::ballsLevel({{R"(type="1")", R"(type="present" colorType="4" counter="3" chanceOfAppearance="100")"}}));
    f.frames(31);
    ASSERT_TRUE(f.scene->bubbleOf(*f.scene->grid().bodyAt({87, 29}))->isBonus());
    EXPECT_EQ(BubbleFactory::AVAILABLE_TYPES, (std::vector<std::string>{"1", "4"}));
    // The bonus's 4 counts as a colour on the field but is not among those offered here.
    EXPECT_EQ(f.scene->superAvBallTypes(), (std::vector<std::string>{"1"}));
    // A colour already on the field registers nothing more when another bubble of it is added.
    f.scene->addStaticBubble(BallSpec("4"), 145, 29);
    EXPECT_EQ(f.scene->superAvBallTypes(), (std::vector<std::string>{"1"}));
}

} // namespace
} // namespace tovik
