/*
 * Presses, moves and hovers at fixed stage points over a button with one plain coloured quad per
 * state, then compares its state, its visible skin and the order of its events. The fixture's
 * listeners write state changes and triggers into one shared log, so a single vector shows both
 * what happened and in which order. A state changes at once, whereas the skin and size follow with
 * the next validation, so validateFrame() comes before checks of those.
 */
#include <string>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/controls/ControlsFixture.h"
#include "platform/display/Quad.h"

namespace tovik::testing {
namespace {

class ButtonTest : public ControlsTest {
protected:
    void SetUp() override {
        // The base fixture has to be set up first, because the button is added to its stage below.
        ControlsTest::SetUp();
        button = make<Button>();
        up = make<Quad>(100.0f, 40.0f, 0x0000FFu);
        down = make<Quad>(100.0f, 40.0f, 0x000080u);
        hovered = make<Quad>(100.0f, 40.0f, 0x8080FFu);
        disabled = make<Quad>(100.0f, 40.0f, 0x808080u);
        button->setDefaultSkin(up);
        button->setSkin(ButtonState::Down, down);
        button->setSkin(ButtonState::Hover, hovered);
        button->setSkin(ButtonState::Disabled, disabled);
        button->setPosition(50, 50);
        stage->addChild(button);
        button->addEventListener(control_events::TRIGGERED, button.get(),
                                 [this](Event&) { log.push_back("triggered"); });
        // The event carries the name of the new state as text, and that is what the log shows; "?"
        // would stand for an event without text.
        button->addEventListener(button_events::STATE_CHANGE, button.get(),
                                 [this](Event& e) { log.push_back(e.data().textOr("?")); });
        // Lays the button out and clears the pending work, so the tests start from a measured
        // button of 100 by 40 covering x 50 to 150 and y 50 to 90.
        validateFrame();
    }

    std::shared_ptr<Button> button;
    std::shared_ptr<Quad> up, down, hovered, disabled;
    std::vector<std::string> log;
};

TEST_F(ButtonTest, APressThatEndsOverTheButtonTriggersItAndOneThatEndsOutsideDoesNot) {
    EXPECT_EQ(button->actualWidth(), 100) << "sized by its skin";
    press(60, 60);
    EXPECT_EQ(button->currentState(), ButtonState::Down);
    validateFrame();
    EXPECT_TRUE(down->visible());
    EXPECT_FALSE(up->visible());
    // Leaving with the press held gives "up" and coming back gives "down" again. The release then
    // logs "up" before "triggered", so a trigger listener already finds the button released.
    move(10, 10);
    move(70, 70);
    release(70, 70);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "down", "up", "triggered"}));

    log.clear();
    press(60, 60);
    move(300, 300);
    release(300, 300);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(button->currentState(), ButtonState::Up);
}

TEST_F(ButtonTest, ACoveredOrDisabledButtonDoesNotAnswer) {
    auto cover = make<Quad>(30.0f, 30.0f);
    // The cover spans 40 to 70 both ways: (55, 55) lies on the button but under the cover, while
    // (120, 80) is on the open part.
    cover->setPosition(40, 40);
    stage->addChild(cover);
    press(55, 55);
    release(55, 55);
    EXPECT_TRUE(log.empty());
    // Released over the part that is covered, a press that began on the open part does not count either.
    press(120, 80);
    // This point is inside the button's rectangle, yet the cover is what gets hit, so the press
    // ends without a trigger.
    release(55, 55);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));

    log.clear();
    // Disabling is itself a state change and logs "disabled"; the press and release after it must
    // add nothing.
    button->setEnabled(false);
    validateFrame();
    EXPECT_TRUE(disabled->visible());
    press(120, 80);
    release(120, 80);
    EXPECT_EQ(log, (std::vector<std::string>{"disabled"}));
    button->setEnabled(true);
    EXPECT_EQ(button->currentState(), ButtonState::Up);
}

TEST_F(ButtonTest, TheMouseOverItShowsTheHoverStateAndAHand) {
    hover(60, 60);
    EXPECT_EQ(button->currentState(), ButtonState::Hover);
    EXPECT_EQ(input->cursor(), Cursor::Hand);
    validateFrame();
    EXPECT_TRUE(hovered->visible());
    hover(300, 300);
    EXPECT_EQ(button->currentState(), ButtonState::Up);
    EXPECT_EQ(input->cursor(), Cursor::Arrow);
}

TEST_F(ButtonTest, AToggleChangesItsSelectionWithEachPressAndShowsItsSelectedSkin) {
    auto selected = make<Quad>(100.0f, 40.0f, 0x00FF00u);
    button->setDefaultSelectedSkin(selected);
    button->setToggle(true);
    button->addEventListener(control_events::CHANGE, button.get(), [this](Event&) { log.push_back("change"); });
    press(60, 60);
    release(60, 60);
    EXPECT_TRUE(button->isSelected());
    validateFrame();
    EXPECT_TRUE(selected->visible());
    EXPECT_EQ(button->currentSkin(), selected.get());
    // The fixture gave Down a skin of its own, but while the button is selected the selected
    // default outranks it.
    press(60, 60);
    validateFrame();
    EXPECT_EQ(button->currentSkin(), selected.get()) << "no selected skin of its own for down: the default one";
    release(60, 60);
    // The selection flips on release, not on press: each round logs "change" after "up" and before
    // "triggered", so a trigger listener reads the new selection.
    EXPECT_FALSE(button->isSelected());
    EXPECT_EQ(log,
              (std::vector<std::string>{"down", "up", "change", "triggered", "down", "up", "change", "triggered"}));
}

TEST_F(ButtonTest, AGivenSizeStretchesTheSkinAndAnIconWidensTheMeasuredButton) {
    button->setSize(160, 50);
    validateFrame();
    EXPECT_EQ(up->width(), 160);
    EXPECT_EQ(up->height(), 50);

    auto plain = make<Button>();
    plain->setDefaultSkin(make<Quad>(20.0f, 20.0f));
    auto icon = make<Quad>(30.0f, 10.0f);
    plain->setIcon(icon);
    plain->setPaddings(4, 6, 4, 6);
    stage->addChild(plain);
    validateFrame();
    // Across, the icon's 30 plus 6 on either side gives 42, more than the skin's 20. Down, 10 plus
    // 4 and 4 is just 18, so the skin's 20 decides the height.
    EXPECT_EQ(plain->actualWidth(), 42) << "the icon and the paddings need more than the skin";
    EXPECT_EQ(plain->actualHeight(), 20);
    EXPECT_EQ(icon->x(), 6);
    EXPECT_EQ(icon->y(), 5) << "centred down the button";
    // The icon ends at x 36, so this point lies over the skin alone, in the last whole pixel of
    // the 42 by 20 button.
    EXPECT_EQ(plain->hitTest({41, 19}), plain.get()) << "the button stands for its skin and icon";
}

} // namespace
} // namespace tovik::testing
