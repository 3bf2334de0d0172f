/*
 * Checks that markup characters become entities while other bytes, UTF-8 sequences included, pass
 * unchanged.
 */
#include "platform/io/XmlEscape.h"

#include <gtest/gtest.h>

namespace tovik {
namespace {

TEST(XmlEscape, WritesTheCharactersOfXmlAsEntitiesAndLeavesTheRest) {
    EXPECT_EQ(xmlEscaped(""), "");
    EXPECT_EQ(xmlEscaped("Level 7: pink & gold"), "Level 7: pink &amp; gold");
    EXPECT_EQ(xmlEscaped("<a href=\"x\">it's</a>"), "&lt;a href=&quot;x&quot;&gt;it&apos;s&lt;/a&gt;");
    // Input counts as raw text, so an existing entity is escaped again.
    EXPECT_EQ(xmlEscaped("&amp;"), "&amp;amp;");
    EXPECT_EQ(xmlEscaped("caf\xc3\xa9"), "caf\xc3\xa9");
}

} // namespace
} // namespace tovik
