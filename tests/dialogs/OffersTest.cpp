/*
 * Drives the booster offer, the sale and the unlock announcement through the real dialog manager,
 * with fakes for the store and the story network. The fixture gives a player 20 cash and records
 * analytics events, the opener's answers and the saves, and the tests press buttons or raise store
 * events and then read those records. Frames are stepped after opening a dialog and after most
 * presses, so that layouts and queued work settle before the checks. Booster purchases run through
 * a real BuyController, so the player's cash and boosters really change.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "DialogFixture.h"
#include "StoreFake.h"
#include "StoryFake.h"
#include "dialogs/BoosterProposeDialog.h"
#include "dialogs/BoosterProposeMode.h"
#include "dialogs/GameDialogs.h"
#include "dialogs/OfferDialog.h"
#include "dialogs/UnlockDialog.h"
#include "model/boosters/BoosterPrototype.h"
#include "model/boosters/BoosterPrototypesCollection.h"
#include "model/boosters/UserBoosterCollection.h"
#include "model/boosters/UserBoosterData.h"
#include "model/levels/UserLevelCollection.h"
#include "model/support/ModelWorld.h"
#include "model/user/MoneyData.h"
#include "platform/core/Json.h"
#include "shell/controllers/BuyController.h"
#include "shell/dialog/DialogBindings.h"
#include "shell/dialog/DialogServices.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIButton.h"
#include "ui/view/UIComponent.h"
#include "ui/view/UITextField.h"

namespace tovik::testing {
namespace {

using namespace DialogBindings;

// Each of the first three boosters has a plain price and a separate price for each kind of offer,
// so an offer that read the wrong one would show a different number in most cases. Booster 14 has
// an ident and nothing else, and serves as the one that cannot be offered.
Value boosterCatalogue() {
    return json::parse(R"({"booster_prototypes": [
        {"ident": "11", "packSize": 3, "price": {"type": "cash", "value": 5},
         "pricePackPlusOne": {"type": "cash", "value": 18}, "pricePackPlusLife": {"type": "cash", "value": 19},
         "pricePackPlusBubbles": {"type": "cash", "value": 19}},
        {"ident": "12", "packSize": 5, "price": {"type": "cash", "value": 3},
         "pricePackPlusOne": {"type": "cash", "value": 17}, "pricePackPlusLife": {"type": "cash", "value": 19},
         "pricePackPlusBubbles": {"type": "cash", "value": 21}},
        {"ident": "13", "packSize": 3, "price": {"type": "cash", "value": 6},
         "pricePackPlusOne": {"type": "cash", "value": 22}, "pricePackPlusLife": {"type": "cash", "value": 23},
         "pricePackPlusBubbles": {"type": "cash", "value": 23}},
        {"ident": "14"}]})")
        .value();
}

// Holds the player, the fakes and the records that the dialogs' callbacks write into. Those
// callbacks capture the fixture itself, so they must not outlive it.
class Offers : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        addGameContent();
        registerGameDialogs();
        // Level 1 has been played and level 2 is open without points, which makes 2 the last open
        // level that the announcement test expects in its report.
        player = model.addPlayer("player", json::parse(R"({"cash": 20, "lives": 3, "levels": [
            {"ident": "1", "points": 900, "starsNum": 2}, {"ident": "2", "points": 0, "starsNum": 0}]})")
                                               .value());
        // The lambda only counts how often the controller asks for a save; nothing is written
        // anywhere.
        buyer = make<BuyController>(
            nullptr, *player, [this] { ++saves; }, nullptr, BuyController::OfferPack{});
        store = make<StoreFake>();
        stories = make<StoryFake>();
        DialogServices::setPurchases(store);
        DialogServices::setMediator(stories);
        DialogServices::setTracker([this](const DialogAnalytics& event) { tracked.push_back(event); });
    }
    void TearDown() override {
        // Dialogs are dismissed while the services are still in place, because closing one can
        // post a story or call back into the fixture.
        DialogManager::dismissAll();
        DialogServices::reset();
        DialogTest::TearDown();
    }

    // The lookup gives a raw pointer, so shared ownership is recovered from the object itself. The
    // ident has to be one from the catalogue, as the result is used directly.
    [[nodiscard]] std::shared_ptr<BoosterPrototype> booster(const char* ident) const {
        BoosterPrototype* proto = model.world->boosterPrototypes().getProtoByIdent(ident);
        return std::static_pointer_cast<BoosterPrototype>(proto->shared_from_this());
    }
    // Opens the offer for level 3 and steps two frames before handing it back. The parameters
    // travel by position as std::any, which matches exact types only. That is why the mode is
    // wrapped in a std::string and both callbacks are declared with the dialog's own alias types:
    // a bare lambda or a const char* would not be recognised.
    std::shared_ptr<BoosterProposeDialog> propose(const char* ident, const char* mode) {
        BoosterProposeDialog::Callback told = [this](const std::shared_ptr<BoosterPrototype>& offered,
                                                     const std::string& offeredMode, bool bought) {
            // Leaves one line per answer, such as "12 life declined" or "13 bubbles bought", so a
            // repeated call shows up as an extra entry.
            answers.push_back(offered->ident() + " " + offeredMode + (bought ? " bought" : " declined"));
        };
        BoosterProposeDialog::Buy buy = [this](const BoosterPrototype& offered, const std::string& offeredMode) {
            // The returned result tells the dialog whether the sale went through; with too little
            // cash the offer has to stay open.
            return buyer->buyBoosterPropose(offered, offeredMode);
        };
        auto dialog = std::dynamic_pointer_cast<BoosterProposeDialog>(DialogManager::open(
            BOOSTER_PROPOSE_DIALOG, false,
            DialogParams(std::vector<std::any>{std::any(player->levels().getLevelByIdent("3")),
                                               std::any(booster(ident)), std::any(std::string(mode)), std::any(told),
                                               std::any(buy)})));
        step(2);
        return dialog;
    }
    [[nodiscard]] static std::string textOf(const LayoutDialog& dialog, std::string_view ident) {
        auto* field = dynamic_cast<UITextField*>(dialog.layout().child(ident));
        return field != nullptr ? field->text().value_or("") : "<none>";
    }
    // Joins each event's name and its st3 value, as in "CrabBubbles Clicks", so that order and
    // number can be compared in one go.
    [[nodiscard]] std::vector<std::string> trackedKinds() const {
        std::vector<std::string> kinds;
        for (const DialogAnalytics& event : tracked) {
            kinds.push_back(event.name + " " + event.st3);
        }
        return kinds;
    }
    [[nodiscard]] int cash() const { return player->getMoneyDataByType("cash")->value(); }

    // Declared first and therefore destroyed last, after the player, the controller and the fakes
    // below.
    ModelWorld model{20, boosterCatalogue()};
    Ref<UserData> player;
    Ref<BuyController> buyer;
    Ref<StoreFake> store;
    Ref<StoryFake> stories;
    std::vector<DialogAnalytics> tracked;
    std::vector<std::string> answers;
    int saves = 0;
};

TEST_F(Offers, AnAttemptEarnsAnOfferAtTwoFourAndSixThenEveryNine) {
    using namespace BoosterProposeMode;
    // HIGHLIGHT is the answer for attempts that earn no offer. Zero and negative attempts belong
    // here too, and so does 11: the early offer at 2 does not come back nine attempts later.
    for (int attempt : {1, 3, 5, 7, 8, 10, 11, 16, 0, -2}) {
        EXPECT_EQ(getMode(attempt), HIGHLIGHT) << attempt;
    }
    // From nine on, the remainder of a division by nine picks the offer: 0 gives the extended
    // pack, 3 a life and 6 bubbles. So 21 = 2 * 9 + 3 earns a life. Below nine the offers at 2, 4
    // and 6 are cases of their own, and 3 earns nothing.
    for (int attempt : {2, 9, 18, 27}) {
        EXPECT_EQ(getMode(attempt), EXTENDED_PACK) << attempt;
    }
    for (int attempt : {4, 12, 21}) {
        EXPECT_EQ(getMode(attempt), LIFE) << attempt;
    }
    for (int attempt : {6, 15, 24}) {
        EXPECT_EQ(getMode(attempt), BUBBLES) << attempt;
    }
    // The statistic name joins a word for the booster with the mode. The "free" mode adds no
    // suffix and uses the plural, while the others append theirs, as in "CrabLife". The spelling
    // is part of the expected value.
    EXPECT_EQ(getStatisticId("11", "free"), "Pinguins");
    EXPECT_EQ(getStatisticId("12", "bubbles"), "ToadBubbles");
    EXPECT_EQ(getStatisticId("13", "life"), "CrabLife");
    // An unknown booster or a mode that offers nothing is refused with an exception, both in the
    // name lookup and in the dialog's constructor, so such an offer can never be built.
    EXPECT_THROW((void)getStatisticId("14", "free"), std::invalid_argument);
    EXPECT_THROW((void)getStatisticId("11", "highlight"), std::invalid_argument);
    EXPECT_THROW(BoosterProposeDialog(nullptr, booster("14"), "free", {}), std::invalid_argument);
    EXPECT_THROW(BoosterProposeDialog(nullptr, booster("12"), "highlight", {}), std::invalid_argument);
}

TEST_F(Offers, TheBoosterOfferShowsThePackTheExtraAndTheModesPrice) {
    struct Case {
        const char* booster;
        const char* mode;
        const char* info;
        const char* buy;
        const char* left;
        const char* right;
        const char* pack;
        const char* extra;
    };
    // Only the "free" mode adds the extra to the total: a pack of 3 plus 1 reads "4 Penguins
    // total!". The other modes keep the pack size and name the gift beside it. The prices are the
    // catalogue's for that mode, so booster 11 costs 18 here and not its plain 5.
    const Case cases[] = {
        {"11", "free", "4 Penguins total!", "Buy 18", "3", "+1", "bumbel_booster", "bumbel_free"},
        {"12", "life", "5 Bubble Toads + 1 Life free!", "Buy 19", "5", "+1", "frog_booster", "heart_free"},
        {"13", "bubbles", "3 Crabs + 5 Extra Bubbles free!", "Buy 23", "3", "+5", "octopus_booster", "free_bubble"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Cleared for each case, so that the single event expected below belongs to this opening.
        tracked.clear();
        auto offer = propose(c.booster, c.mode);
        EXPECT_EQ(textOf(*offer, "tfInfo"), c.info);
        EXPECT_EQ(textOf(*offer, "tfBuy"), c.buy);
        EXPECT_EQ(textOf(*offer, "tfLeftCounter"), c.left);
        EXPECT_EQ(textOf(*offer, "tfRightCounter"), c.right);
        // The pictures are put inside the two slots under their own names, so finding the child by
        // name shows which picture was chosen.
        EXPECT_NE(offer->layout().child("imgBoosterLeft")->child(c.pack), nullptr);
        EXPECT_NE(offer->layout().child("imgBoosterRight")->child(c.extra), nullptr);
        ASSERT_EQ(tracked.size(), 1u);
        EXPECT_EQ(tracked[0].st3, "Impressions");
        EXPECT_EQ(tracked[0].level, 3) << "the level's number";
        offer->close();
    }
}

TEST_F(Offers, ClosingTheOfferTellsTheOpenerOnceThatNothingWasBought) {
    auto offer = propose("12", "life");
    // The offer is closed twice, by its button and then directly. The second close must stay
    // silent, or the opener would be told again.
    press(*offer->layout().child("btnClose"));
    step();
    offer->close();
    EXPECT_TRUE(offer->closed());
    EXPECT_EQ(answers, std::vector<std::string>{"12 life declined"});
    EXPECT_EQ(cash(), 20);
}

TEST_F(Offers, ShortOfDiamondsTheBankOpensOverTheOfferWhichSellsOnceThePlayerCanPay) {
    auto offer = propose("13", "bubbles");
    // The offer costs 23 and the player has 20, so the purchase fails and the bank opens instead.
    press(*offer->layout().child("btnBuy"));
    step();
    // Keys are listed from the bottom of the stack up, so the bank lies over the offer, which is
    // still open and has given no answer yet.
    EXPECT_EQ(DialogManager::openedKeys(), (std::vector<std::string>{BOOSTER_PROPOSE_DIALOG, BANK_DIALOG}));
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(trackedKinds(), std::vector<std::string>{"CrabBubbles Impressions"}) << "no click without a sale";
    DialogManager::opened().back()->close();
    // With 30 cash the same offer can be bought without being reopened: 30 - 23 leaves 7, and the
    // pack adds 3 boosters.
    player->readExternal(Value::object({{"cash", 30}}));
    step();
    press(*offer->layout().child("btnBuy"));
    step();
    EXPECT_TRUE(offer->closed());
    EXPECT_EQ(answers, std::vector<std::string>{"13 bubbles bought"});
    EXPECT_EQ(cash(), 7);
    EXPECT_EQ(player->boosters().getBoosterByIdent("13").num(), 3);
    // The click is reported with the sale only, so the first press that led to the bank leaves no
    // trace here.
    EXPECT_EQ(trackedKinds(), (std::vector<std::string>{"CrabBubbles Impressions", "CrabBubbles Clicks"}));
    EXPECT_GE(saves, 1);
}

TEST_F(Offers, TheSaleShowsItsPackAtTheDiscountAndEndsForThePlayerOnceBought) {
    // No courses are set, so the catalogue is not in yet and the dialog has to wait for the
    // store's event.
    store->sale = StoreFake::pack("cash", "500", "", "0.99", R"(<meta property="custom:discount" content="0.9"/>)");
    auto sale = std::dynamic_pointer_cast<OfferDialog>(DialogManager::open(OFFER_DIALOG));
    step(2);
    EXPECT_EQ(store->inits, 1);
    EXPECT_FALSE(sale->layout().view()->visible()) << "hidden until the catalogue is in";
    store->raise(PurchaseControllerEvent::CONFIG_LOADED);
    EXPECT_TRUE(sale->showing());
    EXPECT_TRUE(sale->layout().view()->visible());
    EXPECT_EQ(textOf(*sale, "tfCash"), "500");
    // The old price is worked back from the discount: 0.99 / (1 - 0.9) = 9.90.
    EXPECT_EQ(textOf(*sale, "tfOldPrice"), "9.90");
    EXPECT_EQ(textOf(*sale, "tfNewPrice"), "0.99 USD!");
    auto* buy = dynamic_cast<UIButton*>(sale->layout().child(OfferDialog::BUY));
    ASSERT_NE(buy, nullptr);
    press(*buy);
    EXPECT_EQ(store->saleBuys, 1);
    // The button is off while a purchase is under way, which keeps a second press from starting
    // another; cancelling turns it on again.
    EXPECT_FALSE(buy->isEnabled());
    store->raise(PurchaseControllerEvent::PURCHASE_CANCEL);
    EXPECT_TRUE(buy->isEnabled()) << "a cancelled purchase leaves the sale open";
    EXPECT_FALSE(sale->closed());
    store->raise(PurchaseControllerEvent::PURCHASE_SUCCESS);
    EXPECT_TRUE(sale->closed());
    // The sale's id is stored on the player, which marks this sale as used up for them.
    EXPECT_EQ(player->lastPurchasedSalePack(), UserData::CURRENT_SALE_ID);
    EXPECT_EQ(store->resets, (std::vector<bool>{false, false}));
    // The closed dialog has let go of the store, so a later purchase cannot reach it.
    EXPECT_FALSE(store->hasEventListener(PurchaseControllerEvent::PURCHASE_SUCCESS));
    // A discount of 0 leaves the price as it is, and so does 1, where the divisor 1 - 1 would be
    // zero.
    EXPECT_EQ(OfferDialog::oldPrice(2.5, 0), 2.5);
    EXPECT_EQ(OfferDialog::oldPrice(2.5, 1), 2.5) << "a whole discount would divide by nothing";
}

TEST_F(Offers, WithoutASalePackTheSaleClosesAndAFullCatalogueIsReadAsItIs) {
    auto none = DialogManager::open(OFFER_DIALOG);
    step(2);
    // The catalogue is in but holds no sale pack, so the dialog closes by itself and the player is
    // not marked as having bought.
    store->raise(PurchaseControllerEvent::CONFIG_LOADED);
    EXPECT_TRUE(none->closed());
    EXPECT_EQ(player->lastPurchasedSalePack(), 0);

    // The catalogue is complete already: no announcement follows, and the sale fills in on its own.
    store->courses = {StoreFake::pack("cash", "20", "1", "0.99")};
    // The pack carries no discount, so the old price equals the new one, 1.99.
    store->sale = StoreFake::pack("cash", "300", "", "1.99");
    auto sale = std::dynamic_pointer_cast<OfferDialog>(DialogManager::open(OFFER_DIALOG));
    step(2);
    EXPECT_TRUE(sale->showing());
    EXPECT_EQ(textOf(*sale, "tfOldPrice"), "1.99");

    // A catalogue that fails ends it.
    sale->close();
    // Emptying the courses makes the next dialog wait for the store again. The sale pack is still
    // set, so it is the error event that closes the dialog, not a lack of anything to sell.
    store->courses.clear();
    auto failed = DialogManager::open(OFFER_DIALOG);
    step(2);
    store->raise(PurchaseControllerEvent::CONFIG_LOADED_ERROR);
    EXPECT_TRUE(failed->closed());
}

TEST_F(Offers, AnAnnouncementPostsItsStoryOnceSharedOrNotAndReportsWhatTheNetworkTook) {
    // The parameters are read by position: kind, ident, headline, name and score, then two flags
    // which here show the fireworks and leave the present hidden.
    auto unlock = std::dynamic_pointer_cast<UnlockDialog>(
        DialogManager::open(UNLOCK_DIALOG, false,
                            {std::string("booster"), std::string("12"), std::string("New booster!"),
                             std::string("The Bubble Toad"), std::string(), true, false}));
    step(2);
    EXPECT_EQ(textOf(*unlock, "levelUnlockTf"), "New booster!");
    EXPECT_EQ(textOf(*unlock, "unlockTf"), "The Bubble Toad");
    EXPECT_EQ(textOf(*unlock, "scoreTf"), "");
    EXPECT_EQ(textOf(*unlock, "tfButton"), "Share");
    EXPECT_TRUE(unlock->layout().child("decorFireworks")->visible());
    EXPECT_FALSE(unlock->layout().child("decorPresent")->visible());
    // Closing counts as an implicit share: the story is posted with explicitShare false, and the
    // direct close afterwards must not post it again.
    press(*unlock->layout().child("btnClose"));
    step();
    unlock->close();
    ASSERT_EQ(stories->posts.size(), 1u) << "closing posts the story, once";
    EXPECT_EQ(stories->posts[0].kind, "booster");
    EXPECT_FALSE(stories->posts[0].explicitShare);
    // Agrees with the flag on the post: false after a plain close, and true further down, where
    // the share button was pressed.
    EXPECT_FALSE(unlock->explicitPost("booster"));
    // The answer comes after the announcement has gone, and is still heard.
    unlock.reset();
    // The test's own reference to the dialog is dropped first, so handling the answer must not
    // rely on the dialog being alive. The id in the answer is what gets reported.
    stories->posts[0].answer(Value::object({{"id", "story-1"}}));
    ASSERT_EQ(stories->streamPosts.size(), 1u);
    EXPECT_EQ(stories->streamPosts[0].first, "story-1");
    EXPECT_EQ(stories->streamPosts[0].second["subtype1"].textOr(""), "implicit");
    EXPECT_EQ(stories->streamPosts[0].second["subtype2"].textOr(""), "unlock");
    EXPECT_EQ(stories->streamPosts[0].second["subtype3"].numberOr(0), 2) << "the player's last open level";

    // Only the kind and the ident are given, so the remaining parameters may be left out.
    auto cactus = std::dynamic_pointer_cast<UnlockDialog>(
        DialogManager::open(UNLOCK_DIALOG, false, {std::string("obstacle"), std::string("cactus")}));
    step(2);
    press(*cactus->layout().child("btnShare"));
    step();
    ASSERT_EQ(stories->posts.size(), 2u);
    EXPECT_EQ(stories->posts[1].kind, "obstacle");
    EXPECT_TRUE(stories->posts[1].explicitShare);
    EXPECT_TRUE(cactus->explicitPost("obstacle"));
    // A network that refused, or gave nothing, is not reported.
    stories->posts[1].answer(Value::object({{"error", "cancelled"}}));
    stories->posts[1].answer(Value(nullptr));
    // Still the one report from the first story; neither the error nor the null added another.
    EXPECT_EQ(stories->streamPosts.size(), 1u);
    // Half the free space on each axis: (200 - 100) / 2 = 50 and (120 - 60) / 2 = 30.
    const auto [x, y] = UnlockDialog::centred(200, 120, 100, 60);
    EXPECT_EQ(x, 50);
    EXPECT_EQ(y, 30);
}

} // namespace
} // namespace tovik::testing
