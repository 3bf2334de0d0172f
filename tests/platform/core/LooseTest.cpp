/*
 * Checks the loose conversions between values, numbers and texts, the JSON reader and writer, and
 * the Value type they share. The conversions follow JavaScript's rules, which differ from C++ in
 * many corners, so the tests are mostly tables of such corners. Other tests feed very deep or very
 * large data, where plain recursion would run out of stack. The writer is measured against the
 * nlohmann library as well as against fixed texts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/Json.h"
#include "platform/core/Loose.h"

namespace tovik {
namespace {

TEST(Loose, Truthiness) {
    // Only the empty text is false, so "0" is true, and so are empty arrays and objects.
    const std::pair<Value, bool> cases[] = {
        {Value(), false},       {Value(nullptr), false}, {Value(false), false}, {Value(0), false},
        {Value(NAN), false},    {Value(""), false},      {Value("0"), true},    {Value(-1), true},
        {Value::array(), true}, {Value::object(), true},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(loose::truthy(value), expected) << loose::toText(value);
    }
}

TEST(Loose, NumbersFromText) {
    EXPECT_EQ(loose::toNumber(Value(" 12 ")), 12);
    EXPECT_EQ(loose::toNumber(Value("0x1F")), 31);
    EXPECT_EQ(loose::toNumber(Value("")), 0);
    // toNumber wants the whole text to be a number, apart from spaces around it. The leading
    // functions below take what they can from the front and give NaN only when nothing fits.
    EXPECT_TRUE(std::isnan(loose::toNumber(Value("12px"))));
    // Undefined gives NaN, but null gives 0.
    EXPECT_TRUE(std::isnan(loose::toNumber(Value())));
    EXPECT_EQ(loose::toNumber(Value(nullptr)), 0);
    EXPECT_EQ(loose::leadingInteger(" -42abc"), -42);
    EXPECT_EQ(loose::leadingInteger("7.9"), 7);
    EXPECT_TRUE(std::isnan(loose::leadingInteger("abc")));
    EXPECT_EQ(loose::leadingNumber("2.5e1x"), 25);
}

TEST(Loose, WrapsTo32BitsAndNeverCastsNaN) {
    EXPECT_EQ(loose::toInt32(NAN), 0);
    EXPECT_EQ(loose::toInt32(std::numeric_limits<double>::infinity()), 0);
    // The value wraps modulo 2^32: 2^32 + 5 leaves 5, and 2^31 becomes the lowest negative number.
    // Fractions are cut toward zero first, so -1.9 gives -1. NaN and infinity become 0, because
    // casting them to an integer is undefined in C++.
    EXPECT_EQ(loose::toInt32(4294967296.0 + 5), 5);
    EXPECT_EQ(loose::toInt32(2147483648.0), -2147483648);
    EXPECT_EQ(loose::toInt32(-1.9), -1);
    EXPECT_EQ(loose::toUint32(-1), 4294967295u);
}

TEST(Loose, NumberToText) {
    EXPECT_EQ(loose::numberToText(3), "3");
    // Negative zero loses its sign, and from 1e21 on a number is written with an exponent.
    EXPECT_EQ(loose::numberToText(-0.0), "0");
    EXPECT_EQ(loose::numberToText(0.1), "0.1");
    EXPECT_EQ(loose::numberToText(1e21), "1e+21");
    EXPECT_EQ(loose::numberToText(NAN), "NaN");
    EXPECT_EQ(loose::toText(Value::array()), "");
}

TEST(Json, RoundTripKeepsOrderAndKinds) {
    const std::string text = R"({"z":1,"a":[true,null,"x",2.5],"m":{"b":{},"a":[]}})";
    auto value = json::parse(text);
    ASSERT_TRUE(value);
    EXPECT_EQ(json::stringify(*value), text);
    EXPECT_EQ((*value)["a"][3].numberOr(0), 2.5);
    // A missing name gives undefined, which can be indexed again, so a path may be followed
    // without a check at each level.
    EXPECT_TRUE((*value)["missing"]["deeper"].isUndefined());
}

// Every amount from outside goes through one check: within 0 and its ceiling, never wrapped; a gift below 0 or no
// number at all is refused; a sum stops at the ceiling.
TEST(Loose, AmountsStayWithinZeroAndTheirCeiling) {
    // amount is what checkedAmount gives and gift what checkedGift gives, where nullopt means
    // refused. They differ below zero: -0.5 is an amount of 0 but no gift, so the sign is tested
    // before the fraction is cut. Null counts as 0 for both, while text that is no number gives 0
    // and a refusal.
    struct Case {
        Value value;
        std::int32_t ceiling;
        std::int32_t amount;
        std::optional<std::int32_t> gift;
    };
    const Case cases[] = {
        {Value(12), loose::MAX_AMOUNT, 12, 12},
        {Value(12.9), loose::MAX_AMOUNT, 12, 12},
        {Value("7"), loose::MAX_AMOUNT, 7, 7},
        {Value(2147483647), loose::MAX_AMOUNT, loose::MAX_AMOUNT, loose::MAX_AMOUNT},
        {Value(2147483648.0), loose::MAX_AMOUNT, loose::MAX_AMOUNT, loose::MAX_AMOUNT},
        {Value(1e308), loose::MAX_AMOUNT, loose::MAX_AMOUNT, loose::MAX_AMOUNT},
        {Value(std::numeric_limits<double>::infinity()), loose::MAX_AMOUNT, loose::MAX_AMOUNT, loose::MAX_AMOUNT},
        {Value(-500), loose::MAX_AMOUNT, 0, std::nullopt},
        {Value(-0.5), loose::MAX_AMOUNT, 0, std::nullopt},
        {Value(-1e308), loose::MAX_AMOUNT, 0, std::nullopt},
        {Value("abc"), loose::MAX_AMOUNT, 0, std::nullopt},
        {Value(nullptr), loose::MAX_AMOUNT, 0, 0},
        {Value::array(), loose::MAX_AMOUNT, 0, std::nullopt},
        {Value(std::numeric_limits<double>::quiet_NaN()), loose::MAX_AMOUNT, 0, std::nullopt},
        {Value(-7), 3, 0, std::nullopt},
        {Value(4), 3, 3, 3},
    };
    for (const Case& c : cases) {
        const std::string shown = json::stringify(c.value);
        EXPECT_EQ(loose::checkedAmount(c.value, "test", c.ceiling), c.amount) << shown;
        EXPECT_EQ(loose::checkedGift(c.value, "test", c.ceiling), c.gift) << shown;
    }
    EXPECT_EQ(loose::addAmount(loose::MAX_AMOUNT, loose::MAX_AMOUNT), loose::MAX_AMOUNT);
    // The sum must not be formed in 32 bits, where it would overflow before the ceiling could
    // apply.
    EXPECT_EQ(loose::addAmount(2147483647, 2147483647.0), loose::MAX_AMOUNT);
    EXPECT_EQ(loose::addAmount(10, -500), 0);
    EXPECT_EQ(loose::addAmount(4, 3, 5), 5);
    // An addend that is no number leaves the amount as it was.
    EXPECT_EQ(loose::addAmount(4, std::numeric_limits<double>::quiet_NaN()), 4);
}

TEST(Json, BadTextSaysWhere) {
    std::string error;
    EXPECT_FALSE(json::parse("{\"a\": [1, 2", &error));
    EXPECT_NE(error.find("byte"), std::string::npos);
}

TEST(Json, TextsNestedTooDeepAreRefusedWithTheReason) {
    // Gives the opening text depth times and then the closing text as often: depth 2 with brackets
    // is [[]].
    const auto nested = [](std::size_t depth, const char* open, const char* close) {
        std::string text;
        for (std::size_t i = 0; i < depth; ++i) {
            text += open;
        }
        for (std::size_t i = 0; i < depth; ++i) {
            text += close;
        }
        return text;
    };
    EXPECT_TRUE(json::parse(nested(json::MAX_DEPTH, "[", "]")));
    std::string objects;
    // Starts at 1 because the {} put in the middle is itself a level; together they make exactly
    // MAX_DEPTH.
    for (std::size_t i = 1; i < json::MAX_DEPTH; ++i) {
        objects += "{\"a\":";
    }
    EXPECT_TRUE(json::parse(objects + "{}" + std::string(json::MAX_DEPTH - 1, '}')));
    // Some of these texts are also unfinished or lack a value, yet the error must name the depth:
    // the reader has to stop on the way down, before it meets the other fault.
    for (const std::string& text : {nested(json::MAX_DEPTH + 1, "[", "]"), std::string(250000, '['),
                                    nested(300000, "{\"a\":", "}"), "[1, {\"k\": " + std::string(100000, '[')}) {
        std::string error;
        EXPECT_FALSE(json::parse(text, &error));
        EXPECT_NE(error.find("nests deeper than 256 levels"), std::string::npos) << error;
    }
}

TEST(Json, WritesAsTheLibraryDoesAtEveryIndent) {
    const std::string text =
        R"({"z":1,"a":[true,null,"x\u00e9\n\"",2.5,-0.1,1e300,123456789012,1e20,[],{}],"m":{"b":{},"a":[[1],{"c":[]}]}})";
    const auto value = json::parse(text);
    ASSERT_TRUE(value);
    // The ordered variant, since the library's plain json type sorts its keys and the texts would
    // differ.
    const auto document = nlohmann::ordered_json::parse(text);
    for (const int indent : {-1, 0, 1, 4}) {
        EXPECT_EQ(json::stringify(*value, indent), document.dump(indent)) << indent;
    }
    // Undefined has no form in JSON: as an object member it is left out, and in an array it
    // becomes null so that the later items keep their places.
    Value holes = Value::object({{"gone", Value()}, {"list", Value(Value::Array{Value(), Value(1)})}});
    EXPECT_EQ(json::stringify(holes), R"({"list":[null,1]})");
    EXPECT_EQ(json::stringify(Value::object({{"gone", Value()}}), 2), "{}");
    EXPECT_EQ(json::stringify(Value(NAN)), "null");
}

TEST(Value, AValueOfAnyDepthIsComparedWrittenAndDestroyedWithoutRecursion) {
    // Far deeper than the reader allows, since that limit holds for parsed text and not for values
    // built in code. One stack frame per level could overflow the stack in comparing, copying,
    // writing or destroying.
    constexpr int depth = 200000;
    const auto build = [] {
        Value value = 1;
        for (int i = 0; i < depth; ++i) {
            // Arrays and objects alternate. The last round, 199999, is odd, so the outermost value
            // is an object, which is why toText gives "[object Object]" below.
            Value outer = i % 2 == 0 ? Value::array() : Value::object();
            if (outer.isArray()) {
                outer.push(std::move(value));
            } else {
                outer["k"] = std::move(value);
            }
            value = std::move(outer);
        }
        return value;
    };
    Value a = build();
    const Value b = build();
    EXPECT_TRUE(a == b);
    Value copy = a;
    // Assigning over a deep value has to release the old one without recursion as well.
    copy = b;
    EXPECT_EQ(json::stringify(a).size(), json::stringify(b).size());
    EXPECT_EQ(loose::toText(a), "[object Object]");
    Value arrays = Value::array();
    for (int i = 0; i < depth; ++i) {
        Value outer = Value::array();
        outer.push(std::move(arrays));
        arrays = std::move(outer);
    }
    // An array's text is its items joined, so arrays that hold nothing but arrays give an empty
    // text.
    EXPECT_EQ(loose::toText(arrays), "");
    a = Value(); // the old value goes on assignment as in the destructor
}

TEST(Value, CopiesAreIndependent) {
    Value a = Value::object({{"list", Value::array()}});
    Value b = a;
    b["list"].push(1);
    EXPECT_EQ(a["list"].size(), 0u);
    EXPECT_EQ(b["list"].size(), 1u);
}

// An object of many members, as a store or a reply may bring, keeps its order, finds each member, and stays right as
// members go, come and are copied.
TEST(Value, AnObjectOfManyMembersFindsEachAndKeepsItsOrder) {
    std::string text = "{";
    for (int i = 0; i < 20000; ++i) {
        text += (i > 0 ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    }
    // Names k5 a second time, with another value.
    auto parsed = json::parse(text + ",\"k5\":-1}");
    ASSERT_TRUE(parsed);
    Value& object = *parsed;
    ASSERT_EQ(object.size(), 20000u) << "a name given twice stands once";
    EXPECT_EQ(object["k5"].numberOr(0), -1) << "the later of a name given twice holds";
    EXPECT_EQ(object["k19999"].numberOr(0), 19999);
    EXPECT_TRUE(object.erase("k3"));
    EXPECT_FALSE(object.erase("k3"));
    // Reading through [] puts the missing name back at the end as undefined. The check for the
    // last member below depends on this line.
    EXPECT_TRUE(object["k3"].isUndefined());
    EXPECT_EQ(object["k4"].numberOr(0), 4) << "the members after an erased one are found where they moved";
    EXPECT_EQ(object.members().begin()->first, "k0");
    EXPECT_EQ((object.members().end() - 1)->first, "k3") << "asked for, it was appended";
    Value copy = object;
    copy["k7"] = "seven";
    EXPECT_EQ(object["k7"].numberOr(0), 7);
    EXPECT_EQ(copy["k7"].textOr(""), "seven");
    // Takes away k19999 down to k19985, then looks up a member that stayed, so lookup must still
    // be right after many removals.
    for (int i = 0; i < 15; ++i) {
        EXPECT_TRUE(copy.erase("k" + std::to_string(19999 - i)));
    }
    EXPECT_EQ(copy["k100"].numberOr(0), 100);
}

} // namespace
} // namespace tovik
