/*
 * Checks how a stage 1024 units wide is fitted to a screen, and how the preferred languages are
 * read from the environment. The geometry tests are plain arithmetic on sizes, whereas the
 * language test changes variables of the whole process.
 */
#include <gtest/gtest.h>

#include "platform/device/Languages.h"
#include "platform/device/StageGeometry.h"

namespace tovik {
namespace {

TEST(StageGeometry, StageHasTheScreensShape) {
    struct Case {
        PixelSize screen;
        float height = 0;
    };
    // The height is 1024 * screen height / screen width: 1080 by 1920 gives 1820.44, and 1920 by
    // 1080 gives 576.
    for (const Case& c : {Case{{1080, 1920}, 1820.4445F}, Case{{1600, 2560}, 1638.4F}, Case{{540, 960}, 1820.4445F},
                          Case{{1920, 1080}, 576}, Case{{1024, 768}, 768}}) {
        const StageGeometry g = StageGeometry::fit(1024, c.screen, c.screen);
        EXPECT_FLOAT_EQ(g.stageWidth, 1024);
        EXPECT_NEAR(g.stageHeight, c.height, 0.01) << c.screen.width << "x" << c.screen.height;
    }
}

TEST(StageGeometry, StageFillsTheScreenInEitherOrientation) {
    const StageGeometry portrait = StageGeometry::fit(1024, {1080, 1920}, {1080, 1920});
    EXPECT_EQ(portrait.viewport, (Rect{0, 0, 1080, 1920}));

    const StageGeometry landscape = StageGeometry::fit(1024, {1600, 900}, {1600, 900});
    EXPECT_NEAR(landscape.viewport.width, 1600, 0.01);
    EXPECT_NEAR(landscape.viewport.height, 900, 0.01);
    EXPECT_NEAR(landscape.stageHeight, 576, 0.01);
    const Point corner = landscape.windowToStage({1600, 900});
    EXPECT_NEAR(corner.x, 1024, 0.01);
    EXPECT_NEAR(corner.y, 576, 0.01);
}

TEST(StageGeometry, InputInWindowUnitsAtDoubleScale) {
    // A window of 540 by 960 units drawn with 1080 by 1920 pixels.
    const StageGeometry g = StageGeometry::fit(1024, {1080, 1920}, {540, 960});
    // 1080 pixels over 540 window units. Input is in window units, so (270, 480) is the centre and
    // maps to stage x 512.
    EXPECT_FLOAT_EQ(g.pixelsPerUnit, 2);
    EXPECT_EQ(g.viewport, (Rect{0, 0, 1080, 1920}));
    const Point centre = g.windowToStage({270, 480});
    EXPECT_NEAR(centre.x, 512, 0.01);
    EXPECT_NEAR(centre.y, g.stageHeight / 2, 0.01);
    const Point back = g.stageToWindow(centre);
    EXPECT_NEAR(back.x, 270, 0.01);
    EXPECT_NEAR(back.y, 480, 0.01);
}

TEST(Languages, FirstGivenThenTheUsersLocale) {
    EXPECT_EQ(languageTag("pt_BR.UTF-8"), "pt-BR");
    EXPECT_EQ(languageTag("de_CH@euro"), "de-CH");
    EXPECT_EQ(languageTag("C.UTF-8"), "");
    EXPECT_EQ(languageTag("POSIX"), "");

    // These two take precedence over LANG, so values from the surrounding shell would otherwise
    // decide the result.
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "", 1);
    setenv("LANG", "fr_FR.UTF-8", 1);
    setenv("LANGUAGE", "de_DE:fr_FR:en", 1);
    // The given language leads, then $LANGUAGE in its order; fr-FR, named by LANG as well, appears
    // once.
    EXPECT_EQ(preferredLanguages("zh-Hans"), (std::vector<std::string>{"zh-Hans", "de-DE", "fr-FR", "en"}));
    setenv("LANG", "C", 1);
    EXPECT_TRUE(preferredLanguages("").empty()) << "$LANGUAGE counts only with a locale set";
    unsetenv("LANGUAGE");
    unsetenv("LANG");
}

} // namespace
} // namespace tovik
