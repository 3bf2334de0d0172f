/*
 * Tests the bank dialog against a fake store whose list of packs and whose events are under the
 * test's control. A test fills the store's courses, opens the bank through the dialog manager, and
 * checks the rows built from the packs. Where loading or buying is concerned, it raises the
 * store's events itself and moves the clock by hand, so time-outs need no real waiting. Frames
 * have to be stepped after such changes before windows are seen to open or close.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "DialogFixture.h"
#include "StoreFake.h"
#include "assets/anim/AnimClip.h"
#include "assets/anim/AnimManager.h"
#include "dialogs/BankDialog.h"
#include "dialogs/BankEntryIcon.h"
#include "dialogs/BankWindowEntry.h"
#include "dialogs/GameDialogs.h"
#include "model/settings/ApplicationProperties.h"
#include "model/support/ModelWorld.h"
#include "platform/core/Json.h"
#include "shell/dialog/DialogBindings.h"
#include "shell/dialog/DialogServices.h"
#include "shell/panels/BuyStaffBlock.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIButton.h"
#include "ui/view/UIComponent.h"
#include "ui/view/UITextField.h"

namespace tovik::testing {
namespace {

using namespace DialogBindings;

class Bank : public DialogTest {
protected:
    // The base fixture comes first and the game's dialogs are registered before any test opens
    // one. The heap animation is read from the real content directory and registered under the
    // class name of the row icon; without it the rows would have no clip to compare.
    void SetUp() override {
        DialogTest::SetUp();
        asPhoneBuild();
        addGameContent();
        registerGameDialogs();
        model.addPlayer("player", Value::object({{"cash", 3}}));
        store = make<StoreFake>();
        DialogServices::setPurchases(store);
        std::ifstream heaps(std::string(TOVIK_CONTENT_DIR) + "/embedded/anim/diamonds.zip", std::ios::binary);
        AnimManager::inst().add(Bytes(std::istreambuf_iterator<char>(heaps), {}), BankEntryIcon::CLASS_NAME);
        step(3);
    }
    // The services are reset only after the open dialogs are gone, and the base fixture is taken
    // down last, in reverse of the set-up.
    void TearDown() override {
        AnimManager::resetInstance();
        DialogManager::dismissAll();
        DialogServices::reset();
        DialogTest::TearDown();
    }

    /// The five diamond packs of the game's pages, given in a shuffled order.
    void fivePacks() {
        store->courses = {StoreFake::pack("cash", "110", "3", "3.99"), StoreFake::pack("cash", "20", "1", "0.99"),
                          StoreFake::pack("cash", "575", "5", "19.99"), StoreFake::pack("cash", "52", "2", "1.99"),
                          StoreFake::pack("cash", "225", "4", "7.99")};
    }
    // Gives null if the manager opened something other than a bank. The pointer stays usable after
    // the dialog has closed, so tests can still ask it whether it did.
    std::shared_ptr<BankDialog> openBank() {
        auto bank = std::dynamic_pointer_cast<BankDialog>(DialogManager::open(BANK_DIALOG));
        step(2);
        return bank;
    }
    [[nodiscard]] static std::string textOf(const BankWindowEntry& row, std::string_view ident) {
        auto* field = dynamic_cast<UITextField*>(row.layout().child(ident));
        return field != nullptr ? field->text().value_or("") : "<none>";
    }
    // A missing element counts as hidden, so a false result alone does not prove that the layout
    // has it.
    [[nodiscard]] static bool shows(const BankWindowEntry& row, std::string_view ident) {
        const UIComponent* element = row.layout().child(ident);
        return element != nullptr && element->visible();
    }
    // False both for a disabled button and for a row without one.
    [[nodiscard]] static bool buyable(const BankWindowEntry& row) {
        const auto* button = dynamic_cast<const UIButton*>(row.layout().child(BankWindowEntry::BUY_BUTTON));
        return button != nullptr && button->isEnabled();
    }
    // Counts notices by key, so two windows of the same kind are told apart from one.
    [[nodiscard]] int infoWindows() const {
        int count = 0;
        for (const std::string& key : DialogManager::openedKeys()) {
            count += key == INFO_ICON_DIALOG ? 1 : 0;
        }
        return count;
    }

    ModelWorld model;
    // Shared with DialogServices, so tests can change the packs and raise events on the store the
    // bank is using.
    Ref<StoreFake> store;
};

TEST_F(Bank, ListsTheDiamondPacksByTheirOrderTextsWithHeapsByTheirAmounts) {
    fivePacks();
    // Packs of coins, or of diamonds and coins together, are not the bank's.
    store->courses.push_back(StoreFake::pack("coin", "1000", "0", "0.99"));
    store->courses.push_back(StoreFake::pack("cash,coin", "30,30", "0", "0.99"));
    auto bank = openBank();
    ASSERT_TRUE(bank);
    EXPECT_FALSE(bank->loading());
    EXPECT_EQ(store->inits, 0) << "packs in hand need no loading";
    // Seven packs are in the store, and the two that contain coins are left out.
    ASSERT_EQ(bank->rows().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const BankWindowEntry& row = *bank->rows()[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(row.product()->order().value_or(""), std::to_string(i + 1));
        ASSERT_NE(row.icon(), nullptr);
        ASSERT_NE(row.icon()->clip(), nullptr);
        // The sequence name is the pack's rank by amount. Row 2, for instance, holds 110 diamonds,
        // the third smallest amount, and shows heap "3".
        EXPECT_EQ(row.icon()->clip()->sequence().value_or(""), std::to_string(i + 1))
            << "the smallest pack has the smallest heap";
        EXPECT_TRUE(buyable(row));
    }
    EXPECT_EQ(textOf(*bank->rows()[0], "label_price"), "0.99");
    EXPECT_EQ(textOf(*bank->rows()[0], "label_currency"), "") << "a player without a currency pays dollars, unnamed";
    EXPECT_EQ(textOf(*bank->rows()[4], "diamondsAmountTf"), "575");
    for (const char* decoration : {"cardsVisaMaster", "cardsPayPal", "stickerNY"}) {
        EXPECT_FALSE(bank->layout().child(decoration)->visible()) << decoration;
    }
    // Pressing a row's button asks the store for that pack.
    press(*bank->rows()[2]->layout().child(BankWindowEntry::BUY_BUTTON));
    ASSERT_EQ(store->bought.size(), 1u);
    // The store must receive the row's own product, here the 110 pack with order "3", not merely
    // one that is equal to it in price.
    EXPECT_EQ(store->bought[0], bank->rows()[2]->product());
}

// As text "10" sorts before "2", and a pack with an empty order goes last. The input orders 2,
// none, 10 and 1 therefore come out as 1, 10, 2, none.
TEST_F(Bank, OrdersAreComparedAsTextAndEqualAmountsShareTheLaterHeap) {
    const auto packs =
        BankDialog::displayOrder({StoreFake::pack("cash", "10", "2", "1"), StoreFake::pack("cash", "10", "", "1"),
                                  StoreFake::pack("cash", "30", "10", "1"), StoreFake::pack("cash", "5", "1", "1")});
    std::vector<std::string> orders;
    for (const auto& pack : packs) {
        orders.push_back(pack->order().value_or("none"));
    }
    EXPECT_EQ(orders, (std::vector<std::string>{"1", "10", "2", "none"}));
    // Ranks follow the amounts and not the rows. The pack of 30 is second in the list but largest
    // by amount, so among 5, 10, 10 and 30 it takes place 4.
    const auto ranks = BankDialog::amountRanks(packs);
    EXPECT_EQ(ranks.at(5), 1);
    EXPECT_EQ(ranks.at(10), 3) << "two packs of 10 take the places 2 and 3; both show 3";
    EXPECT_EQ(ranks.at(30), 4);
}

TEST_F(Bank, ARowShowsTheBonusApartFromThePaidDiamondsAndItsStickers) {
    struct Case {
        // Extra meta tags added to the pack's page; the expected texts and stickers follow from
        // them.
        const char* extra;
        const char* amount;
        bool bonus;
        bool starter;
        bool best;
    };
    const Case cases[] = {
        {R"(<meta property="custom:free" content="20"/>)", "100", true, false, false},
        {R"(<meta property="custom:isBest" content="true"/>)", "120", false, false, true},
        {R"(<meta property="custom:starter" content="true"/>)", "120", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra);
        store->courses = {StoreFake::pack("cash", "120", "1", "2.5", c.extra)};
        auto bank = openBank();
        ASSERT_EQ(bank->rows().size(), 1u);
        const BankWindowEntry& row = *bank->rows()[0];
        EXPECT_EQ(textOf(row, "diamondsAmountTf"), c.amount);
        EXPECT_EQ(textOf(row, "label_price"), "2.5");
        for (const char* ident : {"diamondsBonusTf", "freeTf", "cryIcon"}) {
            EXPECT_EQ(shows(row, ident), c.bonus) << ident;
        }
        if (c.bonus) {
            EXPECT_EQ(textOf(row, "diamondsBonusTf"), "+20");
        }
        EXPECT_EQ(shows(row, "red_sticker_new"), c.starter);
        EXPECT_EQ(shows(row, "green_sticker_new"), c.best);
        // The next round needs a bank built from its own pack, so this one must not stay open.
        bank->close();
    }
}

TEST_F(Bank, APlayerWithACurrencyPaysItsPriceOrTheDollarsAtItsRate) {
    UserData* god = DialogServices::player();
    // The rate is the dollar value of one euro, so dollar prices are divided by it: 1.00 / 0.5 =
    // 2.
    god->readExternal(Value::object({{"currency", Value::object({{"user_currency", "EUR"}, {"usd_exchange", 0.5}})}}));
    store->courses = {StoreFake::pack("cash", "20", "1", "1.00"),
                      StoreFake::pack("cash", "52", "2", "4",
                                      R"(<meta property="product:price:amount" content="3.49"/>)"
                                      R"(<meta property="product:price:currency" content="EUR"/>)")};
    auto bank = openBank();
    ASSERT_EQ(bank->rows().size(), 2u);
    EXPECT_EQ(textOf(*bank->rows()[0], "label_price"), "2") << "one dollar at half a dollar to the euro";
    EXPECT_EQ(textOf(*bank->rows()[1], "label_price"), "3.49") << "the page's own euro price";
    EXPECT_EQ(textOf(*bank->rows()[1], "label_currency"), "EUR");
}

// With an empty catalogue the bank asks the store to load exactly once and waits for the event.
// The packs are put in before the event is raised, because the bank reads them when it hears it.
TEST_F(Bank, WithoutPacksItLoadsBehindTheShadeAndShowsThemWhenTheyCome) {
    auto bank = openBank();
    EXPECT_TRUE(bank->loading());
    EXPECT_EQ(store->inits, 1);
    EXPECT_FALSE(bank->layout().view()->visible()) << "only the shade shows while it loads";
    fivePacks();
    store->raise(PurchaseControllerEvent::CONFIG_LOADED);
    EXPECT_FALSE(bank->loading());
    EXPECT_TRUE(bank->layout().view()->visible());
    EXPECT_EQ(bank->rows().size(), 5u);
    // The store's prices come with a second announcement, which rebuilds the rows.
    const auto first = bank->rows()[0];
    store->raise(PurchaseControllerEvent::CONFIG_LOADED);
    // Still five and not ten: the old rows are replaced, not added to.
    EXPECT_EQ(bank->rows().size(), 5u);
    EXPECT_NE(bank->rows()[0], first);
    // More than the thirty seconds allowed for loading. A timer left running would close the bank
    // and open a notice, and the list of open windows would show both.
    clock->advance(31000);
    step(2);
    EXPECT_EQ(DialogManager::openedKeys(), std::vector<std::string>{BANK_DIALOG}) << "no time-out once listed";
}

// Two ways to give up, each in its own block so that the first bank's pointer is released before
// the second one opens.
TEST_F(Bank, ALoadErrorOrThirtySecondsWithoutPacksGiveUpWithOneConnectionNotice) {
    {
        auto bank = openBank();
        clock->advance(3000);
        step();
        store->raise(PurchaseControllerEvent::CONFIG_LOADED_ERROR);
        step();
        EXPECT_TRUE(bank->closed());
        EXPECT_EQ(infoWindows(), 1);
        // The clock now stands 33 seconds after the opening, past the limit. A timer that survived
        // the closing would add a second notice.
        clock->advance(30000);
        step(2);
        EXPECT_EQ(infoWindows(), 1) << "the time-out died with the bank";
        // Clears the first notice, so that the count in the next block starts from zero.
        DialogManager::dismissAll();
    }
    {
        auto bank = openBank();
        // Checks the limit from both sides: still open at 29 seconds, closed at 30.
        clock->advance(29000);
        step();
        EXPECT_FALSE(bank->closed());
        clock->advance(1000);
        step(2);
        EXPECT_TRUE(bank->closed());
        EXPECT_EQ(infoWindows(), 1);
    }
    EXPECT_EQ(store->resets, (std::vector<bool>{false, false})) << "each bank let the catalogue go as it closed";
    // A closed bank must not keep listening to the store, which outlives it.
    EXPECT_FALSE(store->hasEventListener(PurchaseControllerEvent::CONFIG_LOADED));
}

TEST_F(Bank, APurchaseLocksEveryRowAndASuccessClosesTheBankShortlyAfter) {
    fivePacks();
    auto bank = openBank();
    std::vector<std::string> heard;
    // Both closing events are recorded in one list, so the final comparison shows that the right
    // one came, once, and that the other did not. The type is captured by value because it changes
    // with each turn of the loop.
    for (const char* type : {BankDialog::CLOSE_WITH_PURCHASE, BankDialog::CLOSE_WITHOUT_PURCHASE}) {
        bank->addEventListener(type, bank.get(), [&heard, type](Event&) { heard.emplace_back(type); });
    }
    store->raise(PurchaseControllerEvent::PURCHASE_PROCESS_START);
    for (const auto& row : bank->rows()) {
        EXPECT_FALSE(buyable(*row));
    }
    // The lock concerns the buy buttons only; the player still sees the way out.
    EXPECT_TRUE(bank->layout().child("btnClose")->visible());
    // A cancelled purchase leaves the bank open and its rows usable again.
    store->raise(PurchaseControllerEvent::PURCHASE_CANCEL);
    for (const auto& row : bank->rows()) {
        EXPECT_TRUE(buyable(*row));
    }
    store->raise(PurchaseControllerEvent::PURCHASE_PROCESS_START);
    store->raise(PurchaseControllerEvent::PURCHASE_SUCCESS);
    // Success unlocks the rows at once, but the bank closes a moment later. It is therefore still
    // open here and closed after 100 ms and two frames.
    EXPECT_TRUE(buyable(*bank->rows()[0]));
    EXPECT_FALSE(bank->closed());
    clock->advance(100);
    step(2);
    EXPECT_TRUE(bank->closed());
    EXPECT_TRUE(bank->purchased());
    EXPECT_EQ(heard, std::vector<std::string>{BankDialog::CLOSE_WITH_PURCHASE});
}

// The keys are listed from bottom to top. Closing the bank must remove only the bank and make the
// window beneath it active again.
TEST_F(Bank, OpenedOverAnotherDialogItStaysOnTopAndClosingItGivesTheTopBack) {
    fivePacks();
    DialogManager::open(INFO_ICON_DIALOG, false, {std::string("fbConnected")});
    auto bank = openBank();
    EXPECT_EQ(DialogManager::openedKeys(), (std::vector<std::string>{INFO_ICON_DIALOG, BANK_DIALOG}));
    press(*bank->layout().child("btnClose"));
    step();
    EXPECT_EQ(DialogManager::openedKeys(), std::vector<std::string>{INFO_ICON_DIALOG});
    EXPECT_TRUE(DialogManager::opened().back()->isActive());
}

TEST_F(Bank, WithoutAStoreTheBankSaysThereIsNoConnection) {
    // Replaces the fake with an empty reference. The bank then closes itself within the two frames
    // that openBank() steps, leaving one notice behind.
    DialogServices::setPurchases({});
    auto bank = openBank();
    EXPECT_TRUE(bank->closed());
    EXPECT_EQ(infoWindows(), 1);
}

TEST_F(Bank, TheBankBlockOfAPanelOpensTheBankAndSaysWhenTheLivesAreFull) {
    fivePacks();
    std::vector<std::string> tracked;
    DialogServices::setTracker([&tracked](const DialogAnalytics& event) { tracked.push_back(event.name); });
    // The field starts with the text "3", so reading "MAX" later proves that the block itself
    // wrote it from the player's five lives. The button carries no code, only the action
    // "open:bank", which the block has to carry out.
    const Value description = json::parse(R"({"ident": "cacheWindow", "properties": {"arrange": "anchor"},
        "content": [{"ident": "tfLivesAmount", "target_ident": "textfield", "properties": {"text": "3"}},
                    {"ident": "btnCash", "target_ident": "button^green_v2",
                     "properties": {"action": "open:bank", "align": "L,B"}}]})")
                                  .value();
    DialogServices::player()->readExternal(Value::object({{"lives", 5}}));
    auto block = make<BuyStaffBlock>(description);
    layer->addChild(block);
    step();
    auto* lives = dynamic_cast<UITextField*>(block->child("tfLivesAmount"));
    ASSERT_NE(lives, nullptr);
    EXPECT_EQ(lives->text().value_or(""), "MAX");
    press(*block->child("btnCash"));
    step();
    EXPECT_EQ(DialogManager::openedKeys(), std::vector<std::string>{BANK_DIALOG});
    // Opening the bank from the block reports one event.
    EXPECT_EQ(tracked, std::vector<std::string>{"windows"});
    // The block was put on the shared layer by hand, so it is taken off again before the teardown
    // begins.
    layer->removeChild(block.get(), true);
}

} // namespace
} // namespace tovik::testing
