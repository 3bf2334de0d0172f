/*
 * Runs the game's online side over real HTTP against a local peer that can also be told to
 * misbehave. The start helper launches the peer first, because the addresses and the token come
 * from its settings, and then wires server, social network, sync controller and mediator around
 * one player. A run is started by the synchronise helper and driven by a hand-turned loop that
 * polls HTTP, timers and frames and answers login sheets, until a listener has noted how the run
 * ended. Time is real here, so the waits have limits.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "model/levels/UserLevelCollection.h"
#include "model/levels/UserLevelData.h"
#include "model/mail/UserGiftsCollection.h"
#include "model/settings/ApplicationProperties.h"
#include "model/support/ModelWorld.h"
#include "model/utils/BroadcasterWeak.h"
#include "online/OnlineServices.h"
#include "online/mail/MailController.h"
#include "online/social/FacebookMobileEnvironmentMediator.h"
#include "online/statistic/StatisticManager.h"
#include "online/support/LocalPeer.h"
#include "online/sync/FacebookSyncController.h"
#include "online/sync/FacebookSyncControllerContext.h"
#include "online/sync/FacebookSyncEvent.h"
#include "online/sync/FacebookSyncManager.h"
#include "platform/controls/Control.h"
#include "platform/core/Clock.h"
#include "platform/device/Settings.h"
#include "platform/device/social/StandInSocialNetwork.h"
#include "platform/display/Sprite.h"
#include "platform/io/HttpClient.h"
#include "platform/motion/AnimationClock.h"
#include "platform/motion/TimerService.h"
#include "shell/dialog/DialogServices.h"
#include "shell/server/ServerControllerMobile.h"

namespace tovik {
namespace {

using namespace std::chrono_literals;
using testing::LocalPeer;

/// Sheets that the test answers, one loop turn after they show.
class TestSheets final : public StandInSheets {
public:
    // Only stores the question. Answering inside this call would run the login's next step before
    // the caller has returned.
    void ask(const std::string& text, std::function<void(bool)> answer) override {
        shown.push_back(text);
        waiting.push_back(std::move(answer));
    }
    void answerAll() {
        // An answer may ask a new question. Taking the list out first keeps this loop valid, and
        // the new question waits for the next turn.
        auto answers = std::move(waiting);
        waiting.clear();
        for (auto& answer : answers) {
            answer(accept);
        }
    }
    bool accept = true;
    // Never emptied, so its size tells how many sheets the whole test has shown.
    std::vector<std::string> shown;
    std::vector<std::function<void(bool)>> waiting;
};

// Notes how a synchronisation ended. It is an Object so that it can own event listeners, and the
// last test borrows it for just that.
struct Ends : Object {
    void onComplete(Event& event) {
        // The cast is to a reference, so an event of another type throws instead of being misread.
        const auto& done = dynamic_cast<const FacebookSyncEvent&>(event);
        info = done.success() ? "success" : done.info().value_or("?");
    }
    // Empty until a run has ended, which is what the synchronise helper waits for. A failure that
    // gives no reason is kept as a question mark.
    std::optional<std::string> info;
};

/// The game's online side against the local services peer, over real HTTP.
class LocalServicesTest : public ::testing::Test {
protected:
    // The mode and the stall time go to the peer, while the time-out goes to the sync controller.
    // A test of the time-out needs a stall longer than the time-out.
    void start(const std::string& mode = "normal", int stallMs = 35000, double timeoutSec = 30) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and the process id keep runs in parallel out of each other's
        // directories. A parameterised test has a slash and an index in its name, so its directory
        // lies one level deeper.
        peer = std::make_unique<LocalPeer>(
            std::filesystem::temp_directory_path() /
                ("tovik-peer-" + std::string(test->name()) + "-" + std::to_string(::getpid())),
            mode, stallMs);
        ApplicationProperties::BASE_SERVER_URL = peer->setting("server_url");
        ApplicationProperties::LOCAL_TOKEN.reset();
        ApplicationProperties::ENVIRONMENT_CONFIG = 2;
        // Local progress made before any login. The 9000 points on level 1 are what the tests
        // expect to survive both good and bad runs.
        player = world.addPlayer(
            "device",
            Value::object(
                {{"levels", Value::Array{Value::object({{"ident", "1"}, {"points", 9000}, {"starsNum", 3}}),
                                         Value::object({{"ident", "2"}, {"points", 500}, {"starsNum", 1}})}}}));
        server = make<ServerControllerMobile>(http, nullptr, frames.get());
        server->setNetworkProbe([] { return NetworkType::Wifi; });
        network =
            make<StandInSocialNetwork>(http, peer->setting("social_url"), peer->setting("social_token"), timers.get());
        network->setSheets(sheets);
        context = std::make_shared<FacebookSyncControllerContext>(
            server, [this] { ++saves; }, nullptr, timers.get());
        controller = make<FacebookSyncController>(context, network, http, nullptr, timeoutSec, false, timers.get());
        controller->addEventListener(FacebookSyncEvent::COMPLETE, ends.get(), &Ends::onComplete);
        mediator = make<FacebookMobileEnvironmentMediator>(peer->setting("facebook.openGraphURL"), "tz", "local",
                                                           network, controller, frames.get(), timers.get());
    }
    void TearDown() override {
        // The mediator is built last, so if it exists the other two do as well. It was given the
        // controller, and the controller's context holds the server, so they are disposed from the
        // outside in.
        if (mediator) {
            mediator->dispose();
            controller->dispose();
            server->dispose();
        }
        StatisticManager::reset();
        ApplicationProperties::BASE_SERVER_URL.clear();
        ApplicationProperties::LOCAL_TOKEN.reset();
        ApplicationProperties::ENVIRONMENT_CONFIG = 0;
    }
    // Turns the loop by hand until the condition holds or the limit passes. A failed assertion
    // here leaves only this helper, not the test that called it, so the test's next lines still
    // run.
    void until(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < end) {
            http.poll();
            timers->poll();
            // The shared timer service is separate from the fixture's own, and both need polling.
            TimerService::shared().poll();
            frames->advanceTime(1.0 / 60);
            sheets->answerAll();
            // Waits briefly for network traffic, so that the loop does not spin at full speed.
            http.wait(2ms);
        }
        ASSERT_TRUE(done());
    }
    // The noted outcome is not cleared, so a second call in one test would return at once with the
    // first result.
    void synchronise() {
        controller->synchronize();
        until([&] { return ends->info.has_value(); });
    }

    testing::ModelWorld world;
    // Uses the system clock because the peer answers in real time.
    Ref<TimerService> timers = make<TimerService>(std::make_shared<SystemClock>());
    Ref<AnimationClock> frames = make<AnimationClock>();
    std::unique_ptr<LocalPeer> peer;
    HttpClient http{"."};
    std::shared_ptr<TestSheets> sheets = std::make_shared<TestSheets>();
    Ref<UserData> player;
    Ref<ServerControllerMobile> server;
    Ref<StandInSocialNetwork> network;
    std::shared_ptr<FacebookSyncControllerContext> context;
    Ref<FacebookSyncController> controller;
    Ref<FacebookMobileEnvironmentMediator> mediator;
    Ref<Ends> ends = make<Ends>();
    int saves = 0;
};

TEST_F(LocalServicesTest, ASynchronisationBringsFriendsAndKeepsTheBestOfEachLevel) {
    start();
    synchronise();
    ASSERT_EQ(ends->info.value_or(""), "success");
    EXPECT_EQ(sheets->shown.size(), 1u) << "the login's sheet";
    // The player began as the device's own user and takes on the social id by logging in.
    EXPECT_EQ(player->id().value_or(""), "100");
    for (const char* id : {"201", "202", "203", "301", "302"}) {
        EXPECT_NE(world.world->getUserById(id), nullptr) << id;
    }
    // This score comes from the peer, whereas the 9000 below is the player's own and must not be
    // lowered by the server's copy.
    EXPECT_EQ(world.world->getUserById("203")->levels().getLevelByIdent("5")->points(), 3900);
    EXPECT_EQ(player->levels().getLevelByIdent("1")->points(), 9000);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(ApplicationProperties::LOCAL_TOKEN.has_value());
    EXPECT_NE(peer->requests().find("POST /player/sync/"), std::string::npos);

    // The mail box, then every mail accepted: the stand-in's dialogs send the return gifts.
    auto mails = make<MailController>(
        server, mediator, player, [this] { ++saves; }, 180000, timers.get());
    mails->check();
    until([&] { return player->gifts().toArray().size() == 4; });
    // Read after the synchronisation, so that only the mails can account for the difference of 5.
    const std::int32_t cash = player->getMoneyDataByType("cash")->value();
    mails->acceptAll();
    until([&] { return !mails->accepting() && player->gifts().toArray().empty(); });
    EXPECT_EQ(player->getMoneyDataByType("cash")->value(), cash + 5);
    // The report of a return gift may still be on its way when the box is already empty, so it is
    // awaited separately.
    until([&] { return peer->requests().find("POST /player/sendGift/") != std::string::npos; });
    mails->check();
    // An empty box proves nothing until the answer is in, so wait until no request is open.
    until([&] { return server->inFlight() == 0; });
    EXPECT_TRUE(player->gifts().toArray().empty()) << "the peer dropped the taken mails";
    mails->dispose();
}

// Joins the fixture with a parameter, which is the mode handed to the peer.
class BadPeerTest : public LocalServicesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BadPeerTest, FailsTheRunAndCostsNoProgress) {
    start(GetParam());
    synchronise();
    // The reason may differ from mode to mode, so only the lack of success is checked, along with
    // untouched points and no save.
    EXPECT_NE(ends->info.value_or(""), "success");
    EXPECT_EQ(player->levels().getLevelByIdent("1")->points(), 9000);
    EXPECT_EQ(saves, 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, BadPeerTest, ::testing::Values("fail", "nonsense", "wrong", "huge"));

TEST_F(LocalServicesTest, AStalledPeerEndsTheRunByItsTimeOut) {
    // The peer holds its answers for 5 seconds while the run may take half a second. Ending within
    // 3 seconds shows that the time-out ended it and not the late answer.
    start("stall", 5000, 0.5);
    const auto began = std::chrono::steady_clock::now();
    synchronise();
    EXPECT_EQ(ends->info.value_or(""), FacebookSyncController::INFO_TIMEOUT);
    EXPECT_LT(std::chrono::steady_clock::now() - began, 3s);
}

TEST_F(LocalServicesTest, ACancelledLoginEndsTheRun) {
    start();
    // Read when the sheet is answered, so setting it before the synchronisation is early enough.
    sheets->accept = false;
    synchronise();
    EXPECT_EQ(ends->info.value_or(""), FacebookSyncController::INFO_SOCIAL_EXT_AUTHORIZATION_FAIL);
    // A declined sheet must stop the login before any request for it reaches the peer.
    EXPECT_EQ(peer->requests().find("/fb/auth/"), std::string::npos);
}

TEST_F(LocalServicesTest, TheDeploymentsSettingsPutTheWholeOnlineSideTogether) {
    start();
    const auto layer = make<Sprite>();
    // Here the services are put together from the settings the peer wrote, not from the parts that
    // the start helper wired. Only the server object is shared with those.
    const Settings settings = Settings::read(peer->directory() / "settings");
    OnlineServices online =
        OnlineServices::build({&settings, &http, nullptr, server, [this] { ++saves; }, nullptr, layer, 540, 960});
    ASSERT_TRUE(online.network->isSupported());
    online.bindDialogs();
    std::vector<std::string> heard;
    for (const char* type : {DialogServices::SYNC_START, DialogServices::SYNC_SUCCESS, DialogServices::SYNC_FAIL,
                             DialogServices::SYNC_END}) {
        // The listeners write to a local variable, so no dialog event may be sent after this test
        // has returned.
        DialogServices::events().addEventListener(type, ends.get(),
                                                  [&heard](Event& event) { heard.push_back(event.type()); });
    }
    ASSERT_TRUE(DialogServices::synchronize()) << "the dialogs' connect button starts a visible run";
    ASSERT_NE(layer->childByName("standInSheet"), nullptr) << "the login's sheet";
    // These services show their sheet in the layer instead of asking the test's own sheets, so the
    // loop does not answer it. The accept button is triggered by hand, and a missing sheet is
    // passed over.
    const auto accept = [&] {
        auto* sheet = dynamic_cast<DisplayObjectContainer*>(layer->childByName("standInSheet"));
        if (sheet != nullptr) {
            sheet->childByName(StandInSheets::ACCEPT)->dispatchEventWith(control_events::TRIGGERED);
        }
    };
    accept();
    until([&] { return !FacebookSyncManager::instance().isProcessing(); });
    // The exact list also shows that no failure event came between the start and the end.
    EXPECT_EQ(heard, (std::vector<std::string>{DialogServices::SYNC_START, DialogServices::SYNC_SUCCESS,
                                               DialogServices::SYNC_END}));
    EXPECT_TRUE(DialogServices::isSynchronized());
    EXPECT_EQ(player->id().value_or(""), "100");
    // These two are reached through statics and the fixture's clean-up does not touch them, so
    // they are reset here.
    FacebookSyncManager::reset();
    DialogServices::reset();
    online.dispose();
}

} // namespace
} // namespace tovik
