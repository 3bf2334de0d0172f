#include <gtest/gtest.h>

#include "model/settings/ApplicationProperties.h"
#include "model/settings/ConfigBubbles.h"
#include "platform/core/Errors.h"

namespace tovik {
namespace {

TEST(Properties, LineRules) {
    const auto p = Properties::fromBytes("\xEF\xBB\xBF"
                                         "# Environment\r\n"
                                         "a.b = x=y\r\n"
                                         "two words=second\n"
                                         "-dash_key=v\n"
                                         " = nothing\n"
                                         "# note: c=commented\n"
                                         "trail=value  \n"
                                         "empty=\n"
                                         "a.b=later");
    EXPECT_EQ(p.getValueOrDefault("a.b"), "later");
    EXPECT_EQ(p.getValueOrDefault("words"), "second");
    EXPECT_FALSE(p.has("two"));
    EXPECT_EQ(p.getValueOrDefault("dash_key"), "v");
    EXPECT_EQ(p.getValueOrDefault("c"), "commented");
    EXPECT_EQ(p.getValueOrDefault("trail"), "value  ");
    EXPECT_EQ(p.getValueOrDefault("empty"), "");
    EXPECT_EQ(p.values().size(), 6u);
    EXPECT_THROW((void)p.getValueOrDie("missing"), ArgumentError);
    EXPECT_EQ(Properties::fromBytes("k = a=b").getValueOrDie("k"), "a=b");
}

TEST(ApplicationProperties, SkinLookupAndGeometryCopies) {
    ApplicationProperties::setSkinSource(
        [] { return std::string("scene.character.height=160\nandroid.statistic.key=\n"); });
    ApplicationProperties::resetSkinProperties();
    ApplicationProperties::applyDeploymentSettings({{"android.statistic.key", "from-settings"}, {"server_url", "x"}});
    EXPECT_EQ(ApplicationProperties::GAME_CHARACTER_HEIGHT(), 160);
    EXPECT_EQ(ApplicationProperties::getSkinProperty("android.statistic.key"), "from-settings");
    EXPECT_FALSE(ApplicationProperties::getSkinProperty("absent"));
    EXPECT_FALSE(ApplicationProperties::getSkinProperty("server_url")); // not a skin key

    const double radius = ConfigBubbles::ballSize_radius().value();
    const double width = ConfigBubbles::fieldSize_width().value();
    ConfigBubbles::ballSize_radius().setValue(30);
    ConfigBubbles::fieldSize_width().setValue(700);
    EXPECT_EQ(ApplicationProperties::GRAPHICS_RADIUS(), 29);
    EXPECT_EQ(ApplicationProperties::GRAPHICS_DIAM(), 58);
    EXPECT_EQ(ApplicationProperties::GAME_FIELD_WIDTH(), 700);
    ConfigBubbles::ballSize_radius().setValue(radius);
    ConfigBubbles::fieldSize_width().setValue(width);
    ApplicationProperties::resetSkinProperties();
}

TEST(ApplicationProperties, EnvironmentBits) {
    ApplicationProperties::ENVIRONMENT_CONFIG = 2147483647u;
    EXPECT_TRUE(ApplicationProperties::CUSTOM_INVITE_DIALOG());
    EXPECT_TRUE(ApplicationProperties::BYPASS_SOCIAL_INVITE_BOX_ON_MAIL());
    ApplicationProperties::ENVIRONMENT_CONFIG = 0;
    EXPECT_FALSE(ApplicationProperties::CUSTOM_INVITE_DIALOG());
}

} // namespace
} // namespace tovik
