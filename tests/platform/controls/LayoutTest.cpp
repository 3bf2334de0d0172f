/*
 * Runs box, tiled and anchor layouts through a table of placements, each row giving items, an
 * optional group size and the rectangles expected. The parameterised test builds a group from a
 * row, validates one frame and compares every item and the group itself. Further tests cover
 * changes after the first frame, a group with no layout, and virtual layouts that are asked for an
 * index range without having objects for all items.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls/AnchorLayout.h"
#include "platform/controls/BoxLayout.h"
#include "platform/controls/ControlsFixture.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/TiledLayout.h"
#include "platform/display/Quad.h"

namespace tovik::testing {
namespace {

// What one child is built from; the test turns it into a Block or a Quad, depending on the control
// flag.
struct Item {
    Point size;
    std::optional<LayoutData> data;
    /// A control measures itself and can be resized by the layout; otherwise the item is a plain quad.
    bool control = false;
};

Item quad(float width, float height) {
    return {{width, height}, std::nullopt, false};
}

// Layout data is applied only to controls, so items with anchors or percentages have to be made
// here and not with quad().
Item control(float width, float height, std::optional<LayoutData> data = std::nullopt) {
    return {{width, height}, data, true};
}

struct Placement {
    std::string name;
    // A factory and not a layout, so that the table holds no live objects and each test gets a
    // fresh layout.
    std::function<std::shared_ptr<Layout>()> layout;
    // When empty, the group is given no size and has to measure itself from its items.
    std::optional<Point> groupSize;
    std::vector<Item> items;
    // In the order of the items, one for each: the test indexes both lists together.
    std::vector<Rect> expected;
    /// The group's own size afterwards.
    Point expectedSize;
};

std::shared_ptr<Layout> box(BoxLayout::Direction d, float gap, float padding, HorizontalLayoutAlign h,
                            VerticalLayoutAlign v) {
    auto layout = make<BoxLayout>(d);
    layout->setGap(gap);
    layout->setPadding(padding);
    layout->setHorizontalAlign(h);
    layout->setVerticalAlign(v);
    return layout;
}

std::shared_ptr<Layout> tiled(TiledLayout::Direction d, float gap, bool square, HorizontalLayoutAlign h) {
    auto layout = make<TiledLayout>(d);
    layout->setGap(gap);
    layout->setUseSquareTiles(square);
    layout->setHorizontalAlign(h);
    return layout;
}

// Widths add up to 60 and heights to 60, with the tallest at 30; the differing sizes make the
// cross-axis alignment visible.
const std::vector<Item> threeQuads = {quad(10, 20), quad(30, 10), quad(20, 30)};
const std::vector<Item> fiveSmall = {quad(20, 10), quad(20, 10), quad(20, 10), quad(20, 10), quad(20, 10)};
using H = HorizontalLayoutAlign;
using V = VerticalLayoutAlign;
using BoxDir = BoxLayout::Direction;
using TileDir = TiledLayout::Direction;

// Lets a table entry fill in just the fields it needs and leave the others at their defaults.
LayoutData anchors(const std::function<void(LayoutData&)>& set) {
    LayoutData d;
    set(d);
    return d;
}

// In the centred row the items and gaps take 10 + 30 + 20 + 2 * 5 = 70 of the 96 inside the
// padding; half of the spare 26 plus the padding of 2 puts the first item at 15. The overlapping
// column is 60 - 2 * 4 = 52 high. The two shares split 100 - 20 = 80 into 40 each. Square tiles
// take the larger side, 20, so three with two gaps fill 70 exactly and a 10 high item sits 5 down
// in its tile.
const std::vector<Placement> placements = {
    {"row at the start",
     [] { return box(BoxDir::Horizontal, 5, 2, H::Left, V::Top); },
     Point{100, 50},
     threeQuads,
     {{2, 2, 10, 20}, {17, 2, 30, 10}, {52, 2, 20, 30}},
     {100, 50}},
    {"row centred, each item in the middle",
     [] { return box(BoxDir::Horizontal, 5, 2, H::Center, V::Middle); },
     Point{100, 50},
     threeQuads,
     {{15, 15, 10, 20}, {30, 20, 30, 10}, {65, 10, 20, 30}},
     {100, 50}},
    {"row at the end, each item at the bottom",
     [] { return box(BoxDir::Horizontal, 5, 2, H::Right, V::Bottom); },
     Point{100, 50},
     threeQuads,
     {{28, 28, 10, 20}, {43, 38, 30, 10}, {78, 18, 20, 30}},
     {100, 50}},
    {"measured column with overlapping items",
     [] { return box(BoxDir::Vertical, -4, 0, H::Left, V::Top); },
     std::nullopt,
     threeQuads,
     {{0, 0, 10, 20}, {0, 16, 30, 10}, {0, 22, 20, 30}},
     {30, 52}},
    {"justified column stretches controls across",
     [] { return box(BoxDir::Vertical, 0, 5, H::Justify, V::Top); },
     Point{60, 100},
     {control(10, 20), control(30, 10)},
     {{5, 5, 50, 20}, {5, 25, 50, 10}},
     {60, 100}},
    {"shares of a row split what the fixed item leaves",
     [] { return box(BoxDir::Horizontal, 0, 0, H::Left, V::Top); },
     Point{100, 30},
     {quad(20, 10), control(5, 10, anchors([](LayoutData& d) { d.percentWidth = 50; })),
      control(5, 10, anchors([](LayoutData& d) { d.percentWidth = 50; }))},
     {{0, 0, 20, 10}, {20, 0, 40, 10}, {60, 0, 40, 10}},
     {100, 30}},
    {"square tiles in rows as the width holds",
     [] { return tiled(TileDir::Rows, 5, true, H::Left); },
     Point{70, 60},
     fiveSmall,
     {{0, 5, 20, 10}, {25, 5, 20, 10}, {50, 5, 20, 10}, {0, 30, 20, 10}, {25, 30, 20, 10}},
     {70, 60}},
    {"measured rows stand in one row",
     [] { return tiled(TileDir::Rows, 5, false, H::Left); },
     std::nullopt,
     {quad(20, 10), quad(10, 16)},
     {{0, 3, 20, 10}, {30, 0, 10, 16}},
     {45, 16}},
    {"tiles in columns as the height holds",
     [] { return tiled(TileDir::Columns, 5, false, H::Left); },
     Point{100, 50},
     fiveSmall,
     {{0, 0, 20, 10}, {0, 15, 20, 10}, {0, 30, 20, 10}, {25, 0, 20, 10}, {25, 15, 20, 10}},
     {100, 50}},
    {"anchors against the edges and the centre",
     [] { return make<AnchorLayout>(); },
     Point{200, 100},
     {control(30, 20, anchors([](LayoutData& d) { d.left = 10; })),
      control(30, 20, anchors([](LayoutData& d) { d.right = 10; })), control(30, 20, anchors([](LayoutData& d) {
                                                                                 // The offset counts from the centred place: (200 -
                                                                                 // 30) / 2 - 3 = 82.
                                                                                 d.horizontalCenter = -3;
                                                                                 // Likewise (100 - 20) / 2 - 2 = 38.
                                                                                 d.verticalCenter = -2;
                                                                             })),
      control(30, 20, anchors([](LayoutData& d) {
                  // With both left and right set the control is stretched: 200 - 10 - 20 = 170
                  // wide, whatever it measures.
                  d.left = 10;
                  d.right = 20;
                  // The bottom edge alone moves the item and keeps its height: 100 - 25 - 20 = 55.
                  d.bottom = 25;
              }))},
     {{10, 0, 30, 20}, {160, 0, 30, 20}, {82, 38, 30, 20}, {10, 55, 170, 20}},
     {200, 100}},
    {"a measured anchor group is as large as its anchored items need",
     [] { return make<AnchorLayout>(); },
     std::nullopt,
     {control(30, 20, anchors([](LayoutData& d) { d.left = 10; })), control(50, 20, anchors([](LayoutData& d) {
                                                                                // This item needs 50 + 5 = 55, more than the 10 + 30
                                                                                // = 40 of the first, so it decides the group's width
                                                                                // and lands at 0.
                                                                                d.right = 5;
                                                                                // Sets the group's height in the same way: 20 + 4 =
                                                                                // 24.
                                                                                d.bottom = 4;
                                                                            }))},
     {{10, 0, 30, 20}, {0, 0, 50, 20}},
     {55, 24}},
};

class LayoutTest : public ControlsTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(LayoutTest, PlacesItsItemsAndSizesTheGroup) {
    const Placement& p = GetParam();
    auto group = make<LayoutGroup>();
    group->setLayout(p.layout());
    // The size is set before the first validation, so the layout sees it from the start.
    if (p.groupSize) {
        group->setSize(p.groupSize->x, p.groupSize->y);
    }
    std::vector<std::shared_ptr<DisplayObject>> items;
    for (const Item& item : p.items) {
        if (item.control) {
            auto block = make<Block>(item.size.x, item.size.y);
            block->setLayoutData(item.data);
            items.push_back(block);
        } else {
            auto quad = make<Quad>(item.size.x, item.size.y);
            // Plain objects carry no layout data: they are placed like controls without it.
            items.push_back(quad);
        }
        group->addChild(items.back());
    }
    stage->addChild(group);
    validateFrame();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Reads position and size in the layout's own terms, the same way for quads and controls.
        const Rect r = layout_item::rectOf(*items[i]);
        EXPECT_EQ(r, p.expected[i]) << "item " << i << ": " << r.x << ", " << r.y << ", " << r.width << ", "
                                    << r.height;
    }
    EXPECT_EQ(group->actualWidth(), p.expectedSize.x);
    EXPECT_EQ(group->actualHeight(), p.expectedSize.y);
}

// Test names may hold only letters, digits and underscores, so the readable names are converted.
// Two placements must not differ in punctuation alone, or their test names would clash.
INSTANTIATE_TEST_SUITE_P(Placements, LayoutTest, ::testing::ValuesIn(placements), [](const auto& info) {
    std::string name;
    for (char c : info.param.name) {
        // The cast matters because isalnum is undefined for negative char values.
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
});

class LayoutGroupTest : public ControlsTest {};

TEST_F(LayoutGroupTest, LaysOutAgainWhenAChildResizesJoinsOrLeavesOrStepsOut) {
    auto group = make<LayoutGroup>();
    auto layout = make<BoxLayout>(BoxDir::Horizontal);
    group->setLayout(layout);
    auto a = make<Block>(10, 10), b = make<Block>(20, 10), c = make<Block>(30, 10);
    group->addChild(a);
    group->addChild(b);
    stage->addChild(group);
    validateFrame();
    EXPECT_EQ(group->actualWidth(), 30);

    // The block grows from 10 to 15, which pushes b to 15 and the group to 15 + 20 = 35.
    a->setNatural(15, 10);
    validateFrame();
    EXPECT_EQ(b->x(), 15);
    EXPECT_EQ(group->actualWidth(), 35) << "a child's new size reaches the group in the same frame";

    group->addChild(c);
    validateFrame();
    EXPECT_EQ(c->x(), 35);
    // An item out of the layout gives up its space though it stays a child: c moves to 15 and the
    // width is 15 + 30 = 45.
    b->setIncludeInLayout(false);
    validateFrame();
    EXPECT_EQ(c->x(), 15);
    EXPECT_EQ(group->actualWidth(), 45);
    // With b still left out, c is the only item placed and moves to the start.
    group->removeChild(a.get());
    validateFrame();
    EXPECT_EQ(c->x(), 0);

    // Two causes, one validation: b takes 20 and the gap 7, so c starts at 27 and the group ends
    // at 27 + 30 = 57.
    layout->setGap(7);
    b->setIncludeInLayout(true);
    validateFrame();
    EXPECT_EQ(c->x(), 27) << "the layout's own change and the child's come together";
    EXPECT_EQ(group->actualWidth(), 57);
}

TEST_F(LayoutGroupTest, WithoutALayoutReachesAsFarAsItsChildrenAndTheBackgroundIsItsLeast) {
    auto group = make<LayoutGroup>();
    auto quad = make<Quad>(20.0f, 10.0f);
    // The far corner of the quad, 30 + 20 and 40 + 10, gives the group its 50 by 50.
    quad->setPosition(30, 40);
    group->addChild(quad);
    stage->addChild(group);
    validateFrame();
    EXPECT_EQ(group->actualWidth(), 50);
    EXPECT_EQ(group->actualHeight(), 50);

    // Wider but lower than the content: the width comes from the background and the height from
    // the quad, which shows that each axis takes its own maximum.
    auto background = make<Quad>(80.0f, 20.0f, 0x336699u);
    group->setBackgroundSkin(background);
    validateFrame();
    EXPECT_EQ(group->actualWidth(), 80);
    EXPECT_EQ(group->actualHeight(), 50);
    EXPECT_EQ(background->width(), 80);
    EXPECT_EQ(background->height(), 50) << "the background takes the group's size";
    // Index 0 keeps the background behind the content, even though it was added later.
    EXPECT_EQ(group->childIndex(background.get()), 0);
}

TEST_F(LayoutGroupTest, AVirtualLayoutPlacesOnlyTheItemsThatExistAndFindsThoseInView) {
    auto column = make<BoxLayout>(BoxDir::Vertical);
    column->setGap(-8);
    column->setPaddingTop(4);
    // The size assumed for items that have no object; the range and the positions are worked out
    // from it.
    column->setTypicalItemSize(Point{100, 40});
    LayoutBounds bounds;
    bounds.explicitWidth = 100;
    bounds.scroll = {0, 100};
    bounds.visibleHeight = 90;
    // Rows begin every 32 units from 4 and are 40 high: row 2 ends at 108, inside the view from 100 to 190, and row
    // 6 begins at 196, below it.
    EXPECT_EQ(column->visibleRange(1000, bounds), (IndexRange{2, 6}));
    bounds.scroll = {0, 31900};
    // Row 995 ends at 4 + 995 * 32 + 40 = 31884, above the view, and row 996 ends at 31916, inside
    // it. The end of the range is exclusive and stops at the item count.
    EXPECT_EQ(column->visibleRange(1000, bounds), (IndexRange{996, 1000}));

    auto row = make<Quad>(100.0f, 40.0f);
    // Null entries stand for rows without an object, yet they still take up their space.
    std::vector<DisplayObject*> items(1000, nullptr);
    items[500] = row.get();
    const LayoutResult result = column->layout(items, bounds);
    // The 500 missing rows before it count at the typical step of 40 - 8 = 32.
    EXPECT_EQ(row->y(), 4 + 500 * 32);
    EXPECT_EQ(result.contentHeight, 4 + 999 * 32 + 40);

    auto tiles = make<TiledLayout>(TileDir::Rows);
    tiles->setUseSquareTiles(false);
    tiles->setTypicalItemSize(Point{30, 20});
    // The view spans 45 to 75; rows 20 high put row 2 at 40 to 60 and row 3 at 60 to 80, hence
    // items 6 up to but not including 12.
    bounds.scroll = {0, 45};
    bounds.visibleHeight = 30;
    // Three tiles to a row of 100: rows 2 to 3 are in view.
    EXPECT_EQ(tiles->visibleRange(100, bounds), (IndexRange{6, 12}));
}

} // namespace
} // namespace tovik::testing
