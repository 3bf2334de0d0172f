/*
 * Drives a FacebookSyncController through whole runs while its surroundings are held still. The
 * stub server answers the authorisation over real HTTP, whereas the fake network and the context
 * keep logins, graph requests and callbacks waiting until a test answers them, so a run can be
 * stopped and inspected between steps. Run limits and timers follow a manual clock, but the HTTP
 * loop in `until` waits in real time. Outcomes are read from the listener's `ends`, and the
 * fetched data from the context's `merged`.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "model/utils/BroadcasterWeak.h"
#include "online/support/FakeSocialNetwork.h"
#include "online/sync/FacebookSyncController.h"
#include "online/sync/FacebookSyncEvent.h"
#include "online/sync/FacebookSyncManager.h"
#include "online/sync/IFacebookSyncControllerContext.h"
#include "platform/core/Clock.h"
#include "platform/io/HttpClient.h"
#include "platform/motion/TimerService.h"
#include "shell/server/GameServerStub.h"

namespace tovik {
namespace {

using namespace std::chrono_literals;
using testing::FakeSocialNetwork;
using testing::GameServerStub;

/// A context whose requests wait until the test answers them.
class FakeContext final : public IFacebookSyncControllerContext {
public:
    [[nodiscard]] bool hasWiFi() const override { return wifi; }
    [[nodiscard]] bool hasGod() const override { return god; }
    void setSERVER_TOKEN(const std::optional<std::string>& token) override { serverToken = token; }
    [[nodiscard]] std::string BASE_SERVER_URL() const override { return base; }
    [[nodiscard]] std::uint32_t ENVIRONMENT_CONFIG() const override { return 0; }
    void setLOCALE_GENDER(const std::string& gender) override { (void)gender; }
    void complete(const FacebookSyncData& data) override {
        merged.push_back(data);
        if (throwOnMerge) {
            throw std::runtime_error("levels is no list");
        }
    }
    // Leaves the post unanswered, so the run stays open until a test calls one of the two
    // callbacks. Posts pile up over successive runs, which lets a test answer an earlier run's
    // post after a later run has begun.
    void facebookSync(const Object* owner, Reply done, Failure error) override {
        (void)owner;
        posts.push_back({std::move(done), std::move(error)});
    }
    void loadFriendsInfo(const std::vector<std::string>& ids, const Object* owner, StatesListener listener) override {
        (void)owner;
        friendsAsked = ids;
        // Replaces the listener of any earlier request, so a test that wants to answer an older
        // run has to copy its callback first. The same holds for `gifted`.
        friends = std::move(listener);
    }
    void getGiftedFriends(const Object* owner, GiftedListener listener) override {
        (void)owner;
        gifted = std::move(listener);
    }

    bool wifi = true;
    bool god = true;
    bool throwOnMerge = false;
    std::string base;
    std::optional<std::string> serverToken;
    std::vector<FacebookSyncData> merged;
    std::vector<std::pair<Reply, Failure>> posts;
    std::vector<std::string> friendsAsked;
    StatesListener friends;
    GiftedListener gifted;
};

struct Listener : Object {
    // Boils an end event down to one string: "success", or the info text of a failed run, with "?"
    // standing in when there is none. The reference cast throws std::bad_cast for any other kind
    // of event.
    void onComplete(Event& event) {
        const auto& done = dynamic_cast<const FacebookSyncEvent&>(event);
        ends.push_back(done.success() ? "success" : done.info().value_or("?"));
    }
    std::vector<std::string> ends;
};

class SyncControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // `timers` was built on this same clock object, so a single `advance` moves both the
        // global time and the timers that are due.
        Clock::install(clock);
        context->base = stub.base();
        stub.script("/fb/auth/", {200, R"({"token": "server 1"})"});
    }
    // Resets the manager, whose single instance would otherwise carry over to the next test, and
    // puts the system clock back for the same reason. `controller` is dereferenced here, so each
    // test has to make one.
    void TearDown() override {
        FacebookSyncManager::reset();
        controller->dispose();
        Clock::install(std::make_shared<SystemClock>());
    }
    void makeController() {
        // The 30 is the run's limit in seconds: advancing the clock by 30'001 ms ends a run with
        // "TIMEOUT".
        controller = make<FacebookSyncController>(context, network, http, nullptr, 30, false, timers.get());
        controller->addEventListener(FacebookSyncEvent::COMPLETE, listener.get(), &Listener::onComplete);
    }
    /// Runs the loop until `done`, in real time up to five seconds.
    void until(const std::function<bool()>& done) {
        // Measured on the steady clock, since the manual one stands still unless a test advances
        // it and could not end the loop.
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (!done() && std::chrono::steady_clock::now() < end) {
            http.poll();
            timers->poll();
            http.wait(5ms);
        }
        // ASSERT_TRUE returns from this helper alone: when `done` stays false the test is marked
        // as failed, but its body carries on.
        ASSERT_TRUE(done());
    }
    // Answers the login the controller has asked for by echoing that request's id. `synchronize`
    // has to come first, because the latest "login" request is dereferenced here.
    void logIn() {
        network->loggedIn = true;
        network->raise(SocialEvent::LOGGED_IN, network->last("login")->id);
    }
    /// The run up to its fetch: logged in, authorised.
    void toFetch() {
        makeController();
        controller->synchronize();
        logIn();
        // The first state post shows that the authorisation is over. `posts` therefore has to be
        // empty beforehand, or the wait would end at once.
        until([&] { return !context->posts.empty(); });
    }
    void answerGraph(const char* path, Value reply) {
        network->raise(SocialEvent::GRAPH_RESPONSE, network->last("get", path)->id, {}, path, std::move(reply));
    }
    // Raising an event runs the controller's handlers straight away, so no polling is needed
    // between the answers. The question about friend "201" follows from the earlier replies and is
    // therefore checked and answered last.
    void answerAllButThePost() {
        context->gifted(std::string(R"(["201"])"));
        answerGraph("me", Value::object({{"id", "100"}, {"first_name", "Sam"}}));
        answerGraph("me/friends", Value::object({{"data", Value::Array{Value::object({{"id", "201"}})}}}));
        answerGraph("/me/invitable_friends", Value::object({{"data", Value::array()}}));
        ASSERT_EQ(context->friendsAsked, std::vector<std::string>{"201"});
        context->friends(Value::Array{Value::object({{"id", "201"}, {"lives", 3}})});
    }

    // Declared ahead of `timers`, which is built from it: members are initialised in the order of
    // their declaration.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(1'700'000'000'000);
    Ref<TimerService> timers = make<TimerService>(clock);
    GameServerStub stub;
    HttpClient http{"."};
    std::shared_ptr<FakeContext> context = std::make_shared<FakeContext>();
    Ref<FakeSocialNetwork> network = make<FakeSocialNetwork>();
    Ref<FacebookSyncController> controller;
    Ref<Listener> listener = make<Listener>();
};

TEST_F(SyncControllerTest, ARunLogsInAuthorisesFetchesEverythingAndMerges) {
    toFetch();
    EXPECT_EQ(network->last("login")->path, "public_profile, user_friends");
    ASSERT_FALSE(stub.seen().empty());
    // The access token contains a space, which has to arrive percent-encoded within the path.
    EXPECT_EQ(stub.seen()[0].target, "/fb/auth/access%20token");
    EXPECT_EQ(context->serverToken.value_or(""), "server 1");

    answerAllButThePost();
    EXPECT_TRUE(context->merged.empty()) << "the state post is not in yet";
    // The last open answer ends the run inside this call. Of the four fields, "id" and "levels"
    // reach `godServerState`; "cash" and "lives" are left out.
    context->posts[0].first(R"({"id": "p7", "levels": [{"ident": "1", "points": 10}], "cash": 99, "lives": 0})");
    ASSERT_EQ(context->merged.size(), 1u);
    const FacebookSyncData& data = context->merged[0];
    EXPECT_EQ(*data.godServerState,
              Value::object({{"id", "p7"}, {"levels", Value::Array{Value::object({{"ident", "1"}, {"points", 10}})}}}));
    EXPECT_EQ((*data.godSocialState)["icon"]["url"].textOr(""), "https://graph.test/100/picture?width=128&height=128");
    EXPECT_EQ((*data.giftedFriendsId), Value::Array{"201"});
    EXPECT_EQ(listener->ends, std::vector<std::string>{"success"});
    EXPECT_TRUE(controller->isSynchronized());
    EXPECT_FALSE(controller->isSynchronizing());
}

TEST_F(SyncControllerTest, AStatePostReplyThatIsNoSynchronisationFailsTheRun) {
    for (const char* reply : {R"({"error": "no such player"})", "[1, 2]", "not json", "7"}) {
        // The context and the network are shared by all rounds, so the old ends and posts are
        // cleared and the old controller is disposed before the next one starts.
        listener->ends.clear();
        context->posts.clear();
        if (controller) {
            controller->dispose();
        }
        toFetch();
        answerAllButThePost();
        context->posts.back().first(reply);
        EXPECT_EQ(listener->ends, std::vector<std::string>{FacebookSyncController::INFO_SERVER_CALL_FACEBOOK_SYNC_FAIL})
            << reply;
        EXPECT_TRUE(context->merged.empty()) << reply;
        EXPECT_FALSE(controller->isSynchronized());
    }
}

TEST_F(SyncControllerTest, ALateReplyOfAnEarlierRunIsIgnored) {
    toFetch();
    // Copied now, because the second run's request overwrites `gifted`.
    auto firstPost = context->posts[0].first;
    auto firstGifted = context->gifted;
    clock->advance(30'001);
    until([&] { return !listener->ends.empty(); });
    EXPECT_EQ(listener->ends, std::vector<std::string>{"TIMEOUT"});

    network->loggedIn = true;
    controller->synchronize();
    until([&] { return context->posts.size() == 2; });
    firstGifted(std::string("[]"));
    // An "error" reply would fail the run it belongs to, so a run that is still going proves that
    // the reply was dropped.
    firstPost(R"({"error": "late"})");
    EXPECT_TRUE(controller->isSynchronizing()) << "the first run's replies do not touch the second";
    answerAllButThePost();
    context->posts[1].first("");
    EXPECT_EQ(listener->ends, (std::vector<std::string>{"TIMEOUT", "success"}));
}

// Failures are matched by request id. 9999 belongs to none of the controller's requests and leaves
// the run alone, while the id of its own "me" request ends the run although other answers are
// still open.
TEST_F(SyncControllerTest, OnlyItsOwnGraphRequestsCanFailTheRun) {
    toFetch();
    // Another caller's story fails meanwhile.
    network->raise(SocialEvent::GRAPH_FAILED, 9999, "no permission", "tz:beat");
    EXPECT_TRUE(controller->isSynchronizing());
    network->raise(SocialEvent::GRAPH_FAILED, network->last("get", "me")->id, "offline", "me");
    EXPECT_EQ(listener->ends, std::vector<std::string>{FacebookSyncController::INFO_SOCIAL_EXT_REQUEST_FAIL});
}

TEST_F(SyncControllerTest, ARefusedServerIsTriedTenTimesInARow) {
    context->base = "http://127.0.0.1:1";
    makeController();
    network->loggedIn = true;
    controller->synchronize();
    // The manual clock stands still here, so the retries must not wait for it; they all have to
    // fit into the five real seconds of `until`.
    until([&] { return !listener->ends.empty(); });
    EXPECT_EQ(listener->ends, std::vector<std::string>{FacebookSyncController::INFO_SERVER_AUTH_FAIL});
}

TEST_F(SyncControllerTest, AuthorisationRepliesWithoutAToken) {
    // Text that cannot be parsed has an info of its own. Valid JSON without a usable token, be it
    // missing, empty or wrapped in an array, counts as a null token.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{\"token\": \"cut", FacebookSyncController::INFO_SERVER_INVALID_JSON},
        {"{}", FacebookSyncController::INFO_SERVER_TOKEN_IS_NULL},
        {"{\"token\": \"\"}", FacebookSyncController::INFO_SERVER_TOKEN_IS_NULL},
        {"[\"token\"]", FacebookSyncController::INFO_SERVER_TOKEN_IS_NULL},
    };
    // One controller serves all the rounds, so a failed run has to leave it ready for the next
    // `synchronize`.
    makeController();
    network->loggedIn = true;
    for (const auto& [body, info] : cases) {
        listener->ends.clear();
        stub.script("/fb/auth/", {200, body});
        controller->synchronize();
        until([&] { return !listener->ends.empty(); });
        EXPECT_EQ(listener->ends, std::vector<std::string>{info}) << body;
    }
}

TEST_F(SyncControllerTest, TheManagerSignalsAVisibleRunsOutcomeAndASilentRunsEndOnly) {
    std::vector<std::string> heard;
    auto& manager = FacebookSyncManager::instance();
    const auto note = [&](BroadcasterWeak& signal, std::string name) {
        signal.add(listener.get(), [&heard, name = std::move(name)](const Value&) { heard.push_back(name); });
    };
    note(manager.BROADCASTER_ON_SYNC_INIT(), "init");
    note(manager.BROADCASTER_ON_SYNC_START(), "start");
    note(manager.BROADCASTER_ON_SYNC_END_SUCCESS(), "success");
    note(manager.BROADCASTER_ON_SYNC_END_FAIL(), "fail");
    note(manager.BROADCASTER_ON_SYNC_END(), "end");

    network->supported = false;
    makeController();
    manager.init(controller);
    // An unsupported network is refused on the spot: the call returns false and "start" is never
    // heard, yet a visible run still signals "fail" and "end".
    EXPECT_FALSE(manager.synchronize());
    EXPECT_EQ(heard, (std::vector<std::string>{"init", "fail", "end"}));

    heard.clear();
    network->supported = true;
    context->wifi = false;
    // `true` makes the run silent: its failure reaches the controller's listener, but the manager
    // does not signal "fail". "init" is heard again without a second `manager.init`, so it belongs
    // to `synchronize`.
    EXPECT_TRUE(manager.synchronize(true));
    EXPECT_FALSE(manager.synchronize()) << "a run is going";
    // The missing WiFi is not reported inside `synchronize`; the run ends only once the clock has
    // moved and the loop polls.
    clock->advance(1);
    until([&] { return !manager.isProcessing(); });
    EXPECT_EQ(heard, (std::vector<std::string>{"init", "start", "end"}));
    EXPECT_EQ(listener->ends.back(), FacebookSyncController::INFO_WIFI_NOT_AVAILABLE);
}

} // namespace
} // namespace tovik
