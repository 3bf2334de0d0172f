/*
 * Checks how layout JSON becomes typed values: size texts resolve to lengths, align texts split
 * into an anchor and offset per axis, and element records yield flags, numbers, sizes and
 * children. Most tests need nothing but the parsed value. The last two run in the UiTest fixture,
 * since one counts log lines and the other measures a live component and the screen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "platform/core/Json.h"
#include "ui/data/UIAlignData.h"
#include "ui/data/UIData.h"
#include "ui/data/UISizeData.h"
#include "ui/view/UIComponent.h"

namespace tovik::testing {
namespace {

Value json(const char* text) {
    return json::parse(text).value();
}

// A share is taken of the base and the offset is then added, so "10%+5" against 300 gives 30 + 5 =
// 35. Plain numbers simply add up: "50+10" gives 60 with a base of 0.
TEST(SizeValue, ReadsUnitsSharesAndOffsets) {
    struct Case {
        const char* written;
        double base;
        double result;
    };
    const Case cases[] = {{"120", 0, 120},           {"\"120\"", 0, 120},    {"\"100%\"", 300, 300},
                          {"\"100%-20\"", 300, 280}, {"\"10%+5\"", 300, 35}, {"\"50+10\"", 0, 60},
                          {"-20", 0, -20},           {"\"-20\"", 0, -20},    {"\"auto\"", 300, 0}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(UISizeData::parse(json(c.written)).resolve(c.base), c.result) << c.written;
    }
    // NaN compares unequal even to itself, so this case can't be a row of the table above.
    EXPECT_TRUE(std::isnan(UISizeData::parse(Value("abc")).resolve(0)));
}

// Letters count only as capitals and only on their own axis: "c,m" and the C in "L,C" fall back to
// left or top. An empty or absent part leaves its axis unset.
TEST(AlignValue, ReadsLettersAndOffsetsPerAxis) {
    struct Case {
        const char* written;
        const char* horizontal; // "" for none
        int hOffset;
        const char* vertical;
        int vOffset;
    };
    const Case cases[] = {
        {"C,M", "center", 0, "center", 0},
        {"C-3,M-2", "center", -3, "center", -2},
        {"C,B+25", "center", 0, "bottom", 25},
        {"L,T", "left", 0, "top", 0},
        {"R", "right", 0, "", 0},
        {"-50,M-50", "left", 50, "center", -50},
        {",B", "", 0, "bottom", 0},
        {"c,m", "left", 0, "top", 0},
        {"L,C", "left", 0, "top", 0},
        {"-R,M", "right", 0, "center", 0},
        {" C - 3 , M ", "center", -3, "center", 0},
    };
    for (const Case& c : cases) {
        const UIAlignData align = UIAlignData::parse(Value(c.written));
        EXPECT_EQ(align.horizontal ? align.horizontal->value : "", c.horizontal) << c.written;
        EXPECT_EQ(align.horizontal ? align.horizontal->offset : 0, c.hOffset) << c.written;
        EXPECT_EQ(align.vertical ? align.vertical->value : "", c.vertical) << c.written;
        EXPECT_EQ(align.vertical ? align.vertical->offset : 0, c.vOffset) << c.written;
    }
    // In the object form a missing axis becomes left, whereas an empty part of the text form stays
    // unset.
    const UIAlignData object = UIAlignData::parse(json(R"({"vertical": "B+5"})"));
    EXPECT_EQ(object.horizontal->value, "left");
    EXPECT_EQ(object.vertical->value, "bottom");
    EXPECT_EQ(object.vertical->offset, 5);
}

TEST(ElementRecord, ReadsFlagsNumbersAndContentByTheLayoutRules) {
    const UIComponentData data(json(R"({"properties": {"kerning": 1, "a": "true", "b": true, "c": "TRUE",
        "color": "0xFF0000", "empty": "", "size": {"width": "0", "height": 0}, "arrange": "rows"},
        "content": [{"target_ident": "x"}, {"target_ident": "y"}]})"));
    EXPECT_FALSE(data.properties.readBoolean("kerning"));
    EXPECT_TRUE(data.properties.readBoolean("a"));
    EXPECT_TRUE(data.properties.readBoolean("b"));
    EXPECT_FALSE(data.properties.readBoolean("c"));
    // Text with a 0x prefix is read as hexadecimal: 0xFF0000 is 255 * 65536 = 16711680.
    EXPECT_EQ(data.properties.readNumber("color"), 16711680);
    EXPECT_EQ(data.properties.readNumber("empty"), 0);
    EXPECT_TRUE(data.widthSize) << "the text \"0\" is a width of 0";
    EXPECT_FALSE(data.heightSize) << "the number 0 is no height";
    EXPECT_EQ(data.arrange, "rows");
    EXPECT_EQ(data.children.size(), 2u);
    EXPECT_EQ(data.alpha, 1);
}

TEST_F(UiTest, ContentThatIsNoListGivesNoChildren) {
    const UIComponentData data(json(R"({"content": {"target_ident": "x"}})"));
    EXPECT_TRUE(data.children.empty());
    EXPECT_EQ(linesContaining("UILayoutData ERROR! content object is not an Array!"), 1);
}

TEST_F(UiTest, RelativeSizesResolveAgainstTheParentsOwnSizeOrTheScreen) {
    const UIComponentData data(json(R"({"properties": {"size": {"width": "100%", "height": "50%-10"}}})"));
    auto parent = make<UIComponent>();
    parent->setWidth(400);
    parent->setHeight(400);
    // The scale must not enter the result: 100% stays 400 instead of 800, and 50%-10 is 200 - 10 =
    // 190.
    parent->setScale(2);
    EXPECT_DOUBLE_EQ(data.getWidth(parent.get()), 400);
    EXPECT_DOUBLE_EQ(data.getHeight(parent.get()), 190);
    EXPECT_DOUBLE_EQ(data.getWidth(nullptr), UIController::inst().screenWidth());
    EXPECT_DOUBLE_EQ(data.getHeight(nullptr), UIController::inst().screenHeight() / 2 - 10);
}

} // namespace
} // namespace tovik::testing
