/*
 * Opens the dialogs met during a level through DialogManager, presses their buttons and checks
 * which callbacks run and which dialogs are left open. The dialogs take their texts, prices and
 * callbacks as an argument list, and the callbacks write into local vectors that the tests compare
 * afterwards. Time moves only when a test steps frames, so countdowns and queue waits are exact. A
 * purchase the player cannot afford goes to a stub registered under the bank's key. Bank counter,
 * services and timer length are global, so the fixture sets them again for each test.
 */
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "assets/anim/AnimClip.h"
#include "assets/anim/AnimManager.h"
#include "dialogs/BuyBoosterDialog.h"
#include "dialogs/BuyBubblesDialog.h"
#include "dialogs/GameDialogs.h"
#include "dialogs/MessageDialog.h"
#include "dialogs/PreloaderDialog.h"
#include "dialogs/ReviveFlowerDialog.h"
#include "dialogs/TutorialDialog.h"
#include "dialogs/TutorialDialogConstants.h"
#include "model/boosters/BoosterPrototype.h"
#include "model/settings/ConfigBubbles.h"
#include "model/support/ModelWorld.h"
#include "model/user/MoneyData.h"
#include "platform/io/Bytes.h"
#include "shell/dialog/CustomizationController.h"
#include "shell/dialog/DialogBindings.h"
#include "shell/dialog/DialogServices.h"
#include "shell/dialog/PreloaderDialogInterface.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UITextField.h"

#include <fstream>

namespace tovik::testing {
namespace {

using namespace DialogBindings;
using Answer = std::function<void()>;

/// Stands in for the bank: a bare dialog that only counts its openings.
class StubBank : public Dialog {
public:
    // Static, so it outlives a test and SetUp has to zero it. It rises on construction: a bank
    // that was created but not shown would count as well.
    static inline int opened = 0;
    StubBank() { ++opened; }
};

std::shared_ptr<MoneyData> diamonds(int value) {
    return std::make_shared<MoneyData>(MoneyData::TYPE_DIAMONDS, value);
}

class LevelDialogs : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        addGameContent();
        registerGameDialogs();
        // The offers reach the bank by its dialog key, so registering the stub under that key is
        // enough to intercept them.
        CustomizationController::registerClass<StubBank>(BANK_DIALOG);
        StubBank::opened = 0;
        player = model.addPlayer("player", Value::object({{"cash", 20}}));
        DialogServices::reset();
        // The lambda captures the fixture, so the services must not keep it past the test;
        // TearDown resets them before the base fixture is taken down.
        DialogServices::setTracker([this](const DialogAnalytics& event) { tracked.push_back(event); });
        // The revive offer starts its countdown from this setting, which is why its stopwatch
        // first reads 00:15.
        ConfigBubbles::gameOverDialogTimer().setValue(15);
    }
    void TearDown() override {
        DialogServices::reset();
        DialogTest::TearDown();
    }
    void setCash(int value) { player->readExternal(Value::object({{"cash", value}})); }
    [[nodiscard]] std::string textOf(const std::shared_ptr<Dialog>& dialog, std::string_view ident) const {
        auto* layout = dynamic_cast<LayoutDialog*>(dialog.get());
        auto* field = dynamic_cast<UITextField*>(layout->layout().child(ident));
        return field != nullptr ? field->text().value_or("") : "<none>";
    }
    // Steps two frames before pressing, and those frames count in any timing a test checks. The
    // assertion leaves just this helper when the button is missing; the calling test carries on.
    void pressIn(const std::shared_ptr<Dialog>& dialog, std::string_view ident) {
        step(2);
        auto* layout = dynamic_cast<LayoutDialog*>(dialog.get());
        ASSERT_NE(layout->layout().child(ident), nullptr) << ident;
        press(*layout->layout().child(ident));
    }

    // Declared ahead of the player reference, so it is destroyed after it.
    ModelWorld model;
    Ref<UserData> player;
    std::vector<DialogAnalytics> tracked;
};

// The arguments are the text, the accept label and callback, then the cancel label and callback.
// Cancel gets an empty function here, which the dialog has to accept.
TEST_F(LevelDialogs, AMessageClosesBeforeItsCallbackAndOnlyAcceptAndCancelCallBack) {
    std::vector<std::string> calls;
    std::vector<std::size_t> openWhenCalled;
    const Answer accept = [&] {
        calls.emplace_back("accept");
        openWhenCalled.push_back(DialogManager::opened().size());
    };
    auto quit = DialogManager::open(
        MESSAGE_DIALOG, true, {std::string("Leave?"), std::string("Quit"), accept, std::string("Cancel"), Answer{}});
    step(2);
    auto* view = dynamic_cast<MessageDialog*>(quit.get())->view();
    ASSERT_NE(view, nullptr);
    press(*view->child("btnAccept"));
    EXPECT_EQ(calls, std::vector<std::string>{"accept"});
    // Zero open dialogs at the time of the call means the message had already left the manager, so
    // a callback can open the next dialog without meeting this one.
    EXPECT_EQ(openWhenCalled, std::vector<std::size_t>{0});

    // The notice has a text only: one button, which closes it and calls nothing.
    auto notice = DialogManager::open(MESSAGE_DIALOG, false, {std::string("Maintenance")});
    step(2);
    auto* noticeView = dynamic_cast<MessageDialog*>(notice.get())->view();
    EXPECT_FALSE(noticeView->child("btnCancel")->visible());
    press(*noticeView->child("btnSingle"));
    EXPECT_TRUE(DialogManager::opened().empty());
    // Still the one call from the first dialog: pressing the notice's single button added nothing.
    EXPECT_EQ(calls.size(), 1U);
}

TEST_F(LevelDialogs, AnOfferOfALevelThatIsOverNeverOpens) {
    // The quit was confirmed: the level controller ends the play's group, and an offer raised afterwards stays shut.
    const DialogGroup play = DialogManager::beginGroup();
    // Must stay false to the end. An offer dropped along with its group counts neither as bought
    // nor as refused.
    bool answered = false;
    DialogManager::open(MESSAGE_DIALOG, true,
                        {std::string("Leave?"), std::string("Quit"), Answer([&] { DialogManager::endGroup(play); }),
                         std::string("Cancel"), Answer{}},
                        play);
    auto pending = DialogManager::init(
        BUY_MORE_TURNS_DIALOG, {5, diamonds(10), std::function<void(bool)>([&](bool) { answered = true; })}, play);
    pending->open();
    step(2);
    // The offer is still waiting at this point, so the last opened dialog is the message. Were the
    // offer on top, the cast would give null.
    press(*dynamic_cast<MessageDialog*>(DialogManager::opened().back().get())->view()->child("btnAccept"));
    step(2);
    EXPECT_TRUE(DialogManager::opened().empty());
    EXPECT_TRUE(DialogManager::queued().empty());
    // The group has ended but its handle is still passed in, and that is what keeps this dialog
    // shut although nothing else is open.
    DialogManager::open(REVIVE_DIALOG, true, {std::string("frag"), diamonds(10), Answer{}, Answer{}}, play);
    EXPECT_TRUE(DialogManager::opened().empty());
    EXPECT_FALSE(answered);
}

TEST_F(LevelDialogs, OneInformationWindowShowsAtOnceOverOthers) {
    DialogManager::open(MESSAGE_DIALOG, false, {std::string("Below")});
    auto info = DialogManager::open(INFO_ICON_DIALOG, true, {std::string("checkConnection")});
    EXPECT_TRUE(info->isActive());
    // A second request under the same key adds no window and leaves the first one's text alone, so
    // the header below still belongs to checkConnection.
    DialogManager::open(INFO_ICON_DIALOG, false, {std::string("fbConnected")});
    EXPECT_EQ(DialogManager::openedKeys(), (std::vector<std::string>{MESSAGE_DIALOG, INFO_ICON_DIALOG}));
    EXPECT_EQ(textOf(info, "tfHeader"), "Connection Failed");
    auto* layout = dynamic_cast<LayoutDialog*>(info.get());
    EXPECT_TRUE(layout->layout().child("icon::noconnection")->visible());
    EXPECT_FALSE(layout->layout().child("icon::connected")->visible());
}

TEST_F(LevelDialogs, TheExtraBubblesOfferShowsTheGoalAndAnswersOnce) {
    struct Case {
        int done;
        int goals;
        const char* counter;
    };
    // Covers none, some and all of six goals. With 4 done, goal1 to goal4 are visible along with
    // two empty slots, and the counter reads 4/6.
    for (const Case c : {Case{0, 0, "0/6"}, Case{4, 4, "4/6"}, Case{6, 6, "6/6"}}) {
        auto offer = DialogManager::open(
            BUY_MORE_TURNS_DIALOG, false,
            {5, diamonds(20), std::function<void(bool)>{}, Value::object({{"goalCount", c.done}, {"goalTotal", 6}})});
        step(1);
        auto* view = dynamic_cast<LayoutDialog*>(offer.get())->layout().view().get();
        int goals = 0;
        int empties = 0;
        for (int i = 1; i <= 6; ++i) {
            goals += view->child("goal" + std::to_string(i))->visible() ? 1 : 0;
            empties += view->child("empty" + std::to_string(i))->visible() ? 1 : 0;
        }
        EXPECT_EQ(goals, c.goals);
        // Filled and empty marks must add up to six; a slot showing both or neither would upset
        // one of the two sums.
        EXPECT_EQ(empties, 6 - c.goals);
        EXPECT_EQ(textOf(offer, "tfGoalCounter"), c.counter);
        EXPECT_EQ(textOf(offer, "buy_label"), "Continue 20");
        EXPECT_EQ(textOf(offer, "tfCount"), "Get 5 more bubbles!");
        // Clears the offer away so that the next case starts with no dialog open.
        offer->dismiss();
    }

    std::vector<bool> answers;
    const std::function<void(bool)> complete = [&](bool bought) { answers.push_back(bought); };
    // One below the price of 20, the nearest amount that must still be turned away.
    setCash(19);
    auto offer = DialogManager::open(BUY_MORE_TURNS_DIALOG, true, {5, diamonds(20), complete});
    pressIn(offer, "btnBuy");
    // One diamond short: the bank opens over the offer, which waits beneath it.
    EXPECT_EQ(StubBank::opened, 1);
    EXPECT_EQ(DialogManager::openedKeys(), (std::vector<std::string>{BUY_MORE_TURNS_DIALOG, BANK_DIALOG}));
    DialogManager::opened().back()->close();
    setCash(20);
    pressIn(offer, "btnBuy");
    // A single answer after two presses: the one that led to the bank reported nothing, so the
    // offer could still be bought later.
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(DialogManager::opened().empty());

    auto refused = DialogManager::open(BUY_MORE_TURNS_DIALOG, true, {5, diamonds(20), complete});
    pressIn(refused, "btnClose");
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

TEST_F(LevelDialogs, TheReviveCountsDownOnlyOnTopAndEndsWithOneAnswer) {
    // Fractions are cut off, not rounded, so 15.7 gives 00:15. 125 splits into 2 minutes and 5
    // seconds, and anything below zero is held at 00:00.
    for (const auto& [seconds, shown] : std::vector<std::pair<double, std::string>>{
             {15.7, "00:15"}, {125, "02:05"}, {0, "00:00"}, {600, "10:00"}, {-3, "00:00"}}) {
        EXPECT_EQ(ReviveFlowerDialog::stopwatchText(seconds), shown) << seconds;
    }
    std::vector<std::string> answers;
    const Answer revive = [&] { answers.emplace_back("revive"); };
    const Answer exit = [&] { answers.emplace_back("exit"); };
    setCash(5);
    auto offer = DialogManager::open(REVIVE_DIALOG, true, {std::string("timeout"), diamonds(10), revive, exit});
    EXPECT_EQ(textOf(offer, "tfStopwatch"), "00:15");
    auto* layout = dynamic_cast<LayoutDialog*>(offer.get());
    EXPECT_TRUE(layout->layout().child("imgPink")->visible());
    EXPECT_FALSE(layout->layout().child("imgViolet")->visible());
    step(6 * 60);
    EXPECT_EQ(textOf(offer, "tfStopwatch"), "00:08");
    // The bank over it stops the countdown for as long as it stays.
    pressIn(offer, "btnBuy");
    ASSERT_EQ(StubBank::opened, 1);
    // 3600 frames of 16 ms are 57.6 s, well beyond the whole 15 s countdown. Had it kept running
    // under the bank, exit would have been answered by now.
    step(60 * 60);
    EXPECT_TRUE(answers.empty());
    DialogManager::opened().back()->close();
    step(1);
    EXPECT_EQ(textOf(offer, "tfStopwatch"), "00:08");
    // The countdown's end answers exit, once; the dialog is gone.
    step(9 * 60);
    EXPECT_EQ(answers, std::vector<std::string>{"exit"});
    EXPECT_TRUE(DialogManager::opened().empty());

    setCash(10);
    auto bought = DialogManager::open(REVIVE_DIALOG, true, {std::string("frag"), diamonds(10), revive, exit});
    pressIn(bought, "btnBuy");
    // 1200 frames are 19.2 s, longer than the countdown, so a timer left running after the
    // purchase would show up as an extra exit.
    step(20 * 60);
    EXPECT_EQ(answers, (std::vector<std::string>{"exit", "revive"}));

    // Its close button gives the offer up, once.
    auto closed = DialogManager::open(REVIVE_DIALOG, true, {std::string("frag"), diamonds(10), revive, exit});
    step(1);
    pressIn(closed, "btnClose");
    step(20 * 60);
    EXPECT_EQ(answers, (std::vector<std::string>{"exit", "revive", "exit"}));
    EXPECT_TRUE(DialogManager::opened().empty());
}

// The pack holds 3 at a price of 7, so it costs 21. The prototype names its price type as coin,
// yet the dialog must charge diamonds.
TEST_F(LevelDialogs, ABoosterPackCostsItsSizeTimesThePriceInDiamonds) {
    auto toad = std::make_shared<BoosterPrototype>();
    toad->readExternal(json::parse(R"({"ident": "12", "packSize": 3, "price": {"type": "coin", "value": 7}})").value());
    std::vector<std::string> bought;
    std::vector<std::size_t> openWhenBought;
    const BuyBoosterDialog::OnBuy onBuy = [&](const std::shared_ptr<BoosterPrototype>& booster) {
        bought.push_back(booster->ident());
        openWhenBought.push_back(DialogManager::opened().size());
    };
    // One diamond short of 21: the press must open the bank and leave the purchase callback
    // uncalled.
    setCash(20);
    auto dialog = DialogManager::open(BOOSTER_BUY_DIALOG, false, {toad, onBuy});
    EXPECT_EQ(dynamic_cast<BuyBoosterDialog*>(dialog.get())->cost().value(), 21);
    EXPECT_EQ(dynamic_cast<BuyBoosterDialog*>(dialog.get())->cost().type(), MoneyData::TYPE_DIAMONDS);
    step(1);
    EXPECT_EQ(textOf(dialog, "tfHeader"), "Bubble Toad");
    EXPECT_EQ(textOf(dialog, "tfBuy"), "Buy 21");
    pressIn(dialog, "btnBuy");
    EXPECT_EQ(StubBank::opened, 1);
    EXPECT_TRUE(bought.empty());
    DialogManager::opened().back()->close();
    setCash(21);
    pressIn(dialog, "btnBuy");
    EXPECT_EQ(bought, std::vector<std::string>{"12"});
    // As with the message, the dialog has left the manager before the callback runs.
    EXPECT_EQ(openWhenBought, std::vector<std::size_t>{0});
}

TEST_F(LevelDialogs, TheLoadingDialogShowsAtOnceWithoutShadeAndNamesItselfWhileShown) {
    DialogManager::open(MESSAGE_DIALOG, false, {std::string("Below")});
    // Kept in scope on purpose: the null checked next comes from the dialog not having been
    // opened, not from its having been destroyed.
    auto never = DialogManager::init(PRELOADER_DIALOG);
    EXPECT_EQ(DialogManager::lastPreloader(), nullptr);
    auto loading = std::dynamic_pointer_cast<PreloaderDialogInterface>(DialogManager::init(PRELOADER_DIALOG));
    loading->setText("general::level_load");
    loading->open(true);
    EXPECT_TRUE(loading->isActive());
    EXPECT_EQ(DialogServices::screenState(), "loading");
    EXPECT_EQ(DialogManager::lastPreloader(), loading);
    // Listed from the bottom up. The single shade stays beneath the message; a loading dialog with
    // a shade of its own would put one between the two.
    EXPECT_EQ(layerOrder(), (std::vector<std::string>{"shade", MESSAGE_DIALOG, PRELOADER_DIALOG}));
    DialogManager::lastPreloader()->close();
    EXPECT_EQ(DialogManager::lastPreloader(), nullptr);
    // The text reads back as the key it was given, not as the translated line, and it survives the
    // close.
    EXPECT_EQ(loading->text(), "general::level_load");
}

TEST_F(LevelDialogs, ATutorialIsForItsLevelsAndReportsItsSecondsIncludingTheWait) {
    for (const int level : {1, 2, 3, 4, 5, 6, 7, 9, 11, 141}) {
        EXPECT_TRUE(TutorialDialogConstants::hasTutorial(level)) << level;
    }
    for (const int level : {0, 8, 10, 12, 180}) {
        EXPECT_FALSE(TutorialDialogConstants::hasTutorial(level)) << level;
    }
    // Binary mode and stream buffer iterators bring the archive in byte for byte, with no newline
    // translation and no skipped whitespace.
    std::ifstream file(std::string(TOVIK_CONTENT_DIR) + "/embedded/anim/Tutorial.zip", std::ios::binary);
    AnimManager::inst().add(Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()), "tutorial");
    // Level 8 has no tutorial, so opening one fails with an exception instead of showing an empty
    // window.
    EXPECT_THROW((void)DialogManager::open(TUTORIAL_DIALOG, true, {8}), std::invalid_argument);

    // Built while the bundle still decodes, queued behind a message for 10 s, read for 5 s.
    auto message = DialogManager::open(MESSAGE_DIALOG, false, {std::string("Below")});
    auto tutorial = DialogManager::open(TUTORIAL_DIALOG, true, {9});
    step(10 * 60);
    message->close();
    step(5 * 60);
    auto* shown = dynamic_cast<TutorialDialog*>(tutorial.get());
    ASSERT_NE(shown->clip(), nullptr);
    EXPECT_EQ(shown->clip()->parent(), shown->layout().child("animation"));
    EXPECT_NE(textOf(tutorial, "info").find("penguin"), std::string::npos);
    pressIn(tutorial, "btnOk");
    // One event for the whole life of the dialog. Its value is near 902 × 0.016 = 14.43 s;
    // counting from the moment it was shown would give about 4.83 s.
    ASSERT_EQ(tracked.size(), 1U);
    EXPECT_EQ(tracked[0].name, "Tutor_9");
    EXPECT_EQ(tracked[0].st1, "Funnels");
    EXPECT_EQ(tracked[0].st2, "Tutorial");
    // The fixture's frames are 16 ms long: 15 s of frames and the two of the press.
    EXPECT_NEAR(*tracked[0].value, (15 * 60 + 2) * 0.016, 0.02);
    // The manager is a singleton, so the bundle added above would otherwise stay loaded for later
    // tests.
    AnimManager::resetInstance();
}

} // namespace
} // namespace tovik::testing
