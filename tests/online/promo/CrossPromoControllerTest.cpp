/*
 * Tests the controller that opens cross-promotion dialogs, using a loopback server for its
 * configuration and hooks for everything else. Building the controller already asks for the
 * configuration, so a test scripts the reply first, then builds and waits for the load to end. A
 * trigger then picks a slot by platform prefix and trigger name, and the dialog opens only after a
 * number of frames that the test advances by hand. The fake dialog records each opening, and its
 * close event frees the controller for the next slot.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "model/levels/UserLevelCollection.h"
#include "model/promo/UserCrossPromoCollection.h"
#include "model/promo/UserCrossPromoData.h"
#include "model/settings/ApplicationProperties.h"
#include "model/user/UserData.h"
#include "online/promo/CrossPromoController.h"
#include "platform/core/Json.h"
#include "platform/core/Random.h"
#include "platform/io/HttpClient.h"
#include "platform/io/TempFolder.h"
#include "platform/motion/AnimationClock.h"
#include "shell/server/GameServerStub.h"

namespace tovik {
namespace {

using namespace std::chrono_literals;
using testing::GameServerStub;

/// Stands in for the cross-promotion dialog; it closes when told.
struct FakeDialog final : EventDispatcher {
    // The controller listens for this event to release its lock. Without it no other slot could
    // open.
    void close() { dispatchEventWith("close"); }
};

/// The controller against a loopback server, with a player whose open levels the test sets.
class CrossPromoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ApplicationProperties::BASE_SERVER_URL = stub.base();
        // The prefix is joined to the trigger's name to find the slot, so level_end looks for
        // android_level_end.
        ApplicationProperties::PLATFORM = "android_";
    }
    void TearDown() override {
        if (controller) {
            controller->dispose();
        }
        ApplicationProperties::BASE_SERVER_URL.clear();
        ApplicationProperties::PLATFORM.clear();
    }

    // The items are pasted into the reply as they are, so a caller must pass a complete JSON
    // array.
    void serve(const std::string& items) {
        stub.script("/server/promoconfig", {200, R"({"lastUpdate": 3, "items": )" + items + "}", false});
    }
    void build() {
        CrossPromoController::Hooks hooks;
        hooks.http = &http;
        // Read through the fixture at each call, so a test can cut the network after the
        // controller has been built.
        hooks.hasNetwork = [this] { return online; };
        hooks.player = [this] { return player.get(); };
        // Notes the slot and hands the controller the dialog it will listen to. The fixture keeps
        // the same dialog so that a test can close it.
        hooks.openDialog = [this](const std::shared_ptr<UserCrossPromoData>& slot) {
            opened.push_back(slot->id());
            dialog = make<FakeDialog>();
            return dialog;
        };
        hooks.frames = frames.get();
        hooks.random = &random;
        controller = make<CrossPromoController>(nullptr, hooks);
    }
    // True means only that loading has stopped within 5 seconds. A failed or useless reply ends it
    // too, so what was loaded has to be checked separately.
    bool loaded() {
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (controller->isLoading()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            http.wait(10ms);
            http.poll();
        }
        return true;
    }
    // The delay before opening is counted in frames and not in time, so no clock is needed here.
    void frames_(int count) {
        for (int i = 0; i < count; ++i) {
            frames->advanceTime(1.0 / 60);
        }
    }
    [[nodiscard]] long configRequests() const {
        long n = 0;
        for (const auto& seen : stub.seen()) {
            n += seen.target == "/server/promoconfig" ? 1 : 0;
        }
        return n;
    }

    GameServerStub stub;
    testing::TempFolder app;
    HttpClient http{app.path()};
    Ref<AnimationClock> frames = make<AnimationClock>();
    // A fixed seed makes the chance draws the same on each run.
    Random random{7};
    Ref<UserData> player = make<UserData>(true);
    bool online = true;
    std::vector<std::string> opened;
    Ref<FakeDialog> dialog;
    Ref<CrossPromoController> controller;
};

TEST_F(CrossPromoTest, ASlotOpensThirtyFramesAfterItsTriggerOnceARun) {
    const int levels = player->levels().amount();
    // The lower bound is exclusive, so one less than the player's open levels is just low enough.
    // In the second slot, -1 lets even a player with no levels through and a maximum of 0 means no
    // upper bound.
    serve(R"([{"item_id": "android_level_end", "chance": 1, "minLevel": )" + std::to_string(levels - 1) +
          R"(}, {"item_id": "android_lives_end", "chance": 1, "minLevel": -1, "maxLevel": 0}])");
    build();
    ASSERT_TRUE(loaded());
    ASSERT_EQ(player->crossPromo().items().size(), 2u);

    // The first trigger takes the lock as soon as it is accepted, before its dialog is seen, so
    // the second one is dropped and not queued.
    controller->tryShowCrossPromo("level_end");
    controller->tryShowCrossPromo("lives_end");
    frames_(29);
    EXPECT_TRUE(opened.empty());
    frames_(1);
    EXPECT_EQ(opened, std::vector<std::string>{"android_level_end"}) << "the first one locks out the second";
    EXPECT_TRUE(controller->locked());
    dialog->close();
    EXPECT_FALSE(controller->locked());

    // The slot already shown is turned down without taking the lock, which leaves the way open for
    // the other one.
    controller->tryShowCrossPromo("level_end");
    controller->tryShowCrossPromo("lives_end");
    frames_(30);
    EXPECT_EQ(opened, (std::vector<std::string>{"android_level_end", "android_lives_end"}))
        << "a slot not shown yet may open later; a shown one does not open again";
}

TEST_F(CrossPromoTest, BoundsAreExclusiveAndChanceZeroNeverOpens) {
    const int levels = player->levels().amount();
    const std::string n = std::to_string(levels);
    // With n open levels a minimum of n shuts the first slot, since n is not greater than n. The
    // second slot passes its bounds and is held back by its chance alone.
    serve(R"([{"item_id": "android_level_end", "chance": 1, "minLevel": )" + n +
          R"(}, {"item_id": "android_lives_end", "chance": 0, "minLevel": -1}])");
    build();
    ASSERT_TRUE(loaded());
    // Twenty rounds, so that a chance of 0 cannot pass the test by one lucky draw.
    for (int i = 0; i < 20; ++i) {
        controller->tryShowCrossPromo("level_end");
        controller->tryShowCrossPromo("lives_end");
        frames_(30);
    }
    EXPECT_TRUE(opened.empty());

    const auto config = json::parse(R"({"cross_promo_config": {"items": [{"item_id": "android_level_end",
        "chance": 1, "minLevel": -1, "maxLevel": )" +
                                    n + "}]}}");
    ASSERT_TRUE(config);
    // Gives the player a new configuration directly, without another request. Now the lower bound
    // lets the slot through and only the upper one is tested.
    player->readExternal(*config);
    controller->tryShowCrossPromo("level_end");
    frames_(30);
    // The result depends on how many levels a new player has open: with none, the maximum written
    // above is 0 and so stands for no bound.
    if (levels > 0) {
        EXPECT_TRUE(opened.empty()) << "an upper bound equal to the open levels keeps the slot shut";
    } else {
        EXPECT_EQ(opened.size(), 1u) << "an upper bound of 0 is none";
    }
}

TEST_F(CrossPromoTest, BadConfigurationsAndNoNetworkOpenNothingAndAskAgainLater) {
    for (const char* reply : {"", "[1, 2]", "{\"items\": 3}", "{\"items\": [", "null"}) {
        stub.script("/server/promoconfig", {200, reply, false});
        // Each reply needs a new controller, because the request is made while it is built. The
        // one before it is disposed first.
        if (controller) {
            controller->dispose();
        }
        build();
        ASSERT_TRUE(loaded());
        EXPECT_TRUE(player->crossPromo().items().empty()) << reply;
    }
    // The load now fails by its status. The trigger finds no slots and starts request number 6,
    // after the five made in the loop.
    stub.script("/server/promoconfig", {500, "", false});
    controller->tryShowCrossPromo("level_end");
    ASSERT_TRUE(loaded());
    frames_(30);
    EXPECT_TRUE(opened.empty());
    const long asked = configRequests();
    EXPECT_EQ(asked, 6) << "a trigger that finds no configuration asks for it again";

    // Without a network the trigger must return without starting a load, so the number of requests
    // stays where it was.
    online = false;
    controller->tryShowCrossPromo("level_end");
    EXPECT_FALSE(controller->isLoading());
    EXPECT_EQ(configRequests(), asked) << "no network: no request";
}

} // namespace
} // namespace tovik
