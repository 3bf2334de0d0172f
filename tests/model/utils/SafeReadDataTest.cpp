/*
 * Tests reading values out of parsed JSON by slash-separated paths, and how a missing value, a
 * stored null and a value of the wrong type each lead to a different result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/utils/SafeReadData.h"
#include "platform/core/Json.h"

namespace tovik {
namespace {

SafeReadData reader(const char* json) {
    // The parse result is dereferenced without a check, so callers must pass valid JSON.
    return SafeReadData(*json::parse(json));
}

TEST(SafeReadData, PathsAndDefaults) {
    const auto data = reader(R"({"a":{"b":0},"n":null,"list":[10,20],"t":"true","T":"TRUE","one":1,"s":"1"})");
    EXPECT_EQ(data.safeRead("a/b", Value(7)), Value(0));
    EXPECT_EQ(data.safeRead("n/x", Value(7)), Value(7));
    // A stored null counts as found and is returned itself; only a step below it falls back to the
    // default.
    EXPECT_TRUE(data.safeRead("n", Value(7)).isNull());
    EXPECT_EQ(data.safeRead("list/1"), Value(20));
    EXPECT_EQ(data.safeRead("list/2", Value(-1)), Value(-1));
    // Only the positions themselves are a list's properties.
    for (const char* path : {"list/01", "list/1.0", "list/ 1", "list/-0", "list/"}) {
        EXPECT_EQ(data.safeRead(path, Value(-1)), Value(-1)) << path;
    }

    // Only the exact text "true" is shown to count as true; 1, "1" and "TRUE" do not.
    EXPECT_TRUE(data.readBoolean("t"));
    EXPECT_FALSE(data.readBoolean("T"));
    EXPECT_FALSE(data.readBoolean("one"));
    EXPECT_FALSE(data.readBoolean("s"));
    EXPECT_TRUE(data.readBoolean("missing", true));

    // A value that is not a list gives no result, while a missing one gives an empty list.
    EXPECT_FALSE(data.readArray("a").has_value());
    EXPECT_EQ(data.readArray("missing")->size(), 0u);
    EXPECT_EQ(data.readString("n"), "null");
    EXPECT_EQ(data.readString("missing", "d"), "d");
    EXPECT_FALSE(data.hasProperty("n"));
    EXPECT_TRUE(data.hasProperty("a/b"));
    EXPECT_EQ(data.readNumber("n"), 0);
    // A missing number is NaN, whereas a stored null reads as 0.
    EXPECT_TRUE(std::isnan(data.readNumber("missing")));
}

TEST(SafeReadData, LoudWithoutInputThrows) {
    SafeReadData empty;
    EXPECT_EQ(empty.safeRead("x", Value(3)), Value(3));
    EXPECT_THROW((void)empty.safeRead("x", Value(3), true), std::runtime_error);
}

} // namespace
} // namespace tovik
