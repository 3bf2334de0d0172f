#include <gtest/gtest.h>

#include "model/boosters/BoosterPrototypesCollection.h"
#include "model/mail/DailyBonusData.h"
#include "model/mail/Gift.h"
#include "model/mail/UserGiftsCollection.h"
#include "model/support/ModelWorld.h"
#include "model/tree/DataEvents.h"
#include "platform/core/Errors.h"

namespace tovik {
namespace {

using testing::Counter;
using testing::LogCapture;
using testing::ModelWorld;
using testing::parse;

std::vector<std::string> idsOf(const std::vector<UserGiftData*>& mails) {
    std::vector<std::string> ids;
    for (const UserGiftData* mail : mails) {
        ids.push_back(mail->id());
    }
    return ids;
}

struct MailBox : ::testing::Test {
    ModelWorld game{1};
    Ref<UserData> player = game.addPlayer();
    Ref<UserData> friendUser = game.addUser("friend");
    Ref<UserData> builtIn = game.addUser("1");
    UserGiftsCollection& box = player->gifts();

    UserGiftData& mailFrom(const char* entry) {
        box.readExternal(Value::object({{"gifts", Value(Value::Array{parse(entry)})}}));
        return *box.toArray().front();
    }
};

TEST_F(MailBox, AttachmentsAndWhoMaySendThemBack) {
    struct Case {
        const char* entry = "";
        std::optional<std::string> type;
        bool resendable = false;
    };
    const Case cases[] = {
        {R"({"mid": "m", "from": "friend", "lives": 1, "sendBack": 1})", "1", true},
        {R"({"mid": "m", "from": "1", "lives": 1, "sendBack": 1})", "1", false},
        {R"({"mid": "m", "from": "stranger", "lives": 1, "sendBack": 1})", "1", false},
        {R"({"mid": "m", "from": "friend", "boosters": "12|1", "sendBack": 1})", "2", true},
        {R"({"mid": "m", "from": "friend", "boosters": "13|2", "sendBack": 1})", std::nullopt, false},
        {R"({"mid": "m", "from": "friend", "cash": 5, "sendBack": 1})", std::nullopt, false},
        {R"({"mid": "m", "from": "friend", "lives": 1, "boosters": "12|1", "sendBack": 0})", "1", false},
    };
    for (const Case& c : cases) {
        box.clear();
        const UserGiftData& mail = mailFrom(c.entry);
        EXPECT_EQ(mail.attachmentType(), c.type) << c.entry;
        EXPECT_EQ(mail.isResendable(), c.resendable) << c.entry;
    }
}

TEST_F(MailBox, TheEntryIsReadIntoTypedAttachments) {
    const UserGiftData& toads = mailFrom(R"({"mid": 17, "from": "friend", "boosters": "12|3", "isRequest": 0})");
    EXPECT_EQ(toads.id(), "17");
    EXPECT_EQ(toads.from(), friendUser.get());
    EXPECT_EQ(toads.user(), player.get());
    ASSERT_TRUE(toads.attachedBooster());
    EXPECT_EQ(toads.attachedBooster()->ident(), "12");
    EXPECT_EQ(toads.attachedBooster()->num(), 3);
    EXPECT_EQ(toads.attachedBooster()->user(), nullptr);
    EXPECT_FALSE(toads.isRequest());

    const UserGiftData& cash = mailFrom(R"({"mid": "c", "cash": "5", "boosters": "9|many", "isRequest": true})");
    EXPECT_EQ(cash.attachedMoney()->type(), "cash");
    EXPECT_EQ(cash.attachedMoney()->value(), 5);
    EXPECT_EQ(cash.attachedBooster()->num(), 0);
    EXPECT_TRUE(cash.isRequest());
    EXPECT_EQ(cash.from(), nullptr);
}

TEST_F(MailBox, ARebuildKeepsTheMailsThatStayAndRaisesOneChange) {
    box.readExternal(parse(R"({"gifts": [{"mid": "B", "lives": 1}, {"mid": "C"}]})"));
    UserGiftData* before = box.getById("B");
    auto ear = make<Counter>();
    ear->listen(*player, DataBaseEvent::CHANGE);
    box.readExternal(parse(R"({"gifts": [{"mid": "A"}, {"mid": "B", "from": "friend"}, {"mid": "A", "cash": 2}]})"));
    EXPECT_EQ(ear->count, 1);
    ASSERT_EQ(box.numChildren(), 2);
    EXPECT_EQ(box.getChildAt(1).get(), before);
    EXPECT_EQ(before->attachedLives(), 1);
    EXPECT_EQ(before->senderId(), "friend");
    EXPECT_EQ(box.getById("A")->attachedMoney()->value(), 2);
    EXPECT_EQ(box.getById("C"), nullptr);
    EXPECT_EQ(idsOf(box.toArray()), (std::vector<std::string>{"B", "A"}));

    box.readExternal(parse(R"({"lives": 3})"));
    box.readExternal(parse(R"({"gifts": null})"));
    EXPECT_EQ(ear->count, 1);
    box.readExternal(parse(R"({"gifts": []})"));
    EXPECT_EQ(ear->count, 2);
    EXPECT_EQ(box.numChildren(), 0);
}

TEST_F(MailBox, AMailWithoutAMessageIdIsSkippedAndTheRestIsRead) {
    LogCapture log;
    auto ear = make<Counter>();
    ear->listen(box, DataBaseEvent::CHANGE);
    box.readExternal(parse(R"({"gifts": [{"mid": "a"}, {"from": "friend"}, {"mid": ""}, {"mid": "b"}]})"));
    EXPECT_EQ(idsOf(box.toArray()), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(ear->count, 1);
    EXPECT_TRUE(log.saw("Gift must have MID field"));
    // Unmuted again: a single mail added afterwards is heard.
    box.addChild(make<UserGiftData>());
    EXPECT_EQ(ear->count, 2);
}

TEST_F(MailBox, RemovingSeveralMailsRaisesOneChange) {
    box.readExternal(parse(R"({"gifts": [{"mid": "a"}, {"mid": "b"}, {"mid": "c"}]})"));
    auto ear = make<Counter>();
    ear->listen(box, DataBaseEvent::CHANGE);
    auto stray = make<UserGiftData>();
    LogCapture log;
    box.removeGifts({box.getById("a"), box.getById("c"), stray.get()});
    EXPECT_EQ(ear->count, 1);
    EXPECT_EQ(idsOf(box.toArray()), (std::vector<std::string>{"b"}));
    EXPECT_EQ(box.getById("a"), nullptr);
    EXPECT_TRUE(log.saw("not in the box"));
}

TEST(Gift, OpenGraphObjectsComeFromTheLocale) {
    struct Texts : ILocaleTexts {
        std::string localeIdent() const override { return "en_US"; }
        std::string translate(std::string_view branch, std::string_view key) const override {
            return std::string(branch) + "/" + std::string(key);
        }
    };
    auto texts = std::make_shared<Texts>();
    GameServices::setLocale(texts);
    EXPECT_EQ(Gift::getOpenGraphObjectId(Gift::LIVE), "opengraph_objects/og_life_object");
    EXPECT_EQ(Gift::getOpenGraphObjectId(Gift::TOAD), "opengraph_objects/og_toad_object");
    try {
        (void)Gift::getOpenGraphObjectId("3");
        ADD_FAILURE();
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "OpenGraph for type 3 is not defined");
    }
    GameServices::reset();
}

TEST(DailyBonus, RewardsAreReadAndLinkedToTheWorld) {
    ModelWorld game(1, parse(R"({"booster_prototypes": [{"ident": "12"}]})"));
    DailyBonusData& bonus = game.world->dailyBonus();
    EXPECT_TRUE(bonus.prototypes().empty());
    EXPECT_FALSE(bonus.bonusID());
    bonus.readExternal(parse(R"({"messid": "m1", "dailyPrototypes": [
        {"id": "1", "reward": {"boosters": "12|3"}}, {"id": 2, "reward": {"coin": "40", "cash": 5}},
        {"id": "3", "reward": null}]})"));
    const auto days = bonus.prototypes();
    ASSERT_EQ(days.size(), 3u);
    EXPECT_EQ(days[0]->boosterIdent(), "12");
    EXPECT_EQ(days[0]->boosterAmount(), 3);
    EXPECT_EQ(days[0]->money(), nullptr);
    EXPECT_EQ(days[0]->booster(), game.world->boosterPrototypes().getProtoByIdent("12"));
    EXPECT_EQ(days[1]->id(), "2");
    EXPECT_EQ(days[1]->money()->type(), "cash");
    EXPECT_EQ(days[1]->booster(), nullptr);
    EXPECT_EQ(bonus.bonusID(), "m1");

    bonus.readExternal(parse(R"({"dailyPrototypes": [{"id": "9"}]})"));
    EXPECT_EQ(bonus.numChildren(), 1);
    EXPECT_EQ(days[0]->worldData(), nullptr);
    bonus.clear();
    EXPECT_TRUE(bonus.prototypes().empty());
    EXPECT_FALSE(bonus.bonusID());
}

} // namespace
} // namespace tovik
