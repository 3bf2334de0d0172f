/*
 * Tests buttons from the touch to the callback. Pointer input at stage coordinates changes a
 * button's state, which swaps its views and plays sounds; a completed press raises an event that
 * bubbles through the parents to the stage. LayoutController listens on its view and calls the
 * callbacks for the action, then those for the button's ident. Positions come from the layout, so
 * most tests validate() before they touch anything, and the fixture's sounds and translations
 * stand in for the real services.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/core/Loose.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIButton.h"
#include "ui/view/UIButtonEvent.h"
#include "ui/view/UIFactory.h"
#include "ui/view/UITextField.h"

namespace tovik::testing {
namespace {

// Keys such as "button^play" name the prototype and then the overrider. In "panel" the play button
// covers 0 to 100 by 0 to 50, so a tap at 50, 25 hits its middle; the close button covers 560 to
// 600, so 580, 20 hits that one. "label" occurs twice, first inside "group", and "noisy" has
// sounds but no icons.
constexpr const char* layouts = R"([
 {"PROTOTYPE": {"ident": "layout"}, "OVERRIDERS": [
   {"ident": "face", "properties": {"size": {"width": 10, "height": 10}}},
   {"ident": "panel", "properties": {"size": {"width": 600, "height": 400}, "arrange": "anchor"}, "content": [
      {"target_ident": "button^play", "ident": "btnPlay", "properties": {"align": "L,T"}},
      {"target_ident": "button^close", "ident": "btnClose", "properties": {"align": "R,T"}},
      {"target_ident": "layout", "ident": "group", "content": [
         {"target_ident": "textfield", "ident": "label"}]},
      {"target_ident": "textfield", "ident": "label"}]}]},
 {"PROTOTYPE": {"ident": "button", "properties": {"size": {"width": 100, "height": 50}}}, "OVERRIDERS": [
   {"ident": "play", "properties": {"action": "level:play", "text": "Play",
      "icons": {"up": {"target_ident": "face", "ident": "up"}, "down": {"target_ident": "face", "ident": "down"}},
      "sounds": {"up": "button_up", "over": "button_over", "down": "button_click", "disabled": "button_off"}},
    "content": [{"target_ident": "textfield", "ident": "TF_LABEL"}]},
   {"ident": "close", "properties": {"action": "close:root", "size": {"width": 40, "height": 40}}},
   {"ident": "noisy", "properties": {"sounds": {"down": "button_click"}}}]},
 {"PROTOTYPE": {"ident": "textfield", "properties": {"text": "default", "size": {"width": 100, "height": 30}}}}
])";

class Buttons : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        addDocuments(layouts);
    }
    // Gives null when the key builds something other than a button.
    std::shared_ptr<UIButton> button(const char* key) {
        return std::dynamic_pointer_cast<UIButton>(UIFactory::inst().createViewElement(key));
    }
};

TEST_F(Buttons, StateViewsFollowTheTouchAreaAndPlayTheirSounds) {
    auto play = button("button^play");
    ASSERT_TRUE(play);
    stage->addChild(play);
    validate();
    UIComponent* up = play->stateView(UIButtonState::Idle);
    UIComponent* down = play->stateView(UIButtonState::Pressed);
    ASSERT_NE(up, down);
    EXPECT_EQ(play->stateView(UIButtonState::Hovered), up) << "a state without its own view shares the up view";
    EXPECT_TRUE(up->visible());
    EXPECT_FALSE(down->visible());
    // The icons are the visible face here, so the touch area is fully transparent yet still takes
    // the pointer.
    EXPECT_EQ(play->touchArea()->alpha(), 0);
    EXPECT_EQ(play->child("TF_LABEL") != nullptr, true);
    // The button's own "text" replaces the "default" that the text field's prototype sets.
    EXPECT_EQ(static_cast<UITextField*>(play->child("TF_LABEL"))->text(), "Play");

    // A finger: pressed, then released over the button.
    input->pointer(PointerAction::Press, 1, {50, 25});
    EXPECT_TRUE(down->visible());
    EXPECT_FALSE(up->visible());
    input->pointer(PointerAction::Release, 1, {50, 25});
    EXPECT_TRUE(up->visible());
    play->setIsEnabled(false);
    EXPECT_TRUE(up->visible()) << "the disabled state shares the up view";
    play->setIsEnabled(true);
    input->pointer(PointerAction::Hover, 0, {50, 25});
    EXPECT_TRUE(up->visible());
    // One sound for each change of state: press, release, disable, enable, hover. Enabling returns
    // to the idle state and so plays "button_up" again, while the first display plays nothing.
    EXPECT_EQ(sounds->played,
              (std::vector<std::string>{"button_click", "button_up", "button_off", "button_up", "button_over"}));
}

TEST_F(Buttons, APressBubblesWithItsActionAndIdentToTheStage) {
    auto panel = UIFactory::inst().createViewElement("panel");
    stage->addChild(panel);
    validate();
    std::vector<std::string> heard;
    auto* play = static_cast<UIButton*>(panel->child("btnPlay"));
    // The name is captured by value because the parameter is gone once listen returns; the list is
    // captured by reference and outlives the taps.
    const auto listen = [&](EventDispatcher& at, const char* who) {
        at.addEventListener(UIButtonEvent::UI_BUTTON_PRESSED, stage.get(), [&heard, who](Event& event) {
            const auto& press = static_cast<const UIButtonEvent&>(event);
            heard.push_back(std::string(who) + " " + loose::toText(press.data()) + " " + press.name().value_or("-"));
        });
    };
    listen(*play, "button");
    listen(*panel, "panel");
    listen(*stage, "stage");
    tap(50, 25);
    // The order is that of bubbling: the button first, then the panel, then the stage, with the
    // same action and name at each step.
    EXPECT_EQ(heard, (std::vector<std::string>{"button level:play btnPlay", "panel level:play btnPlay",
                                               "stage level:play btnPlay"}));
    heard.clear();
    // Press and release are sent apart, with a move between them, so that the touch begins on the
    // button and ends outside it.
    input->pointer(PointerAction::Press, 1, {50, 25});
    input->pointer(PointerAction::Move, 1, {300, 300});
    input->pointer(PointerAction::Release, 1, {300, 300});
    EXPECT_TRUE(heard.empty()) << "a touch that ends off the button is no press";
    play->setIsEnabled(false);
    tap(50, 25);
    EXPECT_TRUE(heard.empty()) << "a disabled button raises nothing";
}

TEST_F(Buttons, AButtonBuiltByKeyHasNoNameAndOneWithoutIconsShowsItsOwnFace) {
    auto close = button("button^close");
    stage->addChild(close);
    validate();
    // Starts with a value, so an empty name afterwards must come from the event.
    std::optional<std::string> name = "unset";
    std::string action;
    close->addEventListener(UIButtonEvent::UI_BUTTON_PRESSED, stage.get(), [&](Event& event) {
        name = static_cast<const UIButtonEvent&>(event).name();
        action = loose::toText(event.data());
    });
    tap(20, 20);
    EXPECT_EQ(action, "close:root");
    EXPECT_EQ(name, std::nullopt);
    // Without icons the touch area is itself the face and stays opaque.
    EXPECT_EQ(close->touchArea()->alpha(), 1);
    auto noisy = button("button^noisy");
    stage->addChild(noisy);
    // The new button lies over the first at the same corner and is the one tapped. Its
    // "button_click" must not be heard.
    tap(20, 20);
    EXPECT_TRUE(std::find(sounds->played.begin(), sounds->played.end(), "button_click") == sounds->played.end())
        << "sounds without icons are not read";
}

TEST_F(Buttons, TheTouchAreaIsLargerOnPhones) {
    // The factor is static. It is set before the button is built and sized, and put back before
    // the checks, so a failed assertion cannot leave it to later tests.
    UIButton::MOBILE_TOUCH_ZONE_MULTY = 1.5f;
    auto play = button("button^play");
    play->setWidth(100);
    UIButton::MOBILE_TOUCH_ZONE_MULTY = 1;
    EXPECT_FLOAT_EQ(play->touchArea()->width(), 150);
    EXPECT_FLOAT_EQ(play->stateView(UIButtonState::Idle)->width(), 100);
    ASSERT_TRUE(play->touchArea()->layoutData());
    // The extra 50 units are shared by both sides, 25 each, because the area stays centred on the
    // button.
    EXPECT_EQ(play->touchArea()->layoutData()->horizontalCenter, 0.0f);
}

TEST_F(Buttons, TheLayoutControllerCallsByActionThenByIdent) {
    auto controller = make<LayoutController>();
    controller->initByKey("panel");
    stage->addChild(controller->view());
    validate();
    std::vector<std::string> calls;
    controller->addActionListener(
        "level:play", [&] { calls.push_back("play"); }, "play");
    // Same action and same name as the listener before: the first one stays and this one is not
    // called. The name, not the callback, tells listeners apart.
    controller->addActionListener(
        "level:play", [&] { calls.push_back("play again"); }, "play");
    controller->addActionListener(
        "level:play", [&] { calls.push_back("second"); }, "second");
    controller->addActionToButton("btnPlay", [&] { calls.push_back("ident"); });
    controller->addActionListener("close:root", [&] { calls.push_back("close"); });
    int reachedStage = 0;
    stage->addEventListener(UIButtonEvent::UI_BUTTON_PRESSED, stage.get(), [&](Event&) { ++reachedStage; });
    tap(50, 25);
    // Listeners of the action run in the order they were added. The one tied to the ident comes
    // last.
    EXPECT_EQ(calls, (std::vector<std::string>{"play", "second", "ident"}));
    tap(580, 20);
    EXPECT_EQ(calls.back(), "close");
    // Two taps, two events: the controller does not stop the event from bubbling on.
    EXPECT_EQ(reachedStage, 2);

    calls.clear();
    // Destroys the controller in the middle of a dispatch. Listeners of the same action that come
    // later still run, so the dispatch must not depend on state that destroy clears; the ident
    // step is skipped.
    controller->addActionListener(
        "level:play", [&] { controller->destroy(false); }, "destroy");
    controller->addActionListener(
        "level:play", [&] { calls.push_back("after"); }, "after");
    tap(50, 25);
    EXPECT_EQ(calls, (std::vector<std::string>{"play", "second", "after"})) << "ident callbacks do not run";
    calls.clear();
    // The view stays on the stage because destroy(false) keeps it, but the controller no longer
    // answers.
    tap(50, 25);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(reachedStage, 4) << "the kept view's presses still reach the stage";
    EXPECT_THROW(make<LayoutController>()->initByKey("button^close:nothing"), std::exception);
}

TEST_F(Buttons, TheLayoutControllerSetsTextsAndStates) {
    auto controller = make<LayoutController>();
    controller->initByKey("panel");
    // The table is keyed by group and name joined with "::", and {0} takes the first argument,
    // here 7.
    translations->texts["dialogs::title"] = "Level {0}";
    // Without the last flag one field is set, the first in depth-first order: the label inside
    // "group". The panel's own label keeps "default".
    controller->setLabelTranslation("label", "dialogs", "title", {Value(7)});
    auto fields = controller->view()->childrenByName("label");
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(static_cast<UITextField*>(fields[0])->text(), "Level 7");
    EXPECT_EQ(static_cast<UITextField*>(fields[1])->text(), "default");
    // With true, each field of that name gets the text.
    controller->setLabelText("label", "all", true);
    EXPECT_EQ(static_cast<UITextField*>(fields[1])->text(), "all");
    controller->setButtonEnabled("btnPlay", false);
    EXPECT_FALSE(static_cast<UIButton*>(controller->child("btnPlay"))->isEnabled());
    controller->setChildVisible("group", false);
    EXPECT_FALSE(controller->child("group")->visible());
    // A name that is missing and a child that is no button are both passed over; an exception from
    // either call would fail the test.
    controller->setLabelText("nothing", "x");
    controller->setButtonEnabled("label", false);
}

} // namespace
} // namespace tovik::testing
