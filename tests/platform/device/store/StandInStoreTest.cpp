#include <string>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/controls/ControlsFixture.h"
#include "platform/device/store/StandInSheet.h"
#include "platform/device/store/StandInStore.h"
#include "platform/device/store/UnsupportedStore.h"
#include "platform/io/BackgroundWriter.h"
#include "platform/io/LocalStores.h"
#include "platform/io/TempFolder.h"
#include "platform/motion/TimerService.h"

namespace tovik::testing {
namespace {

// Names the owner of the listeners and holds nothing itself.
struct Owner : Object {};

/// The stand-in store on a stage, with its owned items kept in a local store of a temporary folder.
class StandInStoreTest : public ControlsTest {
protected:
    // Makes a store with two products and listens to it before any call is made. With null for
    // owned, no local store keeps the purchases.
    Ref<StandInStore> makeStore(LocalStore* owned) {
        auto made = make<StandInStore>(
            std::vector<StoreItemDetails>{{"pack_a", "$0.99", 990000, "USD"}, {"pack_b", "$1.99", 1990000, "USD"}},
            owned, stage, timers.get());
        listen(*made);
        return made;
    }
    // Takes the common base, so both stores are recorded alike. The two lists grow together:
    // data[i] belongs to answers[i].
    void listen(StoreBilling& store) {
        for (const char* type :
             {StoreBilling::SERVICE_READY, StoreBilling::BILLING_UNSUPPORTED, StoreBilling::ITEM_DETAILS_LOADED,
              StoreBilling::ITEM_DETAILS_FAILED, StoreBilling::PURCHASE_SUCCEEDED, StoreBilling::PURCHASE_FAILED,
              StoreBilling::CONSUME_SUCCEEDED, StoreBilling::CONSUME_FAILED}) {
            store.addEventListener(type, owner.get(), [this](Event& e) {
                answers.push_back(e.type());
                data.push_back(e.data());
            });
        }
    }
    // Finds the sheet on the stage by name at each press, so it fails if no sheet is open.
    void press(const char* name) {
        auto* sheet = dynamic_cast<StandInSheet*>(stage->childByName("standInSheet"));
        ASSERT_NE(sheet, nullptr);
        auto* button = dynamic_cast<Button*>(sheet->childByName(name));
        ASSERT_NE(button, nullptr);
        button->dispatchEventWith(control_events::TRIGGERED);
    }
    // Needs at least one recorded answer, as back() on an empty vector is undefined. A missing
    // code reads as 0.
    [[nodiscard]] int lastCode() const { return static_cast<int>(data.back()["code"].numberOr(0)); }

    TempFolder folder;
    BackgroundWriter writer;
    Ref<TimerService> timers = make<TimerService>();
    Ref<Owner> owner = make<Owner>();
    std::vector<std::string> answers;
    std::vector<Value> data;
};

TEST_F(StandInStoreTest, ASheetAsksAndWhatWasBoughtStaysOwnedAcrossRuns) {
    LocalStores stores(folder.path(), writer);
    auto store = makeStore(stores.open("standInStore"));
    store->startService("key");
    store->loadItemDetails({"pack_b", "unknown"});
    EXPECT_TRUE(answers.empty()) << "never inside the call";
    timers->poll();
    ASSERT_EQ(answers, (std::vector<std::string>{"serviceReady", "itemDetailsLoaded"}));
    // "unknown" is not among the products and is left out, so pack_b alone is returned.
    ASSERT_EQ(data[1].size(), 1u);
    EXPECT_EQ(data[1][0]["priceMicros"].numberOr(0), 1990000);

    store->purchase("pack_a");
    // No poll is needed: the button's answer comes within the press, and the sheet is gone
    // afterwards.
    press(StandInSheet::CANCEL);
    EXPECT_EQ(answers.back(), "purchaseFailed");
    EXPECT_EQ(lastCode(), StoreBilling::USER_CANCELED);
    EXPECT_EQ(stage->childByName("standInSheet"), nullptr);

    store->purchase("pack_a");
    press(StandInSheet::ACCEPT);
    EXPECT_EQ(answers.back(), "purchaseSucceeded");
    EXPECT_EQ(data.back()["productId"].textOr(""), "pack_a");
    EXPECT_FALSE(data.back()["token"].textOr("").empty());
    // Purchases are written in the background; without the flush the stores opened below might not
    // find pack_a.
    ASSERT_TRUE(writer.flush());
    store->dispose();

    LocalStores later(folder.path(), writer);
    auto again = makeStore(later.open("standInStore"));
    EXPECT_TRUE(again->owns("pack_a"));
    // Already owned, so no sheet asks and the refusal comes with the poll.
    again->purchase("pack_a");
    timers->poll();
    EXPECT_EQ(lastCode(), StoreBilling::ITEM_ALREADY_OWNED);
    again->consume("pack_a");
    // pack_b was never bought, so this one fails; the answer before it, at size() - 2, belongs to
    // pack_a.
    again->consume("pack_b");
    timers->poll();
    EXPECT_EQ(answers[answers.size() - 2], "consumeSucceeded");
    EXPECT_EQ(answers.back(), "consumeFailed");
    EXPECT_FALSE(again->owns("pack_a"));
}

TEST_F(StandInStoreTest, OnePurchaseAtATimeAndUnknownProductsFail) {
    auto store = makeStore(nullptr);
    store->purchase("pack_a");
    // The sheet for pack_a is still open, so this fails with ERROR. The unknown product fails with
    // ITEM_UNAVAILABLE even so, and pack_a itself has no answer yet.
    store->purchase("pack_b");
    store->purchase("nothing");
    timers->poll();
    EXPECT_EQ(answers, (std::vector<std::string>{"purchaseFailed", "purchaseFailed"}));
    EXPECT_EQ(static_cast<int>(data[0]["code"].numberOr(0)), StoreBilling::ERROR);
    EXPECT_EQ(lastCode(), StoreBilling::ITEM_UNAVAILABLE);
    store->dispose();
    EXPECT_EQ(stage->childByName("standInSheet"), nullptr) << "the sheet goes with its store";
}

TEST_F(StandInStoreTest, TheUnsupportedStoreAnswersEveryCallWithAFailure) {
    auto store = make<UnsupportedStore>(timers.get());
    listen(*store);
    EXPECT_FALSE(store->isSupported());
    store->startService("");
    store->loadItemDetails({"pack_a"});
    store->purchase("pack_a");
    store->consume("pack_a");
    EXPECT_TRUE(answers.empty());
    timers->poll();
    // One poll delivers all four failures in the order of the calls, so data[2] is the purchase.
    EXPECT_EQ(answers,
              (std::vector<std::string>{"billingUnsupported", "itemDetailsFailed", "purchaseFailed", "consumeFailed"}));
    EXPECT_EQ(static_cast<int>(data[2]["code"].numberOr(0)), StoreBilling::BILLING_UNAVAILABLE);
}

} // namespace
} // namespace tovik::testing
