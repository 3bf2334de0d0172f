/*
 * Runs the analytics queue against a stub host and a real database file in a temporary folder, so
 * a test can check both which requests went out and which rows are left. A test calls start(),
 * hands events to the client with track() and then pumps, which gives requests, database work and
 * timers their turn. The queue's pauses run on a manual clock, while the limits on pumping use
 * real time, so a pause ends only when a test advances the clock. A second start() over the same
 * folder and config store plays the part of an application restart.
 */
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "online/queue/MobileStatisticPreprocessor.h"
#include "online/statistic/AnalyticsApi.h"
#include "platform/core/Clock.h"
#include "platform/device/DeviceEvents.h"
#include "platform/io/BackgroundWriter.h"
#include "platform/io/Database.h"
#include "platform/io/HttpClient.h"
#include "platform/io/LocalStores.h"
#include "platform/io/TempFolder.h"
#include "platform/motion/TimerService.h"
#include "shell/server/GameServerStub.h"

namespace tovik {
namespace {

using namespace std::chrono_literals;
using testing::GameServerStub;

constexpr std::int64_t startMs = 1'700'000'000'000;
constexpr double dayMs = 86'400'000;

/// The queue between a client and a loopback analytics host, on a manual clock and a network that the test sets.
class SendQueueTest : public ::testing::Test {
protected:
    void SetUp() override { Clock::install(clock); }
    void TearDown() override {
        // The queue stays null until start() has run, while the client is built with the fixture
        // and needs no check. The queue goes first because the client still refers to it.
        if (queue) {
            queue->dispose();
        }
        client->dispose();
        // The installed clock is shared by the whole process, so the system clock is put back for
        // whatever runs next.
        Clock::install(std::make_shared<SystemClock>());
    }

    // May be called again within a test. The old queue is disposed first, so that two of them do
    // not work on one database file; rows and config values carry over, and the same client is
    // pointed at the new queue.
    void start() {
        if (queue) {
            queue->dispose();
        }
        MobileStatisticPreprocessor::Setup setup;
        setup.databaseFile = storage / MobileStatisticPreprocessor::DATABASE_FILE;
        setup.config = config;
        setup.client = client;
        // Reads the fixture's field on every call, so a test can change the network without
        // rebuilding the queue.
        setup.networkType = [this] { return network; };
        setup.networkEvents = device.get();
        setup.timers = timers.get();
        queue = make<MobileStatisticPreprocessor>(setup);
        client->setPreprocessor(queue);
    }
    // The field is set before the event goes out, so a listener that asks for the network type
    // while handling it gets the new one.
    void setNetwork(NetworkType type) {
        network = type;
        device->dispatchEventWith(device_events::NETWORK_CHANGE);
    }
    void track(const std::string& name) { client->trackEvent(std::string("u1"), name); }

    /// Polls as frames would, for `polls` rounds, waiting on requests and on the database in real time.
    void pump(int polls = 40) {
        for (int i = 0; i < polls; ++i) {
            // Only a round with a request in flight waits here; an idle one passes 0 ms and moves
            // on.
            http.wait(http.inFlight() > 0 ? 20ms : 0ms);
            const auto deadline = std::chrono::steady_clock::now() + 2s;
            // Timers are polled inside the loop too, so work that depends on them can finish while
            // the queue is busy. After two real seconds the round goes on regardless, so a stuck
            // queue fails an expectation instead of hanging the run.
            while (queue && queue->busy() && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(1ms);
                timers->poll();
            }
            http.poll();
            timers->poll();
        }
    }
    template <class Condition>
    bool pumpUntil(Condition done) {
        // The condition is tested before the first round, so one that already holds returns at
        // once. The manual clock is not moved here: a condition that needs a pause to end must
        // have its advance() beforehand.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            pump(1);
        }
        return true;
    }
    /// The names of the events that reached the host, in order.
    [[nodiscard]] std::vector<std::string> sent() const {
        std::vector<std::string> names;
        for (const auto& seen : stub.seen()) {
            const auto name = seen.params.find("n");
            // A request without a name is listed by its target, so an unexpected one breaks the
            // comparison instead of vanishing from it.
            names.push_back(name != seen.params.end() ? name->second : seen.target);
        }
        return names;
    }
    [[nodiscard]] double rows() const {
        // Counts through a connection of its own, so it sees what is stored in the file, not what
        // the queue holds in memory. A result that is not a number becomes -1, which matches no
        // expected count.
        auto db = Database::open(storage / MobileStatisticPreprocessor::DATABASE_FILE);
        return db->execute("SELECT count(*) AS n FROM statistic").rows[0]["n"].numberOr(-1);
    }

    // Members are built from top to bottom and later ones use earlier ones: the stores need the
    // folder and the writer, the timers need the clock, and the client needs the stub's port. Keep
    // that order.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(startMs);
    GameServerStub stub;
    testing::TempFolder storage;
    HttpClient http{storage.path()};
    BackgroundWriter writer;
    LocalStores stores{storage / "stores", writer};
    LocalStore* config = stores.open(MobileStatisticPreprocessor::CONFIG_STORE);
    Ref<TimerService> timers = make<TimerService>(clock);
    Ref<EventDispatcher> device = make<EventDispatcher>();
    NetworkType network = NetworkType::Wifi;
    Ref<AnalyticsApi> client =
        make<AnalyticsApi>(&http, "k3y", AnalyticsApi::Options{"127.0.0.1:" + std::to_string(stub.port()), false});
    Ref<MobileStatisticPreprocessor> queue;
};

TEST_F(SendQueueTest, MessagesWaitInTheTableAndGoOutOneAtATimeOldestFirst) {
    start();
    EXPECT_DOUBLE_EQ(config->get(MobileStatisticPreprocessor::LAST_SEND_KEY).numberOr(0), startMs)
        << "the seven days count from the first start";
    track("a");
    track("a");
    track("b");
    EXPECT_EQ(queue->heldCount(), 3u) << "held until the database is open";
    // The host sees a request before the queue can learn that it succeeded and delete the row, so
    // counting requests alone would end the wait too early.
    ASSERT_TRUE(pumpUntil([this] { return sent().size() == 3 && rows() == 0; }));
    EXPECT_EQ(sent(), (std::vector<std::string>{"a", "a", "b"}));
    EXPECT_EQ(stub.seen()[0].params.count("sdk"), 1u);
    EXPECT_EQ(stub.seen()[1].params.count("sdk"), 0u);

    // Handed over while one is in flight: stored, and the one in flight is not sent twice on its account.
    stub.script("/restv1/", {200, "", true});
    // The answer is now held back until release(), which keeps "c" in flight while "d" is stored
    // behind it.
    track("c");
    ASSERT_TRUE(pumpUntil([this] { return queue->messageInFlight(); }));
    track("d");
    pump(10);
    stub.release();
    ASSERT_TRUE(pumpUntil([this] { return sent().size() == 5 && rows() == 0; }));
    EXPECT_EQ(sent(), (std::vector<std::string>{"a", "a", "b", "c", "d"}));
    EXPECT_EQ(queue->heldCount(), 0u);
}

TEST_F(SendQueueTest, AFailedSendKeepsItsRowAndIsTriedAgainAfterAGrowingPause) {
    stub.script("/restv1/", {503, "", false});
    start();
    track("a");
    ASSERT_TRUE(pumpUntil([this] { return queue->failures() == 1; }));
    // However many rounds run, the manual clock stands still, so the pause cannot end by itself.
    pump(30);
    EXPECT_EQ(stub.seen().size(), 1u) << "no try before the pause is over";
    EXPECT_EQ(rows(), 1);
    clock->advance(1000);
    ASSERT_TRUE(pumpUntil([this] { return queue->failures() == 2; }));
    clock->advance(1000);
    pump(30);
    EXPECT_EQ(stub.seen().size(), 2u) << "the second pause is two seconds";
    clock->advance(1000);
    ASSERT_TRUE(pumpUntil([this] { return queue->failures() == 3; }));
    track("b");
    pump(30);
    EXPECT_EQ(stub.seen().size(), 3u) << "a new message does not cut the pause short";

    stub.script("/restv1/", {200, "", false});
    // The pauses double: 1000 ms, then 2000 ms, then 4000 ms. This advance ends the third, the
    // fourth try of "a" succeeds, and "b" follows without a pause of its own. The stub also lists
    // failed tries, hence four times "a".
    clock->advance(4000);
    ASSERT_TRUE(pumpUntil([this] { return rows() == 0; }));
    EXPECT_EQ(sent(), (std::vector<std::string>{"a", "a", "a", "a", "b"}));
    EXPECT_EQ(queue->failures(), 0);
    EXPECT_FALSE(config->get(MobileStatisticPreprocessor::DEPRECATED_KEY).isBool())
        << "failing on Wi-Fi never switches analytics off";
}

TEST_F(SendQueueTest, OffWiFiMessagesWaitAcrossRestartsUntilTheNetworkComesBack) {
    network = NetworkType::Mobile;
    start();
    track("a");
    track("b");
    pump();
    EXPECT_TRUE(stub.seen().empty());
    EXPECT_EQ(rows(), 2);

    start(); // a new run finds the rows
    track("c");
    pump();
    setNetwork(NetworkType::Mobile);
    pump();
    EXPECT_TRUE(stub.seen().empty()) << "mobile data sends nothing";
    // The clock has not moved since the start, so it is the change event that sets the sending
    // off, not a pause running out.
    setNetwork(NetworkType::Wifi);
    ASSERT_TRUE(pumpUntil([this] { return sent().size() == 3; }));
    EXPECT_EQ(sent(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(SendQueueTest, SevenDaysWithoutASendOffWiFiSwitchAnalyticsOffForGood) {
    network = NetworkType::None;
    start();
    track("a");
    pump();
    // One millisecond past the limit: 7 × 86,400,000 + 1 = 604,800,001 ms after the time that the
    // first start stored as the last send.
    clock->advance(static_cast<std::int64_t>(7 * dayMs) + 1);
    track("b");
    pump();
    EXPECT_TRUE(queue->deprecated());
    EXPECT_TRUE(config->get(MobileStatisticPreprocessor::DEPRECATED_KEY).boolOr(false));
    EXPECT_EQ(rows(), 2) << "the rows stay untouched";

    // Even Wi-Fi does not bring analytics back: the new queue finds the stored flag, leaves the
    // database closed, and "c" adds no row.
    network = NetworkType::Wifi;
    start();
    track("c");
    pump();
    EXPECT_FALSE(queue->databaseOpen());
    EXPECT_TRUE(stub.seen().empty());
    EXPECT_EQ(rows(), 2);
}

TEST_F(SendQueueTest, AStoredMessageThatCannotBeReadIsDroppedAndTheNextGoesOut) {
    {
        // The first row's JSON breaks off after the colon, the second has no type, and only the
        // third is whole. The handle goes out of scope before the queue opens the same file.
        auto db = Database::open(storage / MobileStatisticPreprocessor::DATABASE_FILE);
        db->execute("CREATE TABLE statistic (counter INTEGER PRIMARY KEY AUTOINCREMENT, messageType TEXT, params TEXT);"
                    "INSERT INTO statistic (messageType, params) VALUES ('evt', '{\"n\":'), (NULL, '{}'),"
                    "('evt', '{\"s\":\"u1\",\"n\":\"fine\"}')");
    }
    start();
    ASSERT_TRUE(pumpUntil([this] { return rows() == 0; }));
    EXPECT_EQ(sent(), std::vector<std::string>{"fine"});
}

TEST_F(SendQueueTest, ADatabaseThatDoesNotOpenHoldsMessagesInMemory) {
    // A directory takes the place of the database file, so opening it fails.
    std::filesystem::create_directories(storage / MobileStatisticPreprocessor::DATABASE_FILE);
    start();
    for (std::size_t i = 0; i < MobileStatisticPreprocessor::MAX_HELD + 5; ++i) {
        track("x");
    }
    pump();
    EXPECT_FALSE(queue->databaseOpen());
    // The five messages above the limit are dropped. All share one name, so this does not show
    // which ones.
    EXPECT_EQ(queue->heldCount(), MobileStatisticPreprocessor::MAX_HELD);
    EXPECT_TRUE(stub.seen().empty());
}

} // namespace
} // namespace tovik
