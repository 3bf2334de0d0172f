/*
 * Drives the mail box controller with a fake server, a fake social network and a clock that moves
 * only when told. A server answer pushed in through the list helper becomes gifts in the player's
 * box, and accepting them credits the player and records calls on the fake server. Gifts that ask
 * for something in return go through the mediator to a network dialog, which a test closes by
 * raising an event with that dialog's id. Nothing runs by itself, so a test must turn the timers
 * and frames after each step that waits for them.
 */
#include <gtest/gtest.h>

#include "model/boosters/UserBoosterCollection.h"
#include "model/boosters/UserBoosterData.h"
#include "model/mail/UserGiftsCollection.h"
#include "model/settings/ApplicationProperties.h"
#include "model/support/ModelWorld.h"
#include "online/mail/FriendsController.h"
#include "online/mail/MailController.h"
#include "online/social/FacebookMobileEnvironmentMediator.h"
#include "online/statistic/StatisticManager.h"
#include "online/support/FakeServer.h"
#include "online/support/FakeSocialNetwork.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/io/BackgroundWriter.h"
#include "platform/io/LocalStores.h"
#include "platform/io/TempFolder.h"
#include "platform/motion/AnimationClock.h"
#include "platform/motion/TimerService.h"

namespace tovik {
namespace {

using testing::FakeServer;
using testing::FakeSocialNetwork;

// The two fixed fields are written last, so they win over fields of the same name in the extras.
// The extras come in by value, so the caller's object stays as it was.
Value mail(const std::string& id, const std::string& from, Value extra = Value::object()) {
    extra["mid"] = id;
    extra["from"] = from;
    return extra;
}

class MailControllerTest : public ::testing::Test {
protected:
    // The manual clock goes in before the model and the controller are made. Two friends have the
    // app installed and the stranger does not, which is what later splits requests into two
    // dialogs. The player starts with 2 lives and 10 cash, the base of the sums below.
    void SetUp() override {
        Clock::install(clock);
        ApplicationProperties::ENVIRONMENT_CONFIG = 2; // the request dialog opens for mails
        friendA = world.addUser("201", Value::object({{"installed", true}}));
        friendB = world.addUser("202", Value::object({{"installed", true}}));
        stranger = world.addUser("301");
        player = world.addPlayer("100", Value::object({{"lives", 2}, {"cash", 10}}));
        mails = make<MailController>(
            server, mediator, player, [this] { ++saves; }, 180000, timers.get());
    }
    // The environment setting, the clock and the statistics are shared by the whole process, so
    // they are put back for the tests that follow.
    void TearDown() override {
        mails->dispose();
        mediator->dispose();
        StatisticManager::reset();
        ApplicationProperties::ENVIRONMENT_CONFIG = 0;
        Clock::install(std::make_shared<SystemClock>());
    }
    // Timers are polled before the frame advances, so work that a timer queues for a frame can run
    // in the same turn.
    void frames_(int count = 2) {
        for (int i = 0; i < count; ++i) {
            timers->poll();
            frames->advanceTime(1.0 / 60);
        }
    }
    void list(const Value& mailsOnServer) {
        server->answer(IServerController::EVENT_SERVER_CHECK_GIFTS, json::stringify(mailsOnServer));
    }
    // Gives the ids in the box's own order, which the tests expect to be the reverse of the
    // server's list: 2, 3 comes back as 3, 2.
    std::vector<std::string> boxIds() const {
        std::vector<std::string> ids;
        for (const UserGiftData* gift : player->gifts().toArray()) {
            ids.push_back(gift->id());
        }
        return ids;
    }

    // Members are built in this order and destroyed in reverse. The mediator takes the network,
    // frames, timers and random source while it is built, so it has to stay below them.
    testing::ModelWorld world;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(1'700'000'000'000);
    Ref<TimerService> timers = make<TimerService>(clock);
    Ref<AnimationClock> frames = make<AnimationClock>();
    Ref<FakeServer> server = make<FakeServer>();
    Ref<FakeSocialNetwork> network = make<FakeSocialNetwork>();
    Random random{3};
    Ref<FacebookMobileEnvironmentMediator> mediator = make<FacebookMobileEnvironmentMediator>(
        "https://og.test/", "tz", "app", network, nullptr, frames.get(), timers.get(), &random);
    Ref<UserData> friendA, friendB, stranger, player;
    Ref<MailController> mails;
    int saves = 0;
};

TEST_F(MailControllerTest, AChecksListRebuildsTheBoxAndBadListsLeaveIt) {
    list(Value::Array{mail("1", "201"), mail("2", "202")});
    // The pointer is kept to show that a mail still listed keeps its gift object when the box is
    // rebuilt.
    UserGiftData* two = player->gifts().getById("2");
    int changes = 0;
    player->gifts().addEventListener("change", player.get(), [&](Event&) { ++changes; });
    int called = 0;
    // The callback waits for the next good list and runs once. While it waits, a second check with
    // a callback is refused with an exception and sends no request, which is why the count at the
    // end is 2 and not 3.
    mails->check([&] { ++called; });
    EXPECT_THROW(mails->check([] {}), std::invalid_argument);
    list(Value::Array{mail("2", "202"), mail("3", "0")});
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(player->gifts().getById("2"), two);
    EXPECT_EQ(boxIds(), (std::vector<std::string>{"3", "2"}));
    EXPECT_EQ(called, 1);

    // An object in place of an array, broken JSON, a null and an empty object must neither empty
    // the box nor run the callback again.
    for (const Value& bad : {Value("{\"mid\": 1}"), Value("not json ["), Value(), Value(Value::object())}) {
        server->answer(IServerController::EVENT_SERVER_CHECK_GIFTS, bad);
    }
    server->answer("someone else's", "[]");
    EXPECT_EQ(boxIds(), (std::vector<std::string>{"3", "2"}));
    EXPECT_EQ(called, 1);

    // The step equals the interval given to the controller, so one poll makes exactly one more
    // request.
    clock->advance(180000);
    timers->poll();
    EXPECT_EQ(std::count(server->calls.begin(), server->calls.end(), "checkGifts"), 2) << "one asked, one by the timer";
}

TEST_F(MailControllerTest, AcceptingTakesOthersAtOnceAndReturnGiftsAfterTheirDialog) {
    // Only the first mail wants a gift sent back. The other two need no dialog and are taken in
    // one call, in box order.
    list(Value::Array{mail("life", "201", Value::object({{"lives", 2}, {"sendBack", 1}})),
                      mail("cash", "0", Value::object({{"cash", 5}})),
                      mail("ask", "202", Value::object({{"isRequest", true}, {"lives", 1}}))});
    mails->acceptAll();
    EXPECT_EQ(server->calls.back(), "take ask,cash");
    EXPECT_EQ(player->getMoneyDataByType("cash")->value(), 15);
    EXPECT_EQ(player->lives(), 2) << "a request credits nothing";
    EXPECT_TRUE(mails->accepting());

    // The life mail is still waiting for its dialog here, so this call must not open a second one.
    mails->acceptAll();
    frames_();
    const auto* dialog = network->last("dialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->dialog.to, "201");
    EXPECT_EQ(network->calls.size(), 1u) << "the second accept waits for nothing, it is ignored";

    // Cancelling the dialog gives up only the return gift. The mail itself is still credited, 2 +
    // 2 = 4 lives, and taken. Each of the two takes saves once.
    network->raise(SocialEvent::DIALOG_CANCELLED, dialog->id, "cancelled");
    frames_();
    EXPECT_FALSE(mails->accepting());
    EXPECT_EQ(player->lives(), 4);
    EXPECT_EQ(server->calls.back(), "take life");
    EXPECT_TRUE(boxIds().empty());
    EXPECT_EQ(saves, 2);
}

TEST_F(MailControllerTest, ASentReturnGiftIsReportedAndLivesStopAtFive) {
    list(Value::Array{mail("life", "201", Value::object({{"lives", 3}, {"sendBack", 1}}))});
    // With 4 lives and a gift of 3, the sum of 7 is cut to 5.
    player->setLives(4);
    mails->accept(*player->gifts().getById("life"));
    frames_();
    network->raise(SocialEvent::DIALOG_FINISHED, network->last("dialog")->id, R"({"to": ["201"]})");
    frames_();
    EXPECT_EQ(player->lives(), 5);
    // The sent gift is reported before the mail is taken, so it is the last call but one.
    EXPECT_EQ(server->calls[server->calls.size() - 2], "gift 1 201");
    EXPECT_EQ(server->calls.back(), "take life");
}

TEST_F(MailControllerTest, AMailIsCreditedOnceThoughTheServerStillListsIt) {
    const Value listed = Value::Array{mail("cash", "0", Value::object({{"cash", 5}}))};
    list(listed);
    mails->acceptAll();
    EXPECT_EQ(player->getMoneyDataByType("cash")->value(), 15);
    // The take is under way, or failed: the server lists the mail again.
    list(listed);
    // The controller remembers the id it has taken and keeps it out of the rebuilt box, so the
    // second accept finds nothing and the cash stays at 10 + 5.
    EXPECT_TRUE(boxIds().empty());
    mails->acceptAll();
    EXPECT_EQ(player->getMoneyDataByType("cash")->value(), 15);
}

TEST_F(MailControllerTest, ATakenMailIsRememberedInTheStoreUntilTheServerDropsItAndABoosterGiftIsCredited) {
    testing::TempFolder folder;
    BackgroundWriter writer;
    LocalStores stores(folder.path(), writer);
    // The store has to be given before the mail is accepted, so that the taken id is written to
    // it.
    mails->keepTakenIn(stores.open("mail"));
    const Value listed = Value::Array{mail("cash", "0", Value::object({{"cash", 5}})),
                                      mail("toad", "201", Value::object({{"boosters", "12|2"}}))};
    list(listed);
    mails->accept(*player->gifts().getById("cash"));
    EXPECT_EQ(player->getMoneyDataByType("cash")->value(), 15);
    // A later run, whose take of the same mail failed: the server still lists it, and it is not credited again.
    mails->dispose();
    // The new controller shares the player and the store but has no memory of its own, so only the
    // stored id can keep the cash mail out of the box.
    mails = make<MailController>(
        server, mediator, player, [this] { ++saves; }, 180000, timers.get());
    mails->keepTakenIn(stores.open("mail"));
    list(listed);
    EXPECT_EQ(boxIds(), std::vector<std::string>{"toad"});
    // Once the server has dropped it, the store forgets it.
    list(Value::Array{listed[1]});
    EXPECT_TRUE(stores.open("mail")->get(MailController::TAKEN_KEY).empty());
    ApplicationProperties::ENVIRONMENT_CONFIG = 0; // no return-gift dialog
    mails->acceptAll();
    // The gift text 12|2 means two of booster 12.
    EXPECT_EQ(player->boosters().getBoosterByIdent("12").num(), 2) << "a stock without a bound takes the whole gift";
}

TEST_F(MailControllerTest, GiftRequestsGoToWhomTheDialogSent) {
    // Recipients are split by whether they have the app. The two friends share the first dialog,
    // and the stranger gets a second one after it closes.
    mails->sendGiftRequest({friendA.get(), friendB.get(), stranger.get()}, "1");
    frames_();
    const auto* appDialog = network->last("dialog");
    ASSERT_NE(appDialog, nullptr);
    EXPECT_EQ(appDialog->dialog.to, "201,202");
    EXPECT_EQ(appDialog->dialog.actionType.value_or(""), "askfor");
    // Two friends were offered but the answer names only 202, so the request to the server must
    // name only 202.
    network->raise(SocialEvent::DIALOG_FINISHED, appDialog->id, R"({"to": ["202"]})");
    frames_();
    EXPECT_EQ(server->calls.back(), "request 1 202");

    const auto* otherDialog = network->last("dialog");
    EXPECT_EQ(otherDialog->dialog.to, "301");
    // The dialog of those who do not play sends to its own recipients whatever it lists.
    network->raise(SocialEvent::DIALOG_FINISHED, otherDialog->id, R"({"to": []})");
    frames_();
    EXPECT_EQ(server->calls.back(), "request 1 301");

    mails->sendGift({friendA.get()}, "2");
    frames_();
    network->raise(SocialEvent::DIALOG_CANCELLED, network->last("dialog")->id, "cancelled");
    frames_();
    EXPECT_EQ(server->calls.back(), "request 1 301") << "a cancelled dialog sends nothing";
    // A gift kind that is not known is refused by an exception.
    EXPECT_THROW(mails->sendGift({friendA.get()}, "9"), std::exception);
}

TEST_F(MailControllerTest, InvitationsMarkTheirOwnRecipients) {
    auto friends = make<FriendsController>(mediator, player);
    // Both ids start out as friends who can still be invited.
    player->readExternal(Value::object({{"nonAppFriends", Value::Array{"301", "302"}}}));
    friends->sendInvites("301", Value::object({{"st1", "invite"}}));
    // The second invitation waits its turn: its dialog shows only after the first has closed.
    friends->sendInvites("302");
    frames_();
    network->raise(SocialEvent::DIALOG_FINISHED, network->last("dialog")->id, R"({"to": ["301"]})");
    frames_();
    EXPECT_EQ(network->last("dialog")->dialog.to, "302");
    network->raise(SocialEvent::DIALOG_CANCELLED, network->last("dialog")->id, "cancelled");
    frames_();
    // A finished dialog removes its recipient from the list and a cancelled one does not, so 301
    // is gone and 302 can be invited again.
    EXPECT_EQ(player->nonAppFriendsIDs().value_or(std::vector<std::string>{}), std::vector<std::string>{"302"});
}

} // namespace
} // namespace tovik
