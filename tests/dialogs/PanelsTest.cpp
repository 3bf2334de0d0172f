/*
 * Exercises the controls that live beside the dialogs: the mobile options panel, the star progress
 * bar and the controller that turns button actions into dialogs or booster purchases. State
 * reaches them through static services and sources, such as DialogServices::setScreenState and
 * StarProgressbar::setModelSource, so each test sets these up and TearDown clears them. User input
 * is imitated by presses or by events raised on the stage, and the effect is read from the display
 * tree, the dialog stack and the tracked events.
 */
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "dialogs/GameDialogs.h"
#include "dialogs/SettingsPanelMobile.h"
#include "field/GameSceneState.h"
#include "field/LevelFile.h"
#include "model/events/GameEvents.h"
#include "model/support/ModelWorld.h"
#include "model/user/UserSettings.h"
#include "platform/core/Json.h"
#include "platform/display/Sprite.h"
#include "shell/dialog/CustomizationController.h"
#include "shell/dialog/DialogBindings.h"
#include "shell/dialog/DialogServices.h"
#include "shell/panels/OptionsController.h"
#include "shell/panels/StarProgressbar.h"
#include "shell/panels/UIActionController.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIButton.h"
#include "ui/view/UIButtonEvent.h"

namespace tovik::testing {
namespace {

using namespace DialogBindings;

/// A dialog that stands in for one this game builds elsewhere.
class StubDialog : public Dialog {};

// Shared setting for the panel, bar and action tests: one player on a default model, and a tracker
// that collects analytics events in order.
class Panels : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        addGameContent();
        registerGameDialogs();
        player = model.addPlayer("player");
        // The reset comes before the tracker is set, so that it clears what was there and not the
        // tracker this fixture needs.
        DialogServices::reset();
        DialogServices::setTracker([this](const DialogAnalytics& event) { tracked.push_back(event); });
    }
    void TearDown() override {
        // The source is static and may hold a lambda over a test's local variables, so it is
        // replaced with an empty one.
        StarProgressbar::setModelSource({});
        DialogServices::reset();
        DialogTest::TearDown();
    }
    /// The mobile options panel built by key and placed as the game controller places it.
    std::shared_ptr<SettingsPanelMobile> placePanel() {
        // Built with init and not open, so the panel gets its layout without becoming an entry in
        // the stack of opened dialogs; its container is then put on the stage by hand.
        auto panel = std::dynamic_pointer_cast<SettingsPanelMobile>(DialogManager::init(SETTINGS_PANEL_MOBILE));
        stage->addChild(std::static_pointer_cast<DisplayObject>(panel->container()->shared_from_this()));
        step(2);
        return panel;
    }
    // False both for a hidden part and for one the layout does not have.
    static bool shown(const SettingsPanelMobile& panel, std::string_view ident) {
        const UIComponent* found = panel.layout().child(ident);
        return found != nullptr && found->visible();
    }

    ModelWorld model;
    Ref<UserData> player;
    std::vector<DialogAnalytics> tracked;
};

TEST_F(Panels, TheSwitchesShowAndFlipTheSettingsForEveryBindingAndTheExitAsksTheLevel) {
    auto first = placePanel();
    // The second panel is never pressed. It is there to show that a change made through one panel
    // reaches the switches of the other.
    auto second = placePanel();
    UIComponent* music = first->layout().child("melodySwitch");
    first->layout().view()->child("optionsMenu")->setVisible(true);
    step(1);
    press(*music);
    EXPECT_TRUE(player->settings().musicMuted());
    for (const auto& panel : {first, second}) {
        UIComponent* own = panel->layout().child("melodySwitch");
        // The names can occur more than once within a switch, so every match has to agree with the
        // setting.
        for (UIComponent* off : own->childrenByName("off")) {
            EXPECT_TRUE(off->visible());
        }
        for (UIComponent* on : own->childrenByName("on")) {
            EXPECT_FALSE(on->visible());
        }
    }
    press(*music);
    EXPECT_FALSE(player->settings().musicMuted());
    ASSERT_EQ(tracked.size(), 2U);
    EXPECT_EQ(tracked[0].name, "musicButtonClick");
    // The value is the state after the press: 0 when the music has just been muted, 1 when it is
    // back on.
    EXPECT_EQ(*tracked[0].value, 0);
    EXPECT_EQ(*tracked[1].value, 1);
    EXPECT_EQ(tracked[1].st2, "Settings");

    int asked = 0;
    auto level = make<Sprite>();
    stage->addChild(level);
    // The panel does not leave the level itself. It raises the close event, and the level, as a
    // child of the stage, hears it and decides.
    level->addEventListener(TopPanelComponentEvent::CLOSE_BUTTON_CLICK, level.get(), [&](Event&) { ++asked; });
    // The exit button belongs to the "scene" state and is hidden on the map.
    DialogServices::setScreenState("scene");
    step(1);
    press(*first->layout().child("exitBtn"));
    EXPECT_EQ(asked, 1);
}

TEST_F(Panels, TheMobilePanelFollowsTheScreenState) {
    auto panel = placePanel();
    EXPECT_FALSE(panel->menuOpen());
    DialogServices::setScreenState("map");
    EXPECT_TRUE(shown(*panel, "fbConnectRoundBtn"));
    EXPECT_FALSE(shown(*panel, "fbInviteTnZBtn"));
    EXPECT_FALSE(shown(*panel, "exitBtn"));
    step(1);
    press(*panel->layout().child("optionsBtn"));
    EXPECT_TRUE(panel->menuOpen());

    // Loading hides the whole panel and closes the menu opened on the map. The menu stays closed
    // when the panel comes back.
    DialogServices::setScreenState("loading");
    EXPECT_FALSE(panel->layout().view()->visible());
    EXPECT_FALSE(panel->menuOpen());
    DialogServices::setScreenState("scene");
    EXPECT_TRUE(panel->layout().view()->visible());
    EXPECT_FALSE(panel->menuOpen());
    EXPECT_TRUE(shown(*panel, "exitBtn"));
    EXPECT_FALSE(shown(*panel, "fbConnectRoundBtn"));
    EXPECT_FALSE(shown(*panel, "fbConnect"));
    // It never joins the stack.
    EXPECT_TRUE(DialogManager::opened().empty());

    // Not synchronised: the social action connects, and says so to analytics.
    bool synchronising = false;
    // The third function starts the connection: it sets the local flag, which the second one then
    // reports, and returns true.
    DialogServices::setSocial(
        {[] { return false; }, [&] { return synchronising; }, [&] { return synchronising = true; }});
    CustomizationController::registerClass<StubDialog>(FACEBOOK_CONNECT_LOADING_DIALOG);
    DialogServices::setScreenState("map");
    step(1);
    press(*panel->layout().child("fbConnectRoundBtn"));
    EXPECT_EQ(DialogManager::openedKeys(), std::vector<std::string>{FACEBOOK_CONNECT_LOADING_DIALOG});
    // The connect button is off while synchronising, so it cannot be pressed twice; a failure puts
    // the info dialog on top.
    DialogServices::syncStarted();
    EXPECT_FALSE(static_cast<UIButton*>(panel->layout().child("fbConnectRoundBtn"))->isEnabled());
    DialogServices::syncFailed(true);
    EXPECT_EQ(DialogManager::opened().back()->dialogKey(), INFO_ICON_DIALOG);
}

TEST_F(Panels, TheStarBarPlacesItsMarksByThresholdAndFillsByPoints) {
    LevelFile level;
    // Marks are placed in proportion to the highest threshold, measured down from the top of a 500
    // unit line: 500 - 500 * 5000 / 60000 is about 458.3 for the first, and the last sits at 0.
    level.stars = {{0, 5000}, {1, 40000}, {2, 60000}};
    std::shared_ptr<GameSceneState> state;
    auto bar = make<StarProgressbar>(json::parse(R"({"properties": {"lineSize": 0}})").value());
    stage->addChild(bar);
    // The lambda refers to the variable and not to its present value, so it yields null until the
    // state is made and later follows the second level's state as well.
    StarProgressbar::setModelSource([&] { return state.get(); });
    // The state's events are passed on to the bar, which is how it learns of new points.
    state = make<GameSceneState>(level, [&](const std::string& type) { bar->dispatchEventWith(type); });
    state->setPoints(0);
    ASSERT_EQ(bar->lineSize(), 500);
    ASSERT_EQ(bar->marks().size(), 3U);
    EXPECT_NEAR(bar->marks()[0]->y(), 500 - 41.667, 0.01);
    EXPECT_NEAR(bar->marks()[1]->y(), 500 - 333.333, 0.01);
    EXPECT_NEAR(bar->marks()[2]->y(), 0, 0.01);

    state->setPoints(30000);
    // The fill moves over several frames, so they are run before it is read: 30000 of 60000 points
    // is half the line, 250.
    step(12);
    EXPECT_NEAR(bar->fill(), 250, 0.01);
    state->setPoints(60000);
    step(12);
    // Landing exactly on the top threshold lights two marks only; the third follows at 90000.
    EXPECT_EQ(bar->marks()[0]->isActive() + bar->marks()[1]->isActive() + bar->marks()[2]->isActive(), 2);
    const std::size_t sounds_before = sounds->played.size();
    state->setPoints(90000);
    step(12);
    // The fill is not capped at the line's length: 90000 / 60000 * 500 = 750.
    EXPECT_NEAR(bar->fill(), 750, 0.01);
    EXPECT_TRUE(bar->marks()[2]->isActive());
    // Only the newly lit third star sounds; the two already lit stay quiet.
    EXPECT_EQ(sounds->played.size(), sounds_before + 1);
    EXPECT_EQ(sounds->played.back(), "StarObtain_3");

    // The next level resets at once and places its own marks.
    level.stars = {{0, 4000}, {1, 10000}, {2, 20000}};
    state = make<GameSceneState>(level, [&](const std::string& type) { bar->dispatchEventWith(type); });
    EXPECT_EQ(bar->fill(), 0);
    EXPECT_FALSE(bar->marks()[2]->isActive());
    // The new top threshold of 20000 sets the scale: 500 - 500 * 4000 / 20000 = 400.
    state->setPoints(0);
    EXPECT_NEAR(bar->marks()[0]->y(), 400, 0.01);
    EXPECT_NEAR(bar->marks()[1]->y(), 250, 0.01);
    EXPECT_NEAR(bar->marks()[2]->y(), 0, 0.01);

    auto turned = make<StarProgressbar>(json::parse(R"({"properties": {"orientation": "horizontal"}})").value());
    // A horizontal bar is the upright one turned by a quarter, pi / 2 in radians.
    EXPECT_NEAR(turned->turn(), 1.5707963267948966, 1e-12);
}

TEST_F(Panels, StageWideActionsOpenAtOnceAndNameTheirBooster) {
    // A booster may be given by name or by ident, and a doubled prefix still resolves. Unknown
    // idents, other perks and other actions give an empty string, meaning no booster.
    const std::vector<std::pair<std::string, std::string>> boosters = {
        {"usePerk:crab", "crab"}, {"usePerk:13", "crab"}, {"usePerk:11", "penguin"}, {"usePerk:toad", "toad"},
        {"usePerk:14", ""},       {"usePerk:turns", ""},  {"open:mail", ""},         {"usePerk:usePerk:12", "toad"}};
    for (const auto& [action, type] : boosters) {
        EXPECT_EQ(UIActionController::boosterOf(action), type) << action;
    }
    std::vector<std::string> bought;
    DialogServices::setBoosterBuyer([&](const std::string& type) { bought.push_back(type); });
    CustomizationController::registerClass<StubDialog>(MAILBOX_DIALOG);
    auto actions = make<UIActionController>(*stage);
    // A dialog is already open, so the check below shows that the mailbox opens over it at once
    // and does not wait for it to close.
    DialogManager::open(MESSAGE_DIALOG, false, {std::string("Below")});
    // Raised as a layout button raises it, from anywhere below the stage.
    auto button = make<Sprite>();
    stage->addChild(button);
    // The text after "open:mail:" is ignored, "usePerk:13" reaches the buyer as "crab", and
    // "open:bank" adds nothing to the stack.
    for (const char* action : {"open:mail:anything", "usePerk:13", "open:bank"}) {
        UIButtonEvent press(UIButtonEvent::UI_BUTTON_PRESSED, true, action);
        button->dispatchEvent(press);
    }
    EXPECT_EQ(DialogManager::openedKeys(), (std::vector<std::string>{MESSAGE_DIALOG, MAILBOX_DIALOG}));
    EXPECT_EQ(bought, std::vector<std::string>{"crab"});
    actions->dispose();
}

} // namespace
} // namespace tovik::testing
