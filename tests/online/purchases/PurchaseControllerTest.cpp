/*
 * Tests buying diamond and coin packs, from loading product pages off a loopback game server to
 * crediting the player. Starting the controller fetches five pages in turn and then asks the store
 * for details, which are merged into the packs the pages made. A purchase passes from the
 * controller to the store and back as events, then credits the player, saves, tells the game
 * server and sends an analytics message. The clock is manual because its time is part of each
 * page's path, while waiting for HTTP uses real time. The store can be swapped for one that fails,
 * is missing or stays silent.
 */
#include <algorithm>
#include <chrono>

#include <gtest/gtest.h>

#include "model/events/GameEvents.h"
#include "model/settings/ApplicationProperties.h"
#include "model/store/BankProductData.h"
#include "model/user/MoneyData.h"
#include "model/user/UserData.h"
#include "online/purchases/DeviceStore.h"
#include "online/purchases/PurchaseControllerAndroid.h"
#include "online/statistic/CapturingPreprocessor.h"
#include "online/statistic/StatisticManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Json.h"
#include "platform/device/store/StandInStore.h"
#include "platform/device/store/UnsupportedStore.h"
#include "platform/io/HttpClient.h"
#include "platform/io/TempFolder.h"
#include "platform/motion/TimerService.h"
#include "shell/server/GameServerStub.h"

namespace tovik {
namespace {

using namespace std::chrono_literals;
using testing::GameServerStub;

constexpr std::int64_t startMs = 1'700'000'000'000;
// The path holds the time at which the controller starts loading, so a test that moves the clock
// before that would find no pages here.
const std::string pagePath = "/money/customizedetails/null/en_US/" + std::to_string(startMs) + "/";

// Builds the smallest page that can be read as a product. The quantities are a comma-separated
// list whose first entry is what a purchase credits, and the starter tag counts by being there, as
// its content is empty. Nothing is escaped, so the arguments must not contain quotes.
std::string productPage(const std::string& url, const std::string& types, const std::string& quantities,
                        const std::string& usd, bool starter = false) {
    return "<html><head><meta property=\"og:url\" content=\"" + url +
           "\"/><meta property=\"product:price:amount\" content=\"" + usd +
           "\"/><meta property=\"product:price:currency\" content=\"USD\"/><div><meta property=\"custom:type\" "
           "content=\"" +
           types + "\"/><meta property=\"custom:quantity\" content=\"" + quantities + "\"/>" +
           (starter ? "<meta property=\"custom:starter\" content=\"\"/>" : "") + "</div></head></html>";
}

// The page number follows five characters of fixed text, and the helper that lists the requested
// pages relies on that position.
std::string pageName(int i) {
    return "cash_" + std::to_string(i) + "_mobile.html";
}

// An empty object that serves as the owner of the tests' event listeners.
struct Owner : Object {};

/// The controller against a loopback game server on a fixed clock, so that each page has its own path; the store
/// is the stand-in (accepting at once, as it does without a sheet layer) unless a test gives another. Every
/// analytics message is caught.
class PurchaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before any controller starts loading, so that the paths asked for match the
        // scripted ones.
        Clock::install(clock);
        ApplicationProperties::BASE_SERVER_URL = stub.base();
        for (int i = 1; i <= 5; ++i) {
            // Page 2, for example, gives cash with the quantities 20,5 at 2.99. Page 3 is the only
            // one that gives coins.
            servePage(i, productPage("http://pages/" + pageName(i), i == 3 ? "coin" : "cash",
                                     std::to_string(i * 10) + ",5", std::to_string(i) + ".99"));
        }
        StatisticManager::reset();
        // The statistics need a service, a key and a user before they build messages. The
        // preprocessor then keeps each message where a test can read it.
        StatisticManager::setService(&http, "127.0.0.1:1");
        StatisticManager::changeApiKey("0123456789abcdef0123456789abcdef");
        StatisticManager::instance().setPreprocessor(analytics);
        StatisticManager::initBaseTracking(Value::object({{"uid", "u1"}}));
        // Starting amounts of 3 cash and 4 coins, to which the tests add what they bought.
        player->readExternal(Value::object({{"cash", 3}, {"coin", 4}}));
    }
    void TearDown() override {
        // A test may have disposed its controller already and built another; the one held last is
        // disposed here.
        if (controller) {
            controller->dispose();
        }
        StatisticManager::reset();
        ApplicationProperties::BASE_SERVER_URL.clear();
        Clock::install(std::make_shared<SystemClock>());
    }

    // Scripting a page again replaces its reply for later requests, even while a controller is
    // loading.
    void servePage(int i, std::string body, int status = 200) {
        GameServerStub::Reply reply;
        reply.body = std::move(body);
        reply.status = status;
        stub.script(pagePath + pageName(i), reply);
    }

    void build(std::shared_ptr<StoreBilling> withStore = nullptr) {
        store =
            withStore ? std::move(withStore) : make<StandInStore>(standInProducts(), nullptr, nullptr, timers.get());
        PurchaseHooks hooks;
        hooks.http = &http;
        // The busy flag stands for the game's waiting screen, so it must be down again at the end
        // of each path, including the failures.
        hooks.showBusy = [this] { busy = true; };
        hooks.hideBusy = [this] { busy = false; };
        hooks.player = [this] { return player.get(); };
        hooks.saveUser = [this] { ++saves; };
        hooks.timers = timers.get();
        controller = make<PurchaseControllerAndroid>(false, false, hooks, store);
        // Records each event in the order it arrives, so that a test can check both the number and
        // the order.
        for (const char* type : {PurchaseControllerEvent::CONFIG_LOADED, PurchaseControllerEvent::CONFIG_LOADED_ERROR,
                                 PurchaseControllerEvent::PURCHASE_PROCESS_START,
                                 PurchaseControllerEvent::PURCHASE_SUCCESS, PurchaseControllerEvent::PURCHASE_CANCEL}) {
            controller->addEventListener(type, owner.get(), [this](Event& e) { events.push_back(e.type()); });
        }
    }

    template <class Condition>
    bool pumpUntil(Condition done) {
        // Measured on the steady clock, because the installed manual clock stands still and would
        // never reach a deadline. On a time-out this returns false, so the caller's assertion
        // stops the test itself.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            http.wait(5ms);
            http.poll();
            timers->poll();
            // Some of the tests' stores answer through the shared timer service, which the
            // fixture's own timers do not cover.
            TimerService::shared().poll();
        }
        return true;
    }
    // A few turns without waiting, for work that is already due. It does not poll the shared
    // timers and does not wait for the network.
    void settle() {
        for (int i = 0; i < 4; ++i) {
            http.poll();
            timers->poll();
        }
    }
    /// Loads the pages and the store's details.
    void loadCatalogue() {
        build(store);
        // Being inited means that both the pages and the store's details are in. The events seen
        // on the way are then cleared, so a test's counts begin with its own purchase.
        controller->init();
        ASSERT_TRUE(pumpUntil([this] { return controller->isInited(); }));
        events.clear();
    }
    [[nodiscard]] std::vector<int> pagesAsked() const {
        std::vector<int> asked;
        for (const auto& seen : stub.seen()) {
            if (seen.target.rfind(pagePath, 0) == 0) {
                // Skips the fixed text to reach the number and reads one digit, so this holds only
                // for pages 1 to 9.
                asked.push_back(seen.target[pagePath.size() + 5] - '0');
            }
        }
        return asked;
    }
    [[nodiscard]] long count(const char* type) const { return std::count(events.begin(), events.end(), type); }
    // Compares the whole path, so it counts only exact matches.
    [[nodiscard]] long seen(const std::string& path) const {
        const auto all = stub.seen();
        return std::count_if(all.begin(), all.end(), [&](const auto& s) { return s.target == path; });
    }
    [[nodiscard]] int cash() const { return player->getMoneyDataByType("cash")->value(); }
    [[nodiscard]] int coin() const { return player->getMoneyDataByType("coin")->value(); }
    // Counts from 1 by position in the catalogue, not by page number. The two differ as soon as a
    // page is missing or holds the sale. A position out of range throws.
    [[nodiscard]] std::shared_ptr<BankProductData> pack(int i) const {
        return controller->coursesHASH().at(static_cast<std::size_t>(i - 1));
    }

    // Starts at the time that is written into the page paths.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(startMs);
    GameServerStub stub;
    testing::TempFolder app;
    HttpClient http{app.path()};
    Ref<TimerService> timers = make<TimerService>();
    Ref<Owner> owner = make<Owner>();
    Ref<UserData> player = make<UserData>(true);
    std::shared_ptr<testing::CapturingPreprocessor> analytics = std::make_shared<testing::CapturingPreprocessor>();
    std::shared_ptr<StoreBilling> store;
    Ref<PurchaseControllerAndroid> controller;
    std::vector<std::string> events;
    bool busy = false;
    int saves = 0;
};

TEST_F(PurchaseTest, PagesLoadInOrderAndTheStoreDetailsFollow) {
    build();
    controller->init();
    auto early = make<Owner>();
    int firstSeenByLate = 0;
    // The value is overwritten by each event heard, so what remains belongs to the last one: 2 if
    // the controller was ready by then, 1 if only the pages were in.
    controller->addEventListener(PurchaseControllerEvent::CONFIG_LOADED, early.get(),
                                 [&](Event&) { firstSeenByLate = controller->isInited() ? 2 : 1; });
    ASSERT_TRUE(pumpUntil([this] { return controller->isInited(); }));
    EXPECT_EQ(pagesAsked(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(count(PurchaseControllerEvent::CONFIG_LOADED), 2) << "the pages' event, then the store's";
    EXPECT_EQ(firstSeenByLate, 2) << "a listener that came after init hears only the store's event";
    ASSERT_EQ(controller->coursesHASH().size(), 5u);
    // The store's product id and price text replace the page's address and price. The page's own
    // dollar price stays beside them, so pack 2 shows $1.99 and still knows 2.99.
    EXPECT_EQ(pack(2)->url(), "ru.quillmarsh.tz_diamonds_52");
    EXPECT_EQ(pack(2)->getLocalizedPrice(), "$1.99");
    EXPECT_DOUBLE_EQ(pack(1)->intPrice(), 0.99);
    EXPECT_EQ(pack(2)->currencyID(), "USD");
    EXPECT_DOUBLE_EQ(pack(2)->getPriceByCurrency("USD", 1), 2.99) << "the page's price stays";
    EXPECT_FALSE(busy);

    // With the catalogue complete, a second start must not send any page request.
    controller->init();
    settle();
    EXPECT_EQ(pagesAsked().size(), 5u) << "a complete catalogue is not loaded again";
}

TEST_F(PurchaseTest, AFailedPageGoesLastAndFiveFailuresInARowEndTheRun) {
    // Page 2 fails once only: it is scripted anew after its first request.
    stub.script(pagePath + pageName(2), {503, "", false});
    build();
    controller->init();
    // Waits until the failing request has reached the server before changing the reply, so that
    // the first try gets the 503 and the retry gets the new page.
    ASSERT_TRUE(pumpUntil([this] { return pagesAsked().size() >= 2; }));
    // The address in the page marks it as the sale offer, whichever page number it came from.
    servePage(2, productPage("http://pages/sale_offer.html", "cash", "7", "0.5"));
    ASSERT_TRUE(pumpUntil([this] { return controller->isInited(); }));
    // The failed page goes to the back of the queue, so 2 is asked again after 5.
    EXPECT_EQ(pagesAsked(), (std::vector<int>{1, 2, 3, 4, 5, 2}));
    EXPECT_EQ(controller->coursesHASH().size(), 4u) << "the sale offer is kept apart";
    ASSERT_TRUE(controller->salePackData());

    // A fresh controller on a server that sends a page 4 too long to be a product page and a page 5 cut short.
    servePage(4, productPage("http://pages/4", "cash", "1", "1") + std::string(300 << 10, ' '));
    // After page 3 only pages 4 and 5 are left, and both fail at each try. No success comes
    // between to break the row of failures, so the run ends with an error.
    servePage(5, "<html><head><meta");
    controller->dispose();
    events.clear();
    build();
    controller->init();
    ASSERT_TRUE(pumpUntil([this] { return count(PurchaseControllerEvent::CONFIG_LOADED_ERROR) == 1; }));
    // These are pages 1 and 3.
    EXPECT_EQ(controller->coursesHASH().size(), 2u) << "the packs read before the failure stay (page 2 is the sale)";
    EXPECT_FALSE(busy);
    EXPECT_FALSE(controller->isInited());
}

TEST_F(PurchaseTest, EmptyPagesCountAsAnsweredAndNoServerFailsQuietly) {
    // An empty body with status 200 is an answer, so the page is not tried again. It only adds no
    // pack, which leaves four.
    servePage(1, "");
    build();
    controller->init();
    ASSERT_TRUE(pumpUntil([this] { return controller->isInited(); }));
    EXPECT_EQ(controller->coursesHASH().size(), 4u);

    // This is no web address, so no page can be fetched. The run must still end with its error
    // event and lower the busy flag.
    ApplicationProperties::BASE_SERVER_URL = "data";
    controller->dispose();
    build();
    controller->init();
    ASSERT_TRUE(pumpUntil([this] { return count(PurchaseControllerEvent::CONFIG_LOADED_ERROR) == 1; }));
    EXPECT_FALSE(busy);
}

TEST_F(PurchaseTest, AStalledPageTimesOutWithoutHoldingUpTheOthers) {
    HttpSettings quick;
    // Applies to a whole request, so a reply that never finishes is given up after a fifth of a
    // second.
    quick.totalTimeout = 200ms;
    HttpClient impatient(app.path(), quick);
    // The last field makes the server hold this reply back until it is released.
    stub.script(pagePath + pageName(1), {200, productPage("http://pages/1", "cash", "1", "1"), true});
    // The hooks are only partly filled and there is no store, as this test ends before either
    // would be needed.
    PurchaseHooks hooks;
    hooks.http = &impatient;
    hooks.hideBusy = [this] { busy = false; };
    hooks.timers = timers.get();
    hooks.player = [this] { return player.get(); };
    auto stalled = make<PurchaseControllerAndroid>(false, false, hooks, nullptr);
    bool failed = false;
    stalled->addEventListener(PurchaseControllerEvent::CONFIG_LOADED_ERROR, owner.get(),
                              [&](Event&) { failed = true; });
    stalled->init();
    // The fixture's pump polls its own HTTP client and not this one, so the test needs a loop of
    // its own. Page 1 stalls at each retry, but five time-outs of 200 ms take about one second,
    // well below the limit of 8.
    const auto deadline = std::chrono::steady_clock::now() + 8s;
    while (!failed && std::chrono::steady_clock::now() < deadline) {
        impatient.wait(5ms);
        impatient.poll();
        timers->poll();
    }
    ASSERT_TRUE(failed);
    EXPECT_EQ(stalled->coursesHASH().size(), 4u) << "the other packs came in meanwhile";
    // Lets the held reply go, so that the server is not left waiting on it.
    stub.release();
    stalled->dispose();
}

TEST_F(PurchaseTest, AFirstPurchaseIsCreditedToldSavedAndReported) {
    loadCatalogue();
    controller->purchase(pack(2));
    // The start event comes inside the call, while the result arrives on a later turn. The list
    // therefore holds exactly one entry here.
    EXPECT_EQ(events, std::vector<std::string>{"purchaseProcessStart"});
    EXPECT_TRUE(busy);
    ASSERT_TRUE(pumpUntil([this] { return count(PurchaseControllerEvent::PURCHASE_SUCCESS) == 1; }));
    EXPECT_EQ(cash(), 3 + 20) << "the page's first quantity";
    EXPECT_EQ(coin(), 4);
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(busy);
    ASSERT_TRUE(pumpUntil([this] { return seen("/money/mobile/realpurchase") == 1; }));
    // The copy has to stay alive as long as the iterator into it is used.
    const auto all = stub.seen();
    const auto told =
        std::find_if(all.begin(), all.end(), [](const auto& s) { return s.target == "/money/mobile/realpurchase"; });
    const auto data = json::parse(told->params.find("data")->second);
    ASSERT_TRUE(data);
    // The game server is told the store's product id and the store's price of 1.99, not the page's
    // values.
    EXPECT_EQ((*data)["packID"].textOr(""), "ru.quillmarsh.tz_diamonds_52");
    EXPECT_EQ((*data)["uid"].textOr(""), "u1");
    EXPECT_DOUBLE_EQ((*data)["price"].numberOr(0), 1.99);
    EXPECT_FALSE((*data)["id"].textOr("").empty());
    ASSERT_FALSE(analytics->messages.empty());
    // Analytics uses the page's price instead: 2.99 dollars become 299 cents. The name joins the
    // currency and the quantity bought, cash and 20.
    EXPECT_EQ(json::stringify(analytics->messages.back().params),
              R"({"s":"u1","v":299,"tu":"indirect","st1":"cash_20"})");

    // The third pack's page credits coins.
    controller->purchase(pack(3));
    ASSERT_TRUE(pumpUntil([this] { return count(PurchaseControllerEvent::PURCHASE_SUCCESS) == 2; }));
    EXPECT_EQ(coin(), 4 + 30);
    EXPECT_EQ(cash(), 23);
}

TEST_F(PurchaseTest, AnOwnedPackIsConsumedAndBoughtAgainOnce) {
    loadCatalogue();
    controller->purchase(pack(1));
    ASSERT_TRUE(pumpUntil([this] { return count(PurchaseControllerEvent::PURCHASE_SUCCESS) == 1; }));
    // The pack is already owned, so the controller has to consume it and buy it again. Listeners
    // see none of that: two calls give two starts, two successes and no cancel.
    controller->purchase(pack(1));
    ASSERT_TRUE(pumpUntil([this] { return count(PurchaseControllerEvent::PURCHASE_SUCCESS) == 2; }));
    EXPECT_EQ(count(PurchaseControllerEvent::PURCHASE_PROCESS_START), 2);
    EXPECT_EQ(count(PurchaseControllerEvent::PURCHASE_CANCEL), 0);
    EXPECT_EQ(cash(), 3 + 10 + 10);
    EXPECT_EQ(saves, 2);
}

/// A store that answers every purchase with one failure code, and says an owned item is owned again after it was
/// consumed.
struct FailingStore final : StoreBilling {
    // A test may change this between purchases to choose the next failure.
    int code = StoreBilling::ERROR;
    int purchases = 0;
    bool isSupported() const override { return true; }
    void startService(const std::string&) override { later(SERVICE_READY, Value(nullptr)); }
    void loadItemDetails(const std::vector<std::string>& ids) override {
        Value list = Value::array();
        for (const auto& id : ids) {
            // The micros are a word and the list ends with a bare number, so the controller has to
            // cope with details of the wrong type.
            list.push(Value::object({{"productId", id}, {"priceText", "$1"}, {"priceMicros", "lots"}}));
        }
        list.push(42);
        later(ITEM_DETAILS_LOADED, list);
    }
    void loadInventory() override {}
    void purchase(const std::string& id) override {
        ++purchases;
        // Fails with the same code each time, also after a consume. A controller that retried
        // without limit would never come to an end.
        later(PURCHASE_FAILED, Value::object({{"code", code}, {"productId", id}, {"message", "no"}}));
    }
    void consume(const std::string& id) override { later(CONSUME_SUCCEEDED, Value::object({{"productId", id}})); }
    // Sends the event from a zero timer, so that an answer never arrives inside the call that
    // caused it. It uses the shared timers, so only the waiting pump delivers it.
    void later(std::string type, Value data) {
        TimerService::shared().setTimeout(
            this, 0, [this, type = std::move(type), data = std::move(data)] { dispatchEventWith(type, false, data); });
    }
};

TEST_F(PurchaseTest, StoreFailuresCancelWithoutCreditAndAStoreThatIsNotThereCancelsToo) {
    // Kept under its own type as well, so that the test can change the code and read the number of
    // purchases.
    auto failing = make<FailingStore>();
    store = failing;
    loadCatalogue();
    const auto pumpBoth = [this](long cancels) {
        return pumpUntil([&] { return count(PurchaseControllerEvent::PURCHASE_CANCEL) == cancels; });
    };
    // The unreadable price becomes NaN, not 0, so it cannot be taken for a free pack.
    EXPECT_TRUE(std::isnan(pack(1)->intPrice())) << "a price that is no number is left unknown";
    controller->purchase(pack(1));
    ASSERT_TRUE(pumpBoth(1));
    EXPECT_EQ(failing->purchases, 1);
    // The code for an owned item sets off the consume and one more try. That adds two purchases to
    // the earlier one, which makes 3.
    failing->code = StoreBilling::ITEM_ALREADY_OWNED;
    controller->purchase(pack(1));
    ASSERT_TRUE(pumpBoth(2));
    EXPECT_EQ(failing->purchases, 3) << "consumed and bought once more, then given up";
    EXPECT_EQ(cash(), 3);
    EXPECT_EQ(saves, 0);
    EXPECT_FALSE(busy);
    EXPECT_EQ(seen("/money/mobile/realpurchase"), 0);

    // Without billing the pages still load, and a purchase ends in a cancel on a later poll.
    controller->dispose();
    events.clear();
    build(make<UnsupportedStore>(timers.get()));
    controller->init();
    // The pages' event comes alone, as there are no store details to follow. The controller
    // therefore never counts as inited, though its packs are there.
    ASSERT_TRUE(pumpUntil([this] { return count(PurchaseControllerEvent::CONFIG_LOADED) == 1 && !busy; }));
    settle();
    EXPECT_FALSE(controller->isInited());
    controller->purchase(pack(1));
    // The cancel is put off to a later poll, so a caller can finish its own work before it is
    // told.
    EXPECT_EQ(count(PurchaseControllerEvent::PURCHASE_CANCEL), 0) << "not inside the call";
    settle();
    EXPECT_EQ(count(PurchaseControllerEvent::PURCHASE_CANCEL), 1);
    EXPECT_FALSE(busy);
    // A missing pack ends the same way, with a cancel and no crash.
    controller->purchase(nullptr);
    settle();
    EXPECT_EQ(count(PurchaseControllerEvent::PURCHASE_CANCEL), 2);
}

TEST_F(PurchaseTest, TheSalePackIsBoughtAsThePackOfItsPageAndWithoutOneTheAttemptIsCancelled) {
    loadCatalogue();
    // None of the five ordinary pages is a sale, so this attempt has nothing to buy.
    controller->purchaseSalePack();
    EXPECT_EQ(count(PurchaseControllerEvent::PURCHASE_CANCEL), 0) << "not inside the call";
    settle();
    EXPECT_EQ(count(PurchaseControllerEvent::PURCHASE_CANCEL), 1) << "there is no sale pack";
    EXPECT_FALSE(busy);

    // A sale on one of the store's pages is sold as that page's store product, and credits the sale's diamonds.
    controller->dispose();
    store.reset();
    servePage(2, productPage("http://pages/sale_offer.html", "cash", "500", "0.99"));
    loadCatalogue();
    ASSERT_TRUE(controller->salePackData());
    controller->purchaseSalePack();
    ASSERT_TRUE(pumpUntil([this] { return count(PurchaseControllerEvent::PURCHASE_SUCCESS) == 1; }));
    EXPECT_EQ(count(PurchaseControllerEvent::PURCHASE_PROCESS_START), 1);
    EXPECT_FALSE(busy);
    // The 3 from the start plus the sale page's 500, not the 20 that page 2 normally gives.
    EXPECT_EQ(cash(), 503);
}

/// A store that takes every call and never answers.
struct SilentStore final : StoreBilling {
    // It says it is supported, so the controller starts it and waits, unlike with a store that has
    // no billing.
    bool isSupported() const override { return true; }
    void startService(const std::string&) override {}
    void loadItemDetails(const std::vector<std::string>&) override {}
    void loadInventory() override {}
    void purchase(const std::string&) override {}
    void consume(const std::string&) override {}
};

TEST_F(PurchaseTest, AStoreThatNeverAnswersDoesNotLeaveTheGameBusy) {
    build(make<SilentStore>());
    controller->init();
    ASSERT_TRUE(pumpUntil([this] { return count(PurchaseControllerEvent::CONFIG_LOADED) == 1; }));
    // The pages are in, but the controller is still waiting for the store to start.
    EXPECT_TRUE(busy);
    // Moves the manual clock by exactly the time-out, so the waiting timer falls due without any
    // real wait.
    clock->advance(static_cast<std::int64_t>(PurchaseControllerAndroid::STORE_START_TIMEOUT_MS));
    settle();
    EXPECT_FALSE(busy);
    EXPECT_EQ(controller->coursesHASH().size(), 5u) << "the pages' packs stay, with their own prices";
}

TEST_F(PurchaseTest, TheStoreDescriptionEscapesTheStoreTexts) {
    BankProductData product;
    // Reads a page first, so that the object already holds quantities and a starter mark when the
    // store's description is read over it.
    ASSERT_TRUE(product.readExternal(productPage("x", "cash", "110,10", "3.99", true)));
    EXPECT_TRUE(product.isStarter());
    // The quotes and angle brackets would break the markup if they were put in as they are, so
    // getting the same text back shows that they were escaped. The price is in millionths: 990000
    // gives 0.99. The last two arguments are the starter and best marks, and both replace what the
    // page had set.
    ASSERT_TRUE(product.readExternal(PurchaseControllerAndroid::storeDescription(
        "ru.quillmarsh.tz_diamonds_110", "3,99 \"€\" <&>", 990000, "EUR", false, true)));
    EXPECT_EQ(product.url(), "ru.quillmarsh.tz_diamonds_110");
    EXPECT_EQ(product.getLocalizedPrice(), "3,99 \"€\" <&>");
    EXPECT_DOUBLE_EQ(product.intPrice(), 0.99);
    EXPECT_TRUE(product.isBest());
    EXPECT_FALSE(product.isStarter());
    EXPECT_EQ(product.internalValues()->front(), 110) << "the page's quantities stay";
}

} // namespace
} // namespace tovik
