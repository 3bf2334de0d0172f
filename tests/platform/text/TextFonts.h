#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/text/FontLibrary.h"

namespace tovik::testing {

/// The system's font files that the text tests draw with; a test skips itself where they are not installed.
inline const std::string DOSIS_REGULAR = "/usr/share/fonts/opentype/dosis/Dosis-Book.otf";
inline const std::string DOSIS_BOLD = "/usr/share/fonts/opentype/dosis/Dosis-Bold.otf";
inline const std::string DEJAVU_SANS = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

/// Registers "Dosis" in two weights (the default face) and "DejaVu"; the missing file, or empty when all are in.
[[nodiscard]] inline std::string registerTestFonts(FontLibrary& fonts) {
    for (const std::string& file : {DOSIS_REGULAR, DOSIS_BOLD, DEJAVU_SANS}) {
        if (!std::filesystem::exists(file)) {
            return file;
        }
    }
    EXPECT_TRUE(fonts.registerFile("Dosis", DOSIS_REGULAR));
    EXPECT_TRUE(fonts.registerFile("Dosis", DOSIS_BOLD, FontStyle::Bold));
    EXPECT_TRUE(fonts.registerFile("DejaVu", DEJAVU_SANS));
    return {};
}

/// A test with the library above.
class TextFonts : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string missing = registerTestFonts(fonts); !missing.empty()) {
            GTEST_SKIP() << "font file missing: " << missing;
        }
    }

    FontLibrary fonts;
};

} // namespace tovik::testing
