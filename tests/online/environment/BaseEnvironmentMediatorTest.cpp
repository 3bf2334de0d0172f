/*
 * Tests the request queue of BaseEnvironmentMediator with a subclass that performs only two
 * operations. A public call is queued by the base, starts when the request before it ends, and is
 * ended by endRequest, a timeout or the base's own "unavailable" answer; its reply arrives on a
 * later frame. The fixture supplies a manual clock, timers and frames, so the tests decide when
 * time passes. The last test shows that tracking calls bypass this queue.
 */
#include <gtest/gtest.h>

#include "online/environment/BaseEnvironmentMediator.h"
#include "online/statistic/AnalyticsApi.h"
#include "online/statistic/CapturingPreprocessor.h"
#include "online/statistic/StatisticManager.h"
#include "platform/core/Clock.h"
#include "platform/io/HttpClient.h"
#include "platform/io/TempFolder.h"
#include "platform/motion/AnimationClock.h"
#include "platform/motion/TimerService.h"

namespace tovik {
namespace {

struct Owner : Object {};

/// A mediator that performs invitations and level stories, and leaves every other operation to the base.
class PerformingMediator final : public BaseEnvironmentMediator {
public:
    using BaseEnvironmentMediator::BaseEnvironmentMediator;

    // This runs twice for each invitation. The caller's call finds INTERNAL_FORCE_REQUEST() false
    // and is handed to the base to be queued; when its turn comes, the method is entered again
    // with the flag true and does the work. Without the check it would start out of turn.
    void showInviteBox(const std::string& title, const std::string& message, Text to, const Value& filters,
                       const Value& data, SocialCallback callback) override {
        if (!INTERNAL_FORCE_REQUEST()) {
            BaseEnvironmentMediator::showInviteBox(title, message, to, filters, data, std::move(callback));
            return;
        }
        started.push_back("invite " + title);
        underWay = currentRequest();
        // This title ends the request before its start has returned, which covers operations that
        // complete immediately.
        if (title == "at once") {
            endRequest(underWay.get(), Value::object({{"to", "f1"}}));
        }
    }
    void postCompleteLevel(const std::string& levelIdent, const std::string& title, const std::string& image,
                           const std::string& description, bool explicitlyShared, SocialCallback callback) override {
        if (!INTERNAL_FORCE_REQUEST()) {
            BaseEnvironmentMediator::postCompleteLevel(levelIdent, title, image, description, explicitlyShared,
                                                       std::move(callback));
            return;
        }
        started.push_back("level " + levelIdent);
        underWay = currentRequest();
    }

    // Ends whichever request underWay points to, even one that has already ended; a test uses this
    // to imitate a late answer.
    void finish(Value reply) { endRequest(underWay.get(), std::move(reply)); }
    [[nodiscard]] std::size_t waiting() const { return queueLength(); }

    std::vector<std::string> started;
    std::shared_ptr<RequestItem> underWay;
};

class MediatorTest : public ::testing::Test {
protected:
    // The clock is process-wide, so TearDown has to install the system clock again.
    void SetUp() override { Clock::install(clock); }
    void TearDown() override {
        mediator->dispose();
        // The statistic manager is shared as well, so its settings from one test must not reach
        // the next.
        StatisticManager::reset();
        Clock::install(std::make_shared<SystemClock>());
    }
    void frame() {
        // Timers are polled before the frame clock advances.
        timers->poll();
        frames->advanceTime(frameSeconds);
    }
    SocialCallback hear(const std::string& name) {
        return SocialCallback(owner.get(), [this, name](const Value& reply) {
            // An error takes precedence over "to", and "?" marks a reply that has neither. The
            // callback is bound to owner, so it can be heard only while owner lives.
            replies.push_back(name + " " + reply["error"].textOr(reply["to"].textOr("?")));
        });
    }

    // The order of these members matters: they are initialised from top to bottom, and the timers
    // need the clock while the mediator needs the frames and the timers.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(1'700'000'000'000);
    Ref<TimerService> timers = make<TimerService>(clock);
    Ref<AnimationClock> frames = make<AnimationClock>();
    Ref<PerformingMediator> mediator = make<PerformingMediator>(frames.get(), timers.get());
    Ref<Owner> owner = make<Owner>();
    std::vector<std::string> replies;
};

TEST_F(MediatorTest, OneOperationAtATimeEachStartingWhenTheOneBeforeEnds) {
    mediator->showInviteBox("first", "m", std::nullopt, {}, {}, hear("first"));
    EXPECT_EQ(mediator->started, std::vector<std::string>{"invite first"}) << "starts inside its own call";
    EXPECT_FALSE(mediator->INTERNAL_FORCE_REQUEST());
    mediator->postCompleteLevel("7", "t", "i", "d", true, hear("level"));
    EXPECT_EQ(mediator->started.size(), 1u);
    // The length includes the request under way: the invitation has started and the level story
    // waits behind it, which makes two.
    EXPECT_EQ(mediator->waiting(), 2u);

    // Keeps the request alive after it has left the queue, so that its fields can be examined
    // below.
    const auto first = mediator->underWay;
    mediator->finish(Value::object({{"to", "f1,f2"}}));
    EXPECT_EQ(mediator->started.back(), "level 7") << "the next starts inside the end of the one before";
    // An ended request lets go of its functions and params, so nothing they captured is held on by
    // a leftover reference.
    EXPECT_FALSE(first->executeFunction);
    EXPECT_TRUE(first->params.isUndefined());
    EXPECT_FALSE(first->callbackFunction);
    EXPECT_TRUE(replies.empty()) << "replies come on a later frame";
    frame();
    EXPECT_EQ(replies, std::vector<std::string>{"first f1,f2"});

    // An end that comes late, for a request already ended, changes nothing.
    const auto level = mediator->underWay;
    mediator->underWay = first;
    mediator->finish(Value::object({{"to", "late"}}));
    // The level story must still be under way; had the late end been applied to the current
    // request, the queue would be empty.
    EXPECT_EQ(mediator->waiting(), 1u);
    mediator->underWay = level;
    mediator->finish(Value::object({{"to", "posted"}}));
    frame();
    EXPECT_EQ(replies, (std::vector<std::string>{"first f1,f2", "level posted"}));
    EXPECT_EQ(mediator->waiting(), 0u);
}

TEST_F(MediatorTest, AnOperationNobodyPerformsWaitsItsTurnAndIsAnsweredUnavailable) {
    mediator->showInviteBox("first", "m", std::nullopt, {}, {}, hear("first"));
    mediator->getFriends(hear("friends"));
    mediator->saveScore(100, hear("score"));
    mediator->showInviteBox("third", "m", std::nullopt, {}, {}, hear("third"));
    mediator->showLikeWindow("en_US", hear("like"));
    EXPECT_EQ(mediator->waiting(), 4u);

    mediator->finish({}); // ended with no reply for its caller
    EXPECT_EQ(mediator->started.back(), "invite third") << "the two nobody performs leave at once";
    frame();
    // There is no entry for "first", because an end with an empty value calls nobody.
    EXPECT_EQ(replies, (std::vector<std::string>{"friends unavailable", "score unavailable"}));

    // A bare mediator performs nothing, and a request ended inside its own start does not recurse.
    auto bare = make<BaseEnvironmentMediator>(frames.get(), timers.get());
    for (int i = 0; i < 1000; ++i) {
        // Only the last of the thousand requests has a callback, so exactly one reply is expected
        // from the whole run.
        bare->setStatus("s", i == 999 ? hear("last") : SocialCallback());
    }
    // The last request has already ended, but its reply waits for the next frame, so the count is
    // unchanged.
    EXPECT_TRUE(replies.size() == 2u);
    frame();
    EXPECT_EQ(replies.back(), "last unavailable");
    mediator->showInviteBox("at once", "m", std::nullopt, {}, {}, hear("quick"));
    // The third invitation was still under way. Ending it starts "at once", which then ends itself
    // inside this same call.
    mediator->finish({});
    EXPECT_EQ(mediator->started.back(), "invite at once");
    frame();
    EXPECT_EQ(replies.back(), "quick f1");
}

TEST_F(MediatorTest, ARequestLeftUnendedTimesOutAndACallerThatHasGoneHearsNothing) {
    auto gone = make<Owner>();
    mediator->showInviteBox("never answered", "m", std::nullopt, {}, {}, hear("stuck"));
    mediator->postCompleteLevel("3", "t", "i", "d", false,
                                SocialCallback(gone.get(), [this](const Value&) { replies.push_back("late"); }));
    // One millisecond short of the limit nothing may happen, so the level story has not started.
    // The single millisecond added below reaches the limit exactly, and that is enough to end the
    // request.
    clock->advance(static_cast<std::int64_t>(BaseEnvironmentMediator::REQUEST_TIMEOUT_MS) - 1);
    frame();
    EXPECT_EQ(mediator->started.size(), 1u);
    clock->advance(1);
    frame();
    frame();
    EXPECT_EQ(replies, std::vector<std::string>{"stuck timeout"});
    EXPECT_EQ(mediator->started.back(), "level 3");
    // The caller disappears while its request is under way. The request can still be ended
    // normally, but its callback is dropped, so the only reply remains the timeout.
    gone.reset();
    mediator->finish(Value::object({{"id", "story"}}));
    frame();
    EXPECT_EQ(replies.size(), 1u);
}

TEST_F(MediatorTest, TrackingGoesOutAtOnceWhileSocialRequestsWait) {
    testing::TempFolder app;
    HttpClient http(app.path());
    auto queue = std::make_shared<testing::CapturingPreprocessor>();
    StatisticManager::reset();
    StatisticManager::setService(&http, "127.0.0.1:1");
    StatisticManager::changeApiKey("0123456789abcdef0123456789abcdef");
    // The capturing preprocessor records what is tracked, so the test can look at the types. It is
    // set after the reset, which would otherwise discard it.
    StatisticManager::instance().setPreprocessor(queue);
    mediator->initBaseTracking(Value::object({{"uid", "u9"}}));

    mediator->showInviteBox("held", "m", std::nullopt, {}, {}, hear("held"));
    mediator->postCompleteLevel("1", "t", "i", "d", true, hear("level"));
    mediator->trackEvent("Level_Start", 1);
    mediator->trackInviteSent("f1", mediator->getUniqueTag("invite"));
    mediator->trackRevenue("indirect", 99);
    // The three types follow the order of the three tracking calls, although an invitation is
    // under way and no frame has run.
    EXPECT_EQ(queue->types(), (std::vector<std::string>{"evt", "ins", "mtu"}));
    EXPECT_EQ(mediator->uid(), "u9");
    // Only the invitation and the level story are counted, so tracking added nothing to the queue.
    EXPECT_EQ(mediator->waiting(), 2u);
}

} // namespace
} // namespace tovik
