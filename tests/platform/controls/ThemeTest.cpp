/*
 * Checks that a theme styles a control when it joins the stage, and that the stock theme respects
 * skins set by hand. The current theme is shared by the whole process, so each test sets its own
 * and clears it at the end, or it would reach later tests.
 */
#include <string>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/controls/ControlsFixture.h"
#include "platform/controls/Slider.h"
#include "platform/controls/StockTheme.h"
#include "platform/display/Quad.h"

namespace tovik::testing {
namespace {

class ThemeTest : public ControlsTest {};

TEST_F(ThemeTest, StylesEachControlByItsKindAndTheVariantItNames) {
    auto theme = std::make_shared<Theme>();
    std::vector<std::string> styled;
    theme->setStyle("Button", [&styled](Control&) { styled.push_back("button"); });
    theme->setStyle("Button", "close", [&styled](Control&) { styled.push_back("close button"); });
    Theme::setCurrent(theme);
    auto plain = make<Button>();
    auto close = make<Button>();
    // The name must be set before addChild, because the style is chosen at that point.
    close->setStyleName("close");
    auto unknown = make<Button>();
    unknown->setStyleName("nameless");
    auto slider = make<Slider>();
    for (const auto& c : std::vector<std::shared_ptr<Control>>{plain, close, unknown, slider}) {
        stage->addChild(c);
    }
    stage->removeChild(plain.get());
    stage->addChild(plain);
    // The variant's style replaces the general one, an unknown name falls back to the general one,
    // and the slider has none. Taking plain off the stage and adding it again does not style it
    // twice.
    EXPECT_EQ(styled, (std::vector<std::string>{"button", "close button", "button"})) << "once, at initialisation";
    Theme::setCurrent(nullptr);
}

TEST_F(ThemeTest, TheStockThemeLeavesWhatAControlWasGivenAlone) {
    Theme::setCurrent(std::make_shared<StockTheme>());
    auto own = make<Button>();
    auto skin = make<Quad>(30.0f, 30.0f);
    own->setDefaultSkin(skin);
    auto bare = make<Button>();
    stage->addChild(own);
    stage->addChild(bare);
    validateFrame();
    EXPECT_EQ(own->currentSkin(), skin.get());
    // A default skin of its own keeps the theme from filling in the other states too, so the
    // control never mixes two looks.
    EXPECT_EQ(own->skin(ButtonState::Down), nullptr);
    EXPECT_NE(bare->skin(ButtonState::Down), nullptr);
    EXPECT_GT(bare->actualHeight(), 0) << "the stock skin gives the button a size";
    Theme::setCurrent(nullptr);
}

} // namespace
} // namespace tovik::testing
