/*
 * Drives the mediator against a fake network that records each call and reports an outcome only
 * when a test raises it. A test starts an operation, runs a few frames, looks up the recorded
 * call, raises an event under that call's id and runs frames again until the reply lands in
 * `replies`. Operations queue up, so a later one reaches the network only after the one before it
 * has ended.
 */
#include <gtest/gtest.h>

#include <set>

#include "online/social/FacebookMobileEnvironmentMediator.h"
#include "online/statistic/StatisticManager.h"
#include "online/support/FakeSocialNetwork.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/motion/AnimationClock.h"
#include "platform/motion/TimerService.h"

namespace tovik {
namespace {

using testing::FakeSocialNetwork;

// Has nothing of its own; it only serves as the owner that hear() ties its callbacks to.
struct Owner : Object {};

class SocialMediatorTest : public ::testing::Test {
protected:
    void SetUp() override { Clock::install(clock); }
    void TearDown() override {
        // There is no null check, so each test has to call makeMediator(), even one that expects
        // no network calls.
        mediator->dispose();
        StatisticManager::reset();
        Clock::install(std::make_shared<SystemClock>());
    }
    // Not part of SetUp(), because a test may first have to change the fake network, such as its
    // `supported` flag.
    void makeMediator() {
        mediator = make<FacebookMobileEnvironmentMediator>("https://og.test/", "tz", "app 1", network, nullptr,
                                                           frames.get(), timers.get(), &random);
    }
    // Queued operations and replies need these turns to move on. Only the frame clock advances, by
    // 1/60 s each time; the manual clock stays where it is.
    void frames_(int count = 2) {
        for (int i = 0; i < count; ++i) {
            timers->poll();
            frames->advanceTime(1.0 / 60);
        }
    }
    // Replies are kept in order of arrival, so a test can check both how many came and which
    // operation answered first.
    SocialCallback hear() {
        return SocialCallback(owner.get(), [this](const Value& reply) { replies.push_back(reply); });
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(1'700'000'000'000);
    Ref<TimerService> timers = make<TimerService>(clock);
    Ref<AnimationClock> frames = make<AnimationClock>();
    Ref<FakeSocialNetwork> network = make<FakeSocialNetwork>();
    // The fixed seed makes the draw of recipients the same on every run.
    Random random{7};
    Ref<FacebookMobileEnvironmentMediator> mediator;
    Ref<Owner> owner = make<Owner>();
    std::vector<Value> replies;
};

TEST_F(SocialMediatorTest, ARequestEndsOnlyOnItsOwnOutcome) {
    makeMediator();
    EXPECT_EQ(network->initialisedWith, "app 1");
    mediator->showInviteBox("t", "m", std::string("a,b"), {}, {}, hear());
    mediator->postNewObstacle("cloud", "img", "d", false, hear());
    frames_();
    const auto* dialog = network->last("dialog");
    ASSERT_NE(dialog, nullptr);

    // The synchronisation's login and its reads are not the dialog's outcome.
    network->raise(SocialEvent::LOGGED_IN, dialog->id + 50);
    network->raise(SocialEvent::GRAPH_RESPONSE, dialog->id + 51, {}, "me", Value::object({{"id", "100"}}));
    // This has the right event type and a valid recipient list, but another id. It must neither
    // answer the dialog nor let the story go ahead, so matching on the type alone would fail here.
    network->raise(SocialEvent::DIALOG_FINISHED, dialog->id + 52, R"({"to": ["x"]})");
    frames_();
    EXPECT_TRUE(replies.empty());
    EXPECT_EQ(network->last("post"), nullptr) << "the story waits behind the dialog";

    // The reply keeps only the recipients; the "request" field is left out. The same outcome frees
    // the queue, and the waiting story is posted.
    network->raise(SocialEvent::DIALOG_FINISHED, dialog->id, R"({"to": ["a"], "request": "r1"})");
    frames_();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0], Value::object({{"to", Value::Array{"a"}}}));
    EXPECT_NE(network->last("post", "/me/tz:encounter"), nullptr);
}

TEST_F(SocialMediatorTest, EveryDialogAnswersEvenWithoutAResult) {
    makeMediator();
    // Two outcomes fail by their event type. The other two finish with text that is no JSON
    // object: one does not parse, the other is an array. All must give exactly one reply with an
    // error, or a caller would wait forever.
    const std::vector<std::pair<const char*, std::string>> outcomes{
        {SocialEvent::DIALOG_CANCELLED, "cancelled"},
        {SocialEvent::DIALOG_FAILED, "no network"},
        {SocialEvent::DIALOG_FINISHED, "not json {"},
        {SocialEvent::DIALOG_FINISHED, "[1, 2]"},
    };
    for (const auto& [type, text] : outcomes) {
        replies.clear();
        mediator->showInviteBox("t", "m", std::nullopt, {}, {}, hear());
        frames_();
        network->raise(type, network->last("dialog")->id, text);
        frames_();
        ASSERT_EQ(replies.size(), 1u) << type << " " << text;
        EXPECT_TRUE(replies[0].has("error")) << type << " " << text;
    }
    // A finished dialog without recipients still says whom it reached: nobody.
    replies.clear();
    mediator->showInviteBox("t", "m", std::nullopt, {}, {}, hear());
    frames_();
    // Unlike the array above, "{}" is an object, so the missing list counts as empty and not as an
    // error.
    network->raise(SocialEvent::DIALOG_FINISHED, network->last("dialog")->id, "{}");
    frames_();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0], Value::object({{"to", Value::array()}}));
}

TEST_F(SocialMediatorTest, WithoutTheNetworkEachOperationAnswersUnsupportedAndTheQueueMovesOn) {
    // Has to be set before the mediator is built, since that is when it sets up the network.
    network->supported = false;
    makeMediator();
    mediator->showInviteBox("t", "m", std::nullopt, {}, {}, hear());
    mediator->postCompleteLevel("Level_1", "t", "i", "d", true, hear());
    mediator->getFriends(hear());
    // Three operations are queued, so more than the usual two frames are run to let each one
    // answer in turn.
    frames_(4);
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(replies[0]["error"].textOr(""), "unsupported");
    EXPECT_EQ(replies[1]["error"].textOr(""), "unsupported");
    // The friends request differs from the other two: it answers with an empty object and no
    // error.
    EXPECT_EQ(replies[2], Value::object());
    EXPECT_TRUE(network->calls.empty());
}

TEST_F(SocialMediatorTest, RecipientsBeyondFiftyAreDrawnWithoutRepetition) {
    makeMediator();
    // The counts lie around the limit: 49 goes through unchanged, 50 just fits, and 120 is cut
    // down to 50.
    for (const int count : {49, 50, 120}) {
        std::string to;
        for (int i = 0; i < count; ++i) {
            to += (i ? "," : "") + std::to_string(1000 + i);
        }
        mediator->showInviteBox("t", "m", to, {}, Value::object({{"action_type", "send"}, {"object_id", "og1"}}),
                                hear());
        frames_();
        const auto* dialog = network->last("dialog");
        std::vector<std::string> ids;
        std::set<std::string> distinct;
        for (std::size_t start = 0; start < dialog->dialog.to.size();) {
            // Splits the list at its commas. For the last id find() returns npos, substr() then
            // takes the rest of the text, and `start` is set to the end to stop the loop.
            const auto comma = dialog->dialog.to.find(',', start);
            ids.push_back(dialog->dialog.to.substr(start, comma - start));
            distinct.insert(ids.back());
            start = comma == std::string::npos ? dialog->dialog.to.size() : comma + 1;
        }
        EXPECT_EQ(ids.size(), static_cast<std::size_t>(std::min(count, 50))) << count;
        EXPECT_EQ(distinct.size(), ids.size()) << count;
        // Below the limit the text must arrive as given, order included. At 50 and above only the
        // number of ids and their being distinct are checked.
        if (count < 50) {
            EXPECT_EQ(dialog->dialog.to, to);
        }
        EXPECT_EQ(dialog->dialog.actionType.value_or(""), "send");
        EXPECT_EQ(dialog->dialog.objectId.value_or(""), "og1");
        // Ends this dialog, as the next count's dialog would otherwise wait behind it.
        network->raise(SocialEvent::DIALOG_CANCELLED, dialog->id, "cancelled");
        frames_();
    }
}

TEST_F(SocialMediatorTest, AFriendsNameCannotCutTheObjectPagesQuery) {
    makeMediator();
    // Every character here could harm a query: a bare "&" or "=" would split it, "#" would end it,
    // and "+" can be read as a space. The "%41" must become "%2541", or decoding would turn it
    // into "A". The null image makes the mediator use the friend's picture, found through "f9",
    // whose own "=" is escaped as well.
    const Value entry = Value::object(
        {{"title", "Tom & Jerry=1 #2+3"}, {"image", nullptr}, {"description", "beat %41"}, {"friendID", "f9"}});
    mediator->postBeatFriend(Value::Array{entry}, true, hear());
    frames_();
    const auto* post = network->last("post", "/me/tz:beat");
    ASSERT_NE(post, nullptr);
    EXPECT_EQ(post->params["friend"].textOr(""),
              "https://og.test/friendOG.php?title=Tom%20%26%20Jerry%3D1%20%232%2B3"
              "&image=https://graph.test/f9/picture?type%3Dnormal&description=beat%20%2541");
    EXPECT_TRUE(post->params["fb:explicitly_shared"].boolOr(false));
    EXPECT_EQ(post->params["method"].textOr(""), "POST");

    // The graph's answer is handed to the callback with its story id intact.
    network->raise(SocialEvent::GRAPH_RESPONSE, post->id, {}, "tz:beat", Value::object({{"id", "story 1"}}));
    frames_();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0]["id"].textOr(""), "story 1");
}

} // namespace
} // namespace tovik
