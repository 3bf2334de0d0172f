#include <gtest/gtest.h>

#include <string>

#include "platform/text/Utf8.h"

namespace tovik::testing {
namespace {

// Every capital becomes its small letter, in the alphabets of the game's languages and their neighbours; whatever
// has no case, and damaged bytes, stay as they are.
TEST(Utf8, LowerCaseMakesEveryCapitalSmall) {
    struct Case {
        std::string text;
        std::string lower;
    };
    const Case cases[] = {
        {"ABC xyz 123", "abc xyz 123"},
        {"ÄÖÜ ẞ straße", "äöü ß straße"},
        {"ÉLODIE À ÇA ÊTRE ŒUVRE Ÿ", "élodie à ça être œuvre ÿ"},
        {"JOÃO CONCEIÇÃO ÕES", "joão conceição ões"},
        {"ÑANDÚ ÍÑIGO", "ñandú íñigo"},
        {"ŁÓDŹ ČESKÝ ŐRÜLT ĞÜL İSTANBUL", "łódź český őrült ğül istanbul"},
        {"ΑΘΉΝΑ ΣΟΦΊΑ", "αθήνα σοφία"},
        {"МОСКВА ЁЖ ЇЖАК", "москва ёж їжак"},
        {"× ÷ ß ÿ 漢字 😀", "× ÷ ß ÿ 漢字 😀"},
        {std::string("A\xC3") + "B\xFF", std::string("a\xC3") + "b\xFF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8::lowerCase(c.text), c.lower) << c.text;
    }
    EXPECT_EQ(utf8::lowerCase(U'Ǆ'), U'ǆ');
    EXPECT_EQ(utf8::lowerCase(U'ǆ'), U'ǆ');
}

} // namespace
} // namespace tovik::testing
