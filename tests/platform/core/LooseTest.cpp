#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/Json.h"
#include "platform/core/Loose.h"

namespace tovik {
namespace {

TEST(Loose, Truthiness) {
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
    EXPECT_TRUE(std::isnan(loose::toNumber(Value("12px"))));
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
    EXPECT_EQ(loose::toInt32(4294967296.0 + 5), 5);
    EXPECT_EQ(loose::toInt32(2147483648.0), -2147483648);
    EXPECT_EQ(loose::toInt32(-1.9), -1);
    EXPECT_EQ(loose::toUint32(-1), 4294967295u);
}

TEST(Loose, NumberToText) {
    EXPECT_EQ(loose::numberToText(3), "3");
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
    EXPECT_TRUE((*value)["missing"]["deeper"].isUndefined());
}

TEST(Json, BadTextSaysWhere) {
    std::string error;
    EXPECT_FALSE(json::parse("{\"a\": [1, 2", &error));
    EXPECT_NE(error.find("byte"), std::string::npos);
}

TEST(Value, CopiesAreIndependent) {
    Value a = Value::object({{"list", Value::array()}});
    Value b = a;
    b["list"].push(1);
    EXPECT_EQ(a["list"].size(), 0u);
    EXPECT_EQ(b["list"].size(), 1u);
}

} // namespace
} // namespace tovik
