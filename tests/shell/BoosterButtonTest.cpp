/*
 * Builds a bar with two booster buttons from a JSON layout and checks which of their icons and
 * state views are visible. The fixture sets up the shared UI managers, creates the bar through the
 * factory and runs the validation queue by hand, so the buttons are complete before a test looks
 * at them. The tests then change a button's state and count its visible children by name, because
 * every look of a button holds its own copy of each icon and state view.
 */
#include <gtest/gtest.h>

#include "platform/controls/ValidationQueue.h"
#include "platform/core/Json.h"
#include "platform/display/Stage.h"
#include "platform/motion/AnimationClock.h"
#include "shell/frame/BoosterButton.h"
#include "ui/controller/UIController.h"
#include "ui/managers/UIManager.h"
#include "ui/managers/UIVariablesManager.h"
#include "ui/neighbours/LayoutElementTypes.h"
#include "ui/view/UIFactory.h"
#include "ui/view/UIStateButton.h"

namespace tovik::testing {
namespace {

// One look with the three boosters' icons and the three state views, as the game's layouts give it.
constexpr const char* kLayouts = R"({"PROTOTYPE": {"ident": "layout", "properties": {}}, "OVERRIDERS": [
  {"ident": "look", "properties": {"size": {"width": 100, "height": 100}, "arrange": "anchor"}, "content": [
    {"ident": "perkIcon11", "target_ident": "layout"}, {"ident": "perkIcon12", "target_ident": "layout"},
    {"ident": "perkIcon13", "target_ident": "layout"},
    {"ident": "avaliable", "target_ident": "layout"}, {"ident": "notenough", "target_ident": "layout"},
    {"ident": "locked", "target_ident": "layout"}]},
  {"ident": "bar", "properties": {"size": {"width": 400, "height": 200}, "arrange": "anchor"}, "content": [
    {"ident": "perkButtonPenguin", "target_ident": "perkButton", "properties": {"perkId": "11", "action": "usePerk:11",
     "size": {"width": 100, "height": 100}, "icons": {"up": {"target_ident": "layout^look"},
     "disabled": {"target_ident": "layout^look"}}}},
    {"ident": "perkButtonCrab", "target_ident": "perkButton", "properties": {"perkId": 13, "action": "usePerk:13",
     "size": {"width": 100, "height": 100}, "icons": {"up": {"target_ident": "layout^look"}}}}]}]})";

class BoosterButtons : public ::testing::Test {
protected:
    BoosterButtons() {
        // The managers are shared by the whole process, so they are emptied before use as well as
        // after it; a prototype or variable from an earlier test could otherwise reach this
        // layout.
        UIManager::inst().reset();
        UIVariablesManager::current().reset();
        UIController::inst().setStage(stage);
        UIController::inst().resize();
        NeighbourViewTypes views;
        // Supplies the concrete class for the layout's booster buttons. It has to be registered
        // before the bar is created, and the cast in button() depends on it.
        views.boosterButton = [](const Value& description) { return make<BoosterButton>(description); };
        registerLayoutElementTypes(views);
        UIManager::inst().addPrototype(json::parse(kLayouts).value());
        UIManager::inst().init(nullptr, nullptr, nullptr);
        bar = UIFactory::inst().createViewElement("layout^bar");
        stage->addChild(bar);
        // No frame loop runs in these tests, so work that the new elements have queued is carried
        // out here.
        ValidationQueue::shared().validate();
    }
    ~BoosterButtons() override {
        // Disposal comes first and the queue runs once more after it, so that work still queued is
        // done while the managers hold their contents. The clock is cleared too, as its animations
        // would otherwise live on into the next test.
        stage->dispose();
        ValidationQueue::shared().validate();
        AnimationClock::shared().clear();
        UIManager::inst().reset();
        UIVariablesManager::current().reset();
    }

    [[nodiscard]] BoosterButton& button(const char* ident) const {
        auto* found = dynamic_cast<BoosterButton*>(bar->child(ident));
        EXPECT_NE(found, nullptr) << ident;
        return *found;
    }
    // Counts visible copies, not mere existence: the penguin has an up and a disabled look and can
    // reach 2, while the crab has only an up look and can reach 1.
    [[nodiscard]] static int shown(const BoosterButton& button, const char* ident) {
        int count = 0;
        for (const UIComponent* view : button.childrenByName(ident)) {
            count += view->visible() ? 1 : 0;
        }
        return count;
    }

    std::shared_ptr<Stage> stage = make<Stage>(1024, 768);
    std::shared_ptr<UIComponent> bar;
};

TEST_F(BoosterButtons, KeepOnlyTheirOwnIconAndStartAvailable) {
    const BoosterButton& penguin = button("perkButtonPenguin");
    EXPECT_EQ(penguin.boosterId(), "11");
    EXPECT_EQ(button("perkButtonCrab").boosterId(), "13") << "a number in the layout is an ident too";
    // Both looks of the penguin (up and disabled) keep the penguin's icon and lose the other two.
    EXPECT_EQ(penguin.childrenByName("perkIcon11").size(), 2U);
    EXPECT_EQ(shown(penguin, "perkIcon11"), 2);
    EXPECT_EQ(shown(penguin, "perkIcon12"), 0);
    EXPECT_EQ(shown(penguin, "perkIcon13"), 0);
    EXPECT_EQ(shown(button("perkButtonCrab"), "perkIcon13"), 1);
    // No state has been set at this point, so this is the state a button gives itself. Both looks
    // show its view, including the disabled look that is not in use.
    EXPECT_EQ(penguin.state(), BoosterButton::AVALIABLE);
    EXPECT_EQ(shown(penguin, "avaliable"), 2);
    EXPECT_EQ(shown(penguin, "locked"), 0);
    EXPECT_TRUE(penguin.isEnabled());
}

TEST_F(BoosterButtons, ALockedButtonShowsItsLockAndIsDisabledUntilFreedAgain) {
    BoosterButton& penguin = button("perkButtonPenguin");
    struct Case {
        const char* state;
        bool enabled;
    };
    // The locked case comes first, so the two that follow also prove that leaving it enables the
    // button again. A button in the not-enough state stays enabled and can still be pressed.
    for (const Case& c : {Case{BoosterButton::LOCKED, false}, Case{BoosterButton::NOT_ENOUGH, true},
                          Case{BoosterButton::AVALIABLE, true}}) {
        SCOPED_TRACE(c.state);
        penguin.setState(c.state);
        EXPECT_EQ(penguin.isEnabled(), c.enabled);
        // Checks all three views after every change, which catches a view of the previous state
        // that was left visible next to the new one.
        for (const char* state : {BoosterButton::AVALIABLE, BoosterButton::NOT_ENOUGH, BoosterButton::LOCKED}) {
            // The states are plain character pointers, and comparing two of them directly would
            // compare addresses; the std::string on the left makes it a comparison of the text.
            EXPECT_EQ(shown(penguin, state), std::string(state) == c.state ? 2 : 0) << state;
        }
    }
    EXPECT_TRUE(button("perkButtonCrab").isEnabled()) << "each button has its own state";
}

} // namespace
} // namespace tovik::testing
