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

/// A library with "Dosis" in two weights (the default face) and "DejaVu".
class TextFonts : public ::testing::Test {
protected:
    void SetUp() override {
        for (const std::string& file : {DOSIS_REGULAR, DOSIS_BOLD, DEJAVU_SANS}) {
            if (!std::filesystem::exists(file)) {
                GTEST_SKIP() << "font file missing: " << file;
            }
        }
        ASSERT_TRUE(fonts.registerFile("Dosis", DOSIS_REGULAR));
        ASSERT_TRUE(fonts.registerFile("Dosis", DOSIS_BOLD, FontStyle::Bold));
        ASSERT_TRUE(fonts.registerFile("DejaVu", DEJAVU_SANS));
    }

    FontLibrary fonts;
};

} // namespace tovik::testing
