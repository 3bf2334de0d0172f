/*
 * Tests the game's server client against the stub server, from the requests it sends to the events
 * and callbacks it answers with. The fixture points the global server address and token at the
 * stub and collects the client's events in a list; tests drive time by hand, where a frame polls
 * the HTTP client and then moves the frame clock on. Calls return an ident at once and their
 * answers follow in a later frame, so a test calls, lets frames pass and then looks at the
 * answers, at the requests the stub has seen, or at both.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "model/settings/ApplicationProperties.h"
#include "platform/core/Clock.h"
#include "platform/core/Json.h"
#include "platform/io/HttpClient.h"
#include "platform/io/LogCapture.h"
#include "platform/io/TempFolder.h"
#include "platform/motion/AnimationClock.h"
#include "shell/server/GameServerStub.h"
#include "shell/server/ServerControllerMobile.h"

namespace tovik {
namespace {

using namespace std::chrono_literals;
using testing::GameServerStub;
using testing::LogCapture;
using testing::TempFolder;

// Gives listeners and callbacks an object to belong to, whose end a test can bring about.
struct Owner : Object {};

// No text stands for a file that is not there. Writes are recorded apart and do not change what
// the next read returns.
struct MemoryStateFile : IUserStateFile {
    std::optional<std::string> text;
    std::vector<std::string> writes;
    std::optional<std::string> read() override { return text; }
    void write(std::string written) override { writes.push_back(std::move(written)); }
};

// A token as the server issues them, and one that would break a path if it went in raw.
const std::string serverToken = "9f86d081884c7d659a2feaa0c55ad015";

class ServerClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Address and token are global to the process, so they are set for each test and taken
        // back in TearDown. The address ends in a slash, to which the request paths are joined.
        ApplicationProperties::BASE_SERVER_URL = stub.base() + "/";
        ApplicationProperties::LOCAL_TOKEN = serverToken;
        client = makeClient(http);
    }
    void TearDown() override {
        // The client is disposed of while the address and token are still in place.
        client->dispose();
        ApplicationProperties::BASE_SERVER_URL.clear();
        ApplicationProperties::LOCAL_TOKEN.reset();
    }

    Ref<ServerControllerMobile> makeClient(HttpClient& through) {
        auto made = make<ServerControllerMobile>(through, stateFile, frames.get());
        // Events are copied into the list because the reference is good only during the call. An
        // event of another type would make the cast throw.
        made->addEventListener(ServerControllerEvent::REQUEST_COMPLETE, owner.get(),
                               [this](Event& e) { answers.push_back(dynamic_cast<ServerControllerEvent&>(e)); });
        return made;
    }

    /// One frame of the main loop: replies first, then the frame clock.
    void frame(HttpClient& through) {
        through.poll();
        frames->advanceTime(frameSeconds);
    }
    // The condition is tested before the first frame, so one that already holds costs no frame.
    // The limit of five seconds is real time and not the replaceable game clock, so a reply that
    // stays away fails the test instead of hanging it.
    template <class Condition>
    bool pumpUntil(Condition done, HttpClient* through = nullptr) {
        HttpClient& h = through != nullptr ? *through : http;
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            h.wait(10ms);
            frame(h);
        }
        return true;
    }
    /// Frames until nothing is in flight, and a few more for answers one frame late.
    void settle(HttpClient* through = nullptr) {
        // A call that fails before anything is sent does not count as in flight; the extra frames
        // below bring its answer.
        EXPECT_TRUE(pumpUntil([&] { return client->inFlight() == 0; }, through));
        for (int i = 0; i < 3; ++i) {
            frame(through != nullptr ? *through : http);
        }
    }

    // The stub is declared first and so destroyed last, after the HTTP client that talks to it.
    GameServerStub stub;
    TempFolder app;
    HttpClient http{app.path()};
    Ref<AnimationClock> frames = make<AnimationClock>();
    std::shared_ptr<MemoryStateFile> stateFile = std::make_shared<MemoryStateFile>();
    Ref<Owner> owner = make<Owner>();
    Ref<ServerControllerMobile> client;
    std::vector<ServerControllerEvent> answers;
};

TEST_F(ServerClientTest, HandshakeAnswersOneFrameLaterAndStartsTheTimeBase) {
    // A clock moved by hand makes the expected times exact; it is installed for the whole process,
    // so the test puts a system clock back at its end.
    auto clock = std::make_shared<ManualClock>(1'700'000'000'000);
    Clock::install(clock);
    clock->advance(4000); // the start-up before the handshake

    // NaN marks the time as unknown until the handshake.
    EXPECT_TRUE(std::isnan(client->serverTime()));
    client->init();
    EXPECT_TRUE(answers.empty());
    frame(http);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].answers("init"));
    EXPECT_TRUE(answers[0].bubbles());
    EXPECT_TRUE(answers[0].data().isNull());

    // The time base is the wall clock at the handshake, moved on by the run time since then only.
    EXPECT_EQ(client->serverTime(), 1'700'000'004'000.0);
    clock->advance(1000);
    EXPECT_EQ(client->serverTime(), 1'700'000'005'000.0);
    // Setting the wall clock back by an hour, 3,600,000 ms, must not move the server time, or a
    // player could change it from the phone's settings.
    clock->shiftWallClock(-3'600'000);
    EXPECT_EQ(client->serverTime(), 1'700'000'005'000.0);
    Clock::install(std::make_shared<SystemClock>());
}

TEST_F(ServerClientTest, WithoutServerOrTokenEveryCallFailsFastAndSendsNothing) {
    // None of the three is the address of a web server, so having a token makes no difference: the
    // six rounds end alike.
    for (const char* base : {"", "data/", "file:///etc/"}) {
        for (const bool withToken : {false, true}) {
            SCOPED_TRACE(std::string(base) + (withToken ? " with token" : " without token"));
            ApplicationProperties::BASE_SERVER_URL = base;
            if (!withToken) {
                ApplicationProperties::LOCAL_TOKEN.reset();
            }
            answers.clear();
            std::optional<std::string> syncFailure;
            EXPECT_EQ(client->checkGifts(), "checkGifts");
            EXPECT_EQ(client->getGiftsFriends(), "getGiftsFriends");
            EXPECT_EQ(client->takeGiftsById({"m1"}), "takeGiftsById");
            EXPECT_EQ(client->sendGift("1", "a,b"), "sendGift");
            EXPECT_EQ(client->sendRequest("2", "a"), "sendRequest");
            const auto friends = client->loadFriendsInfo({"f1"});
            client->facebookSync(Value::object(), owner.get(), nullptr,
                                 [&](const std::string& why) { syncFailure = why; });
            // The calls return their idents as usual, but no event or callback comes from inside
            // them. A caller can thus store the ident before the answer arrives.
            EXPECT_EQ(client->inFlight(), 0u);
            EXPECT_TRUE(answers.empty());
            EXPECT_FALSE(syncFailure);

            frame(http);
            // Three of the calls answer with an event, the synchronisation answers through its
            // callback, and taking or sending gifts and requests stays silent.
            ASSERT_EQ(answers.size(), 3u);
            EXPECT_TRUE(answers[0].answers("checkGifts"));
            // The mail check ends as an empty object and the gift friends as null; neither is
            // marked as a failure, unlike the friends' states below.
            EXPECT_EQ(answers[0].data(), Value::object());
            EXPECT_TRUE(answers[1].answers("getGiftsFriends"));
            EXPECT_TRUE(answers[1].data().isNull());
            EXPECT_FALSE(answers[2].ident());
            EXPECT_EQ(answers[2].failedIdent(), friends);
            EXPECT_TRUE(syncFailure);
            // Puts back the token that a round without one has removed.
            ApplicationProperties::LOCAL_TOKEN = serverToken;
        }
    }
    EXPECT_TRUE(stub.seen().empty());
}

TEST_F(ServerClientTest, TokenGuardedRequestsEscapeEverySegmentAndNeverLogTheToken) {
    LogCapture log;
    // Raw, the slash would start a new path segment, the question mark a query and the hash a
    // fragment.
    ApplicationProperties::LOCAL_TOKEN = serverToken + "/..?#";
    stub.script("/mail/list/3/", {200, R"([{"mid":"7"}])"});
    stub.script("/player/sendGift/", {500, "down"});

    client->checkGifts();
    client->takeGiftsById({"m 1", "../x", "é"});
    // An empty list is still sent, as a path that ends right after the token.
    client->takeGiftsById({});
    client->sendGift("1", "a,,b");
    settle();

    const auto seen = stub.seen();
    ASSERT_EQ(seen.size(), 4u);
    // The dots need no escaping; with the slash escaped, ".." cannot become a segment of its own
    // and climb up the path.
    const std::string token = serverToken + "%2F..%3F%23";
    auto sent = [&](const std::string& target) {
        for (const auto& s : seen) {
            if (s.target == target) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(sent("/mail/list/3/" + token));
    // The space becomes %20, and the accented letter becomes two escapes, one for each of its
    // UTF-8 bytes.
    EXPECT_TRUE(sent("/mail/get/" + token + "/m%201/..%2Fx/%C3%A9"));
    EXPECT_TRUE(sent("/mail/get/" + token + "/"));
    EXPECT_TRUE(sent("/player/sendGift/" + token));
    for (const auto& s : seen) {
        EXPECT_EQ(s.params.count("anticache"), 1u) << s.target;
        if (s.method == "POST") {
            EXPECT_EQ(s.params.find("msg")->second, "1");
            // The names arrive as one text split at commas, and the empty one between two commas
            // is dropped.
            EXPECT_EQ(s.params.find("to")->second, R"(["a","b"])");
        }
    }

    // The mail list arrives as the value read, not to be read again; the failed gift is answered with no ident. The
    // requests run side by side, so their answers come in any order.
    std::vector<std::string> idents;
    for (const auto& a : answers) {
        idents.push_back(a.ident().value_or("(failed " + a.failedIdent().value_or("?") + ")"));
        if (a.answers("checkGifts")) {
            EXPECT_EQ(a.data(), json::parse(R"([{"mid":"7"}])").value_or(Value()));
        }
    }
    // Sorting makes the comparison independent of the order of arrival; the bracket of the failed
    // entry sorts before the letters.
    std::sort(idents.begin(), idents.end());
    EXPECT_EQ(idents, (std::vector<std::string>{"(failed sendGift)", "checkGifts", "takeGiftsById", "takeGiftsById"}))
        << ::testing::PrintToString(idents);
    EXPECT_TRUE(log.contains("/player/sendGift/***")) << log.all();
    // Looking for the plain part of the token is enough, as it would show up unchanged in the
    // escaped form too.
    EXPECT_FALSE(log.contains(serverToken)) << log.all();
}

TEST_F(ServerClientTest, EveryBadReplyIsOneQuietFailureAndNoAnswer) {
    struct Case {
        const char* name;
        GameServerStub::Reply reply;
        /// A reply that is not JSON at all is the server's fault, and worth a warning.
        bool broken = false;
    };
    // Status 200 alone is not success: null, false, zero, an empty text and an object with an
    // error fail as well. The huge reply is valid JSON, but its four characters of brackets and
    // quotes take it past the limit, and it raises no warning.
    const std::vector<Case> cases = {
        {"server error", {500, R"(["mail"])"}},
        {"not found", {404, ""}},
        {"empty", {200, ""}},
        {"null", {200, "null"}},
        {"false", {200, "false"}},
        {"zero", {200, "0"}},
        {"empty text", {200, R"("")"}},
        {"error object", {200, R"({"error":"no such player"})"}},
        {"not JSON", {200, "<html>maintenance</html>"}, true},
        {"cut", {200, R"([{"mid":"7","from":)"}, true},
        {"huge", {200, "[\"" + std::string(ServerControllerMobile::MAX_REPLY_BYTES, 'x') + "\"]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        answers.clear();
        stub.script("/mail/list/3/", c.reply);
        client->checkGifts();
        settle();
        EXPECT_EQ(log.warnings(), c.broken ? 1 : 0) << log.all();
        ASSERT_EQ(answers.size(), 1u);
        // A failure carries its call's name in failedIdent and leaves ident empty, so a listener
        // waiting for "checkGifts" does not take it for an answer.
        EXPECT_FALSE(answers[0].ident());
        EXPECT_EQ(answers[0].failedIdent(), "checkGifts");
        EXPECT_TRUE(answers[0].data().isNull());
    }

    // A stalled server and a refused connection end the same way, without holding up a frame.
    HttpSettings impatient;
    // Far below the ten seconds for which the stub holds its reply, so the client's own limit ends
    // the request.
    impatient.totalTimeout = 300ms;
    HttpClient quick(app.path(), impatient);
    // The client is bound to the HTTP client it was made with, so trying other settings takes a
    // new one. The old one is disposed of first.
    client->dispose();
    client = makeClient(quick);
    stub.script("/mail/list/3/", {200, "[]", true});
    int closedPort = 0;
    {
        // A stub that is started and destroyed at once leaves a port number on which nothing
        // listens any more.
        GameServerStub gone;
        closedPort = gone.port();
    }
    for (const std::string& base : {stub.base(), "http://127.0.0.1:" + std::to_string(closedPort)}) {
        SCOPED_TRACE(base);
        answers.clear();
        ApplicationProperties::BASE_SERVER_URL = base;
        client->checkGifts();
        const auto start = std::chrono::steady_clock::now();
        settle(&quick);
        // The bound of 3 s leaves ample room above the 300 ms limit and still tells a timeout from
        // the ten-second hold.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].failedIdent(), "checkGifts");
    }
    stub.release();
}

TEST_F(ServerClientTest, FriendsStatesComeInBatchesAndGatherOverTheRun) {
    std::vector<std::string> ids;
    for (int i = 0; i < 120; ++i) {
        ids.push_back("u" + std::to_string(i));
    }
    const auto ident = client->loadFriendsInfo(ids);
    ASSERT_TRUE(ident);
    settle();
    // Batches hold 50 ids, so 120 ids make requests of 50, 50 and 20, the last one starting at
    // u100.
    ASSERT_EQ(stub.seen().size(), 3u);
    EXPECT_EQ(stub.seen()[2].target, "/player/getIDs/u100/u101/u102/u103/u104/u105/u106/u107/u108/u109/u110/u111/"
                                     "u112/u113/u114/u115/u116/u117/u118/u119");
    // The three batches end in a single answer, with the states in the order of the ids.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].ident(), ident);
    ASSERT_EQ(answers[0].data().size(), 120u);
    EXPECT_EQ(answers[0].data()[119]["id"], Value("u119"));

    // A later call keeps the ident and the states gathered before; a call with no ids asks nothing.
    EXPECT_FALSE(client->loadFriendsInfo({}));
    EXPECT_EQ(client->loadFriendsInfo({"x/y"}), ident);
    settle();
    EXPECT_EQ(stub.seen().back().target, "/player/getIDs/x%2Fy");
    ASSERT_EQ(answers.size(), 2u);
    // The answer holds what the run has gathered and not just the new state: 120 + 1.
    EXPECT_EQ(answers[1].data().size(), 121u);
    EXPECT_EQ(answers[1].data()[0]["id"], Value("u0"));

    // A call while batches are under way changes the ids still to ask; one chain goes on and answers once.
    const std::size_t asked = stub.seen().size();
    client->loadFriendsInfo(ids);
    // The first batch of 50 is already on its way and is kept; the 70 ids still waiting give way
    // to "late".
    client->loadFriendsInfo({"late"});
    settle();
    EXPECT_EQ(stub.seen().size(), asked + 2);
    EXPECT_EQ(stub.seen().back().target, "/player/getIDs/late");
    ASSERT_EQ(answers.size(), 3u);
    // u0 to u49 are in the list twice now, because states that are asked for again are added and
    // not merged.
    EXPECT_EQ(answers[2].data().size(), 121u + 50u + 1u);
    // Brings the list back to two answers, so that the next one is again the third.
    answers.pop_back();

    // A failed batch ends the chain with a failure; the batches behind it are not sent.
    ids[60] = "fail";
    const std::size_t before = stub.seen().size();
    client->loadFriendsInfo(ids);
    settle();
    EXPECT_EQ(stub.seen().size(), before + 2);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[2].failedIdent(), ident);
}

TEST_F(ServerClientTest, SynchronisationPostsTheStateAndCallsBackItsOwnerOnly) {
    stub.script("/player/sync/", {200, R"({"id":"p1","levels":[]})"});
    std::vector<std::string> heard;
    const std::string ident = client->facebookSync(
        Value::object({{"cash", 10}}), owner.get(), [&](const std::string& reply) { heard.push_back(reply); },
        [&](const std::string& why) { heard.push_back("failed: " + why); });
    EXPECT_EQ(ident.rfind("sync_", 0), 0u);
    settle();
    ASSERT_EQ(heard.size(), 1u);
    // The reply is passed on as the text received, not as a parsed value.
    EXPECT_EQ(heard[0], R"({"id":"p1","levels":[]})");
    const auto posted = stub.seen().back();
    EXPECT_EQ(posted.target, "/player/sync/" + serverToken);
    EXPECT_EQ(posted.params.find("data")->second, R"({"cash":10})");
    // A state without an id is posted with an empty one; further down the id "p1" is taken from
    // the state itself.
    EXPECT_EQ(posted.params.find("id")->second, "");

    stub.script("/player/sync/", {503, ""});
    client->facebookSync(Value::object({{"id", "p1"}}), owner.get(), nullptr,
                         [&](const std::string& why) { heard.push_back("failed: " + why); });
    settle();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].rfind("failed: ", 0), 0u);
    EXPECT_EQ(stub.seen().back().params.find("id")->second, "p1");

    // A caller that has gone hears nothing.
    auto gone = make<Owner>();
    client->facebookSync(
        Value::object(), gone.get(), [&](const std::string&) { heard.push_back("late"); },
        [&](const std::string&) { heard.push_back("late"); });
    // The owner goes while the request is under way. The stub still answers 503, so without the
    // tie to the owner the failure callback would add "late".
    gone.reset();
    settle();
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_TRUE(answers.empty()) << "a synchronisation answers through its callbacks only";
}

TEST_F(ServerClientTest, SavedStateIsReadOneFrameLaterAndWrittenAsAListOfOne) {
    stateFile->text = R"({"cash":10,"lives":5})";
    const std::string first = client->loadPlayerInfo();
    // The text changes before any frame has passed, and yet the first answer holds the old text:
    // the file is read during the call and only the answer waits for the frame.
    stateFile->text = "";
    const std::string second = client->loadPlayerInfo();
    stateFile->text.reset();
    const std::string third = client->loadPlayerInfo();
    EXPECT_NE(first, second);
    EXPECT_TRUE(answers.empty());
    frame(http);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_TRUE(answers[0].answers(first));
    EXPECT_TRUE(answers[0].bubbles());
    // The state arrives as unparsed text, which the listener has to parse.
    EXPECT_EQ(answers[0].data(), Value(R"({"cash":10,"lives":5})"));
    EXPECT_TRUE(answers[1].answers(second));
    // An empty file and a missing one both give null.
    EXPECT_TRUE(answers[1].data().isNull());
    EXPECT_TRUE(answers[2].data().isNull());

    client->savePlayerInfo(Value::object({{"lives", 4}}), "en_US");
    // Writing does not wait for a frame, and the language passed along does not appear in the
    // text.
    ASSERT_EQ(stateFile->writes.size(), 1u);
    EXPECT_EQ(stateFile->writes[0], R"([{"lives":4}])");
}

TEST_F(ServerClientTest, NetworkTypesAndCallsThePhoneDoesNotServe) {
    for (const auto& [type, expected] : std::vector<std::pair<NetworkType, bool>>{
             {NetworkType::None, false}, {NetworkType::Mobile, true}, {NetworkType::Wifi, true}}) {
        // The copy under its own name is needed because C++17 does not allow a lambda to capture a
        // structured binding directly.
        client->setNetworkProbe([type = type] { return type; });
        // Despite its name the check is true on a mobile network too; only the lack of any network
        // makes it false.
        EXPECT_EQ(client->hasWiFi(), expected) << networkTypeName(type);
    }
    // These calls return an ident, but no answer follows and no request is sent, so a caller must
    // not wait for one.
    EXPECT_EQ(client->checkMail(), "mailbox");
    EXPECT_EQ(client->checkOffers(), "checkOffers");
    EXPECT_EQ(client->takeGifts(), "takeGifts");
    EXPECT_EQ(client->discardGifts(), "");
    EXPECT_FALSE(client->checkServerPayment("p").empty());
    client->askRewardForUnlock("booster", "11");
    settle();
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(stub.seen().empty());
}

TEST_F(ServerClientTest, DisposingCancelsRequestsAndLateAnswersUnheard) {
    stub.script("/mail/list/3/", {200, "[]", true});
    client->checkGifts();
    client->init();
    // One and not two: the handshake sends no request, it just has its answer due in the next
    // frame.
    EXPECT_EQ(client->inFlight(), 1u);
    client->dispose();
    EXPECT_EQ(client->inFlight(), 0u);
    // The reply is let go after the disposal, and the frames below give it time to arrive if the
    // request were still alive.
    stub.release();
    for (int i = 0; i < 20; ++i) {
        http.wait(10ms);
        frame(http);
    }
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(http.inFlight(), 0u);
}

} // namespace
} // namespace tovik
