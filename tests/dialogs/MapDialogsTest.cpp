/*
 * Opens the windows shown before and after a level on a small model world and reads their fields,
 * pictures and buttons back. The start window gets a level, the end window an EndLevelInfo
 * describing a loss or a win, and each test changes the model or that info before opening, then
 * steps two frames before it looks. Dialogs live in the global DialogManager, so they are
 * dismissed after each test and, where a loop opens several, within each round.
 */
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "dialogs/EndLevelDialog.h"
#include "dialogs/MapDialogs.h"
#include "dialogs/StartLevelDialog.h"
#include "model/levels/UserLevelCollection.h"
#include "model/levels/UserLevelData.h"
#include "model/settings/ApplicationProperties.h"
#include "model/support/ModelWorld.h"
#include "model/user/MoneyData.h"
#include "platform/core/Json.h"
#include "shell/dialog/DialogBindings.h"
#include "shell/dialog/DialogManager.h"
#include "shell/frame/BoosterButton.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIComponent.h"
#include "ui/view/UITextField.h"

namespace tovik::testing {
namespace {

using namespace DialogBindings;

class MapDialogs : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        asPhoneBuild();
        addGameContent();
        registerMapDialogs();
        player = model.addPlayer("player", Value::object({{"lives", 5}}));
    }
    void TearDown() override {
        DialogManager::dismissAll();
        DialogTest::TearDown();
    }
    [[nodiscard]] UserLevelData* level(const char* ident) const { return player->levels().getLevelByIdent(ident); }
    // Casts to a reference, so a dialog without a layout throws std::bad_cast here instead of
    // giving null.
    [[nodiscard]] static LayoutController& layoutOf(const std::shared_ptr<Dialog>& dialog) {
        return dynamic_cast<LayoutDialog&>(*dialog).layout();
    }
    [[nodiscard]] static std::string textOf(const std::shared_ptr<Dialog>& dialog, std::string_view ident) {
        auto* field = dynamic_cast<UITextField*>(layoutOf(dialog).child(ident));
        return field != nullptr ? field->text().value_or("") : "<none>";
    }
    // False for a missing element as well as for a hidden one: a positive check proves that the
    // element exists, a negative one does not.
    [[nodiscard]] static bool shows(const std::shared_ptr<Dialog>& dialog, std::string_view ident) {
        UIComponent* element = layoutOf(dialog).child(ident);
        return element != nullptr && element->visible();
    }
    // Takes the info by value and moves it into the shared object the dialog receives, so the
    // caller's copy stays unchanged.
    std::shared_ptr<Dialog> end(EndLevelInfo info) {
        auto dialog = DialogManager::open(END_LEVEL_DIALOG, false, {std::make_shared<EndLevelInfo>(std::move(info))});
        step(2);
        return dialog;
    }

    ModelWorld model;
    Ref<UserData> player;
};

TEST_F(MapDialogs, TheStartWindowShowsTheLevelsNameAndItsBestStars) {
    // The pass is written before opening, and its 2 stars are what the window shows: the first two
    // lit, the third not.
    level("2")->writePass(300, 2);
    auto dialog = DialogManager::open(START_LEVEL_DIALOG, false, {level("2")});
    step(2);
    EXPECT_EQ(textOf(dialog, "headerTextfield"), "Round the Corner");
    EXPECT_TRUE(shows(dialog, "star1"));
    EXPECT_TRUE(shows(dialog, "star2"));
    EXPECT_FALSE(shows(dialog, "star3"));
    // A start window cannot exist without a level; the constructor itself refuses null.
    EXPECT_THROW((void)StartLevelDialog(nullptr), std::invalid_argument);
}

TEST_F(MapDialogs, TheStartWindowLocksTheBoostersThatUnlockLaterButNeverTheToad) {
    // Lock levels are set around the level shown, which is 2. Booster 11 unlocks at 2 and is open
    // because the bound is inclusive, 13 unlocks at 3 and is locked, and 12, the toad, stays open
    // although its lock level is 30.
    model.world->readConfiguration(
        Value::object({{"booster_prototypes",
                        json::parse(R"([{"ident": "11", "lockLevelIdent": "2"}, {"ident": "12", "lockLevelIdent": "30"},
                          {"ident": "13", "lockLevelIdent": "3"}])")
                            .value()}}));
    level("1")->writePass(300, 1);
    auto dialog = DialogManager::open(START_LEVEL_DIALOG, false, {level("2")});
    step(2);
    const auto state = [&](const char* ident) {
        auto* button = dynamic_cast<BoosterButton*>(layoutOf(dialog).child(ident));
        return button != nullptr ? button->state() : std::string("<none>");
    };
    EXPECT_EQ(state("perk11"), BoosterButton::AVALIABLE) << "unlocked on the level shown";
    EXPECT_EQ(state("perk12"), BoosterButton::AVALIABLE);
    EXPECT_EQ(state("perk13"), BoosterButton::LOCKED);
    // The locked state alone is not enough; the button must refuse presses as well.
    EXPECT_FALSE(dynamic_cast<BoosterButton&>(*layoutOf(dialog).child("perk13")).isEnabled());
}

TEST_F(MapDialogs, EachLossShowsItsReasonAndGivingUpIsToldOnceWithOneRunOfTheClosingSteps) {
    struct Case {
        const char* reason;
        const char* picture;
        const char* text;
    };
    const Case cases[] = {
        {"bad_no_bubbles", "imgBubbles", "You ran out of bubbles."},
        {"bad_bubble_frag", "imgVioletFlower", "A bubble landed next to the violet flower."},
        {"bad_bubble_timeout", "imgPinkFlower", "The pink flower ran out of time."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        EndLevelInfo info(c.reason);
        info.level = level("1");
        info.cost = std::make_shared<MoneyData>(MoneyData::TYPE_DIAMONDS, 12);
        auto dialog = end(info);
        EXPECT_EQ(textOf(dialog, "endLevelHeaderTf"), "Sunny Street failed");
        EXPECT_EQ(textOf(dialog, "endLevelExplanationTF"), c.text);
        EXPECT_EQ(textOf(dialog, "cost"), "12");
        for (const char* picture : {"imgBubbles", "imgVioletFlower", "imgPinkFlower"}) {
            // Checks all three pictures against the one expected, so a second picture left visible
            // fails the case.
            EXPECT_EQ(shows(dialog, picture), std::string_view(picture) == c.picture) << picture;
        }
        // The bubbles text belongs to the loss by running out; the two flower losses must hide it.
        EXPECT_EQ(shows(dialog, "tfBubbles"), std::string_view(c.reason) == "bad_no_bubbles");
        EXPECT_FALSE(shows(dialog, "btnShare")) << "a lost level has nothing to share";

        // The opener closes the window when told; the window's own close after it does nothing more.
        int gaveUp = 0;
        // The listener closes the dialog from within its own event, so close() is reached twice
        // for one press. It captures the dialog by reference, as a copied shared pointer would let
        // the dialog's listener keep the dialog alive.
        dialog->addEventListener(EndLevelDialog::GIVE_UP, dialog.get(), [&](Event&) {
            ++gaveUp;
            dialog->close();
        });
        // The counter is global and grows with each case, so it is compared with its value just
        // before the press. A rise of exactly one shows that the closing steps ran once despite
        // the two closes.
        const int counted = ApplicationProperties::LEVEL_START_CURRENT;
        ASSERT_NE(layoutOf(dialog).child("btnClose"), nullptr);
        press(*layoutOf(dialog).child("btnClose"));
        step(2);
        EXPECT_EQ(gaveUp, 1);
        EXPECT_EQ(ApplicationProperties::LEVEL_START_CURRENT, counted + 1);
        EXPECT_TRUE(DialogManager::opened().empty());
    }
}

TEST_F(MapDialogs, AWinShowsANewBestOnlyAboveTheEarlierBestAndTheLastLevelsButtonCloses) {
    struct Case {
        int prevScore;
        int score;
        bool best;
        const char* text;
    };
    // The comparison is strict: 100 against an earlier 100 is no new best, 150 is, and a first
    // score of 40 beats the initial 0.
    const Case cases[] = {
        {0, 40, true, "New best: 40!"},
        {100, 100, false, "Your score: 100"},
        {100, 90, false, "Your score: 90"},
        {100, 150, true, "New best: 150!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        EndLevelInfo info("good");
        info.level = level("1");
        info.prevScore = c.prevScore;
        info.score = c.score;
        info.stars = 2;
        auto dialog = end(info);
        EXPECT_EQ(shows(dialog, "scoreBackwardBest"), c.best);
        // The two backgrounds exclude each other, so exactly one must be visible in each case.
        EXPECT_EQ(shows(dialog, "scoreBackward"), !c.best);
        EXPECT_EQ(textOf(dialog, "scoreTf"), c.text);
        EXPECT_EQ(textOf(dialog, "endLevelHeaderTf"), "Sunny Street complete!");
        EXPECT_TRUE(shows(dialog, "imgStar2"));
        EXPECT_FALSE(shows(dialog, "imgStar3"));
        // The window would otherwise still be open when the next case opens its own.
        DialogManager::dismissAll();
    }
    UserLevelData* last = level("20");
    ASSERT_NE(last, nullptr);
    // Pins down that 20 really ends the list. If levels were added after it, this would fail here
    // and not at the button text, which reads "Close" because there is no next level to continue
    // to.
    ASSERT_EQ(last->next(), nullptr);
    EndLevelInfo info("good");
    info.level = last;
    auto dialog = end(info);
    EXPECT_EQ(textOf(dialog, "continueTf"), "Close");
}

} // namespace
} // namespace tovik::testing
