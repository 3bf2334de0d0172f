/*
 * Runs the static `StatisticManager` through its public calls while a capturing preprocessor
 * collects what it would send. Each test starts from a reset manager, sets the user id through
 * `init` or `initBaseTracking` when it needs one, makes tracking calls and compares the type or
 * JSON text of the queued messages. Time comes from a manual clock shared with the timer service,
 * so the heartbeat and elapsed time move only when a test advances it.
 */
#include <gtest/gtest.h>

#include "online/statistic/AnalyticsApi.h"
#include "online/statistic/CapturingPreprocessor.h"
#include "online/statistic/StatisticManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Json.h"
#include "platform/io/HttpClient.h"
#include "platform/io/TempFolder.h"
#include "platform/motion/TimerService.h"

namespace tovik {
namespace {

using testing::CapturingPreprocessor;

/// The front on a manual clock, with every message caught before it is sent.
class AnalyticsFrontTest : public ::testing::Test {
protected:
    // The manager's state is static and would carry over from one test to the next, so it is reset
    // before the service, timers and key are set. With the preprocessor in place, messages stop in
    // `queue` and the host is not contacted.
    void SetUp() override {
        Clock::install(clock);
        StatisticManager::reset();
        StatisticManager::setService(&http, "127.0.0.1:1");
        StatisticManager::setTimerService(timers.get());
        StatisticManager::changeApiKey("0123456789abcdef0123456789abcdef");
        StatisticManager::instance().setPreprocessor(queue);
    }
    // The manager was given plain pointers to `http` and `timers`, which die with the fixture, so
    // it is reset while they still exist. The system clock is then put back for tests that run
    // later in the same program.
    void TearDown() override {
        StatisticManager::reset();
        Clock::install(std::make_shared<SystemClock>());
    }
    // The first id given after a reset stays, so a second call within a test does not replace it.
    void init(const char* uid = "170000000000012347") {
        StatisticManager::initBaseTracking(Value::object({{"uid", uid}}));
    }
    // Needs at least one message in the queue, because `back()` on an empty vector is undefined.
    [[nodiscard]] std::string last() const { return json::stringify(queue->messages.back().params); }
    // Moves time in steps of 1000 ms and polls after each, so that a timer due several times on
    // the way gets to fire each time. A span that is not a multiple of 1000 is rounded up: 1500
    // takes two steps and passes 2000 ms.
    void passMs(std::int64_t ms) {
        for (std::int64_t step = 0; step < ms; step += 1000) {
            clock->advance(1000);
            timers->poll();
        }
    }
    [[nodiscard]] long pageRequests() const {
        const auto types = queue->types();
        return std::count(types.begin(), types.end(), "pgr");
    }

    // Declared before `timers`, which is built on it, so that both see the same time.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(1'700'000'000'000);
    Ref<TimerService> timers = make<TimerService>(clock);
    testing::TempFolder app;
    HttpClient http{app.path()};
    std::shared_ptr<CapturingPreprocessor> queue = std::make_shared<CapturingPreprocessor>();
};

// Calls made before the id is known are dropped and not held back. User information is the
// exception: it goes out at once with a null user, and it is the one message counted at the end.
TEST_F(AnalyticsFrontTest, NothingIsTrackedBeforeTheUserIdAndTheFirstIdWins) {
    StatisticManager::trackEvent("Level_Start", 1);
    StatisticManager::trackRevenue("indirect", 199);
    StatisticManager::trackError("early");
    StatisticManager::trackStreamPost("tag");
    EXPECT_TRUE(queue->messages.empty());
    StatisticManager::trackUserInformation(Value::object({{"levels", 3}}));
    EXPECT_EQ(last(), R"({"s":null,"f":3})");

    // An object without `uid` leaves the user unset, so the next call can still supply the first
    // id.
    StatisticManager::initBaseTracking(Value::object());
    EXPECT_FALSE(StatisticManager::userId());
    init("111");
    init("222");
    EXPECT_EQ(StatisticManager::userId(), "111");
    EXPECT_EQ(queue->messages.size(), 1u) << "nothing is sent later on account of the early calls";
}

// Fractions are cut and not rounded: 2.7 gives 2, -3.9 gives -3, 5.5 gives 5 and 198.99999 gives
// 198. An event leaves out a value that is `NONE` or 0 and an empty subtype, whereas a revenue
// call without an amount still sends 0.
TEST_F(AnalyticsFrontTest, EventsAndRevenueCutTheirNumbersTowardZero) {
    init("u1");
    StatisticManager::trackEvent("Level_Start", 12, StatisticManager::NONE, "Level", "12");
    EXPECT_EQ(last(), R"({"s":"u1","n":"Level_Start","l":12,"st1":"Level","st2":"12"})");
    StatisticManager::trackEvent("e", 2.7, 0, "");
    EXPECT_EQ(last(), R"({"s":"u1","n":"e","l":2})");
    StatisticManager::trackEvent("e", -3.9, 5.5);
    EXPECT_EQ(last(), R"({"s":"u1","n":"e","v":5,"l":-3})");
    StatisticManager::trackRevenue("indirect", 199);
    EXPECT_EQ(last(), R"({"s":"u1","v":199,"tu":"indirect"})");
    StatisticManager::trackRevenue("indirect");
    EXPECT_EQ(last(), R"({"s":"u1","v":0,"tu":"indirect"})");
    StatisticManager::trackRevenue("indirect", 198.99999, "cash_110");
    EXPECT_EQ(last(), R"({"s":"u1","v":198,"tu":"indirect","st1":"cash_110"})");
    StatisticManager::trackInviteSent("a,b", "tag");
    EXPECT_EQ(last(), R"({"s":"u1","r":"a,b","u":"tag"})");

    StatisticManager::trackError(std::string(3000, 'x'));
    EXPECT_EQ(queue->messages.back().type, "err");
    // The message is cut to 2048 characters before encoding. They make 682 full groups, 2728
    // characters, and one padded group of 4 for the 2 bytes left over. With a line feed after each
    // of the 35 full lines of 57 bytes, the total is 2767.
    EXPECT_EQ(queue->messages.back().params["data"].text()->size(), 2048u / 3 * 4 + 4 + 2048u / 57);
}

// One `trackAPA` call sends four messages in a fixed order, and the third is built from the social
// profile. The first two carry the same short tag that `getShortUniqueTag` returns afterwards, so
// the tag must be kept and not made anew.
TEST_F(AnalyticsFrontTest, AttributionSendsFourMessagesFromTheSocialProfile) {
    init();
    StatisticManager::trackAPA(Value::object(
        {{"uid", "170000000000012347"}, {"socialResponse", Value::object({{"locale", "en_US"}, {"gender", "male"}})}}));
    ASSERT_EQ(queue->types(), (std::vector<std::string>{"ucc", "apa", "cpu", "pgr"}));
    const std::string tag = StatisticManager::getShortUniqueTag("no_fb_source");
    EXPECT_EQ(json::stringify(queue->messages[0].params),
              R"({"i":"0","tu":"partner","su":")" + tag + R"(","s":"170000000000012347","st1":"Empty"})");
    EXPECT_EQ(json::stringify(queue->messages[1].params), R"({"s":"170000000000012347","su":")" + tag + R"("})");
    EXPECT_EQ(json::stringify(queue->messages[2].params), R"({"s":"170000000000012347","p1":"7","g":"m","lc":"US"})");

    struct Case {
        Value social;
        const char* expected;
    };
    // Each profile lacks or spoils something. A locale without a country part, such as "en", gives
    // no `lc`, and an unreadable birthday gives no `b`. With only a minimum age, the year is the
    // clock's year less that age: 2023 - 21 = 2002. A gender that is missing or not text comes out
    // as "f" here.
    const std::vector<Case> cases = {
        {Value::object({{"locale", "pt_PT"}, {"gender", "female"}}), R"({"s":"u","p1":"7","g":"f","lc":"PT"})"},
        {Value::object({{"locale", "en"}}), R"({"s":"u","p1":"7","g":"f"})"},
        {Value::object({{"birthday", "04/30/1990"}}), R"({"s":"u","p1":"7","b":1990,"g":"f"})"},
        {Value::object({{"age_range", Value::object({{"min", 21}})}}), R"({"s":"u","p1":"7","b":2002,"g":"f"})"},
        {Value::object({{"birthday", "garbage"}, {"gender", 5}}), R"({"s":"u","p1":"7","g":"f"})"},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so that index 2 is again the profile message of the call just
        // made.
        queue->messages.clear();
        StatisticManager::trackAPA(Value::object({{"uid", "u"}, {"socialResponse", c.social}}));
        ASSERT_EQ(queue->messages.size(), 4u);
        EXPECT_EQ(json::stringify(queue->messages[2].params), c.expected);
    }
}

// The period is 300000 ms. `trackAPA` sends one page request at once, and 600000 ms then add two
// more, which makes 3.
TEST_F(AnalyticsFrontTest, TheHeartbeatRunsWhileTheApplicationIsActive) {
    // An activation before tracking starts the timer, but its ticks send nothing yet.
    StatisticManager::start_PAGE_VIEW_SEND();
    passMs(300000);
    EXPECT_EQ(pageRequests(), 0);

    init();
    StatisticManager::trackAPA(Value::object({{"uid", "1"}}));
    EXPECT_EQ(pageRequests(), 1);
    passMs(600000);
    EXPECT_EQ(pageRequests(), 3);

    // Deactivated 200000 ms into a period: the next request comes a whole period after the activation.
    passMs(200000);
    // Stopping discards the 200000 ms already run. After the restart 299000 ms bring nothing and
    // the next 1000 complete a full period; a timer that resumed would have fired after 100000.
    StatisticManager::stop_PAGE_VIEW_SEND();
    EXPECT_FALSE(StatisticManager::pageViewsRunning());
    passMs(500000);
    EXPECT_EQ(pageRequests(), 3);
    StatisticManager::start_PAGE_VIEW_SEND();
    passMs(299000);
    EXPECT_EQ(pageRequests(), 3);
    passMs(1000);
    EXPECT_EQ(pageRequests(), 4);
}

// Tags are kept by source name, so the same name gives the same tag again and another name a
// different one.
TEST_F(AnalyticsFrontTest, TagsAreKeptForTheRunAndElapsedTimeIsInTenths) {
    const std::string shortTag = StatisticManager::getShortUniqueTag("no_fb_source");
    EXPECT_EQ(StatisticManager::getShortUniqueTag("no_fb_source"), shortTag);
    const std::string tag = StatisticManager::getUniqueTag("no_fb_source");
    EXPECT_EQ(tag.size(), 16u);
    EXPECT_EQ(StatisticManager::getUniqueTag("no_fb_source"), tag);
    EXPECT_NE(StatisticManager::getUniqueTag("other"), tag);

    // The first reading is 0, and each later one measures from the reading before it. Tenths are
    // rounded to the nearest: 1250 ms is 12.5 and gives 13, then 1249 ms is 12.49 and gives 12.
    EXPECT_EQ(StatisticManager::getElapsedTime(), 0);
    clock->advance(1250);
    EXPECT_EQ(StatisticManager::getElapsedTime(), 13);
    clock->advance(1249);
    EXPECT_EQ(StatisticManager::getElapsedTime(), 12);
}

// The receiver throws whenever it is called, and the exception must neither reach the caller nor
// stop the messages. No profile is passed, so the "cpu" message is absent and three types remain.
TEST_F(AnalyticsFrontTest, AFailingDebugReceiverChangesNothing) {
    StatisticManager::initBaseTracking(Value::object({{"uid", "u1"}}),
                                       [](const std::string&) { throw std::runtime_error("no console"); });
    StatisticManager::trackAPA(Value::object({{"uid", "u1"}}));
    EXPECT_EQ(queue->types(), (std::vector<std::string>{"ucc", "apa", "pgr"}));
}

} // namespace
} // namespace tovik
