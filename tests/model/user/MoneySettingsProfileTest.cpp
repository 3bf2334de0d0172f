/*
 * Checks three parts of a user on their own terms: money amounts, sound settings and the profile.
 * State goes in as JSON through readExternal and is then compared through the getters. A Counter
 * tells how many events a change raised, either on the part itself or on an ancestor they bubble
 * to, and a LogCapture shows which bad input was warned about. A ModelWorld is built only where
 * the surrounding tree matters; elsewhere the part stands alone.
 */
#include <gtest/gtest.h>

#include "model/support/ModelWorld.h"
#include "model/tree/DataEvents.h"
#include "model/user/MoneyData.h"
#include "model/user/UserProfile.h"
#include "model/user/UserSettings.h"
#include "platform/core/Errors.h"

namespace tovik {
namespace {

using testing::Counter;
using testing::LogCapture;
using testing::ModelWorld;
using testing::parse;

TEST(MoneyData, NewAmountsReachTheWorldOnceAndEqualOnesNotAtAll) {
    ModelWorld game(1);
    auto player = game.addPlayer();
    auto ear = make<Counter>();
    ear->listen(*game.world, MoneyDataEvent::MONEY_VALUE_CHANGE);
    MoneyData& diamonds = *player->getMoneyDataByType("cash");

    // The amount is already 0, so setting it again raises nothing.
    diamonds.setValue(0);
    EXPECT_EQ(ear->count, 0);
    diamonds.setValue(12);
    diamonds.readExternal(parse(R"({"value": 7})"));
    // An object without "value" leaves the amount at 7 and is silent. The two events counted below
    // are the change to 12 and the read of 7.
    diamonds.readExternal(parse(R"({"other": 3})"));
    EXPECT_EQ(diamonds.value(), 7);
    ASSERT_EQ(ear->count, 2);
    EXPECT_EQ(ear->targets[0], &diamonds);
    EXPECT_EQ(ear->phases[0], EventPhase::Bubbling);

    auto copy = diamonds.clone();
    EXPECT_EQ(copy->type(), "cash");
    EXPECT_EQ(copy->value(), 7);
    // A copy belongs to no tree, so changing it cannot reach the original's world.
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_EQ(player->getMoneyDataByType("gold"), nullptr);
}

TEST(MoneyData, OnlyTheTwoTypesExist) {
    EXPECT_NO_THROW((void)make<MoneyData>("cash", 1));
    EXPECT_NO_THROW((void)make<MoneyData>("coin", 1));
    // Types are matched exactly, capitals included, so "Cash" is refused like an unknown word.
    for (const char* type : {"", "Cash", "gold"}) {
        try {
            (void)make<MoneyData>(type, 1);
            ADD_FAILURE() << "accepted " << type;
        } catch (const ArgumentError& e) {
            EXPECT_STREQ(e.what(), "Money type is unknown!");
        }
    }
}

TEST(MoneyData, PricesOfUnknownTypesAreSkippedWithAWarning) {
    LogCapture log;
    auto price = MoneyData::readPrice(parse(R"({"type": "coin", "value": "12"})"), "test");
    ASSERT_TRUE(price);
    EXPECT_EQ(price->type(), "coin");
    EXPECT_EQ(price->value(), 12);
    // A null price means that there is none and is no error, so the log is still empty afterwards.
    // The malformed prices below also give nullptr, but with one warning for each of the four.
    EXPECT_EQ(MoneyData::readPrice(parse("null"), "test"), nullptr);
    EXPECT_TRUE(log.lines.empty());
    for (const char* bad : {R"({"type": "gold", "value": 1})", R"({"value": 1})", "7", R"("cash")"}) {
        EXPECT_EQ(MoneyData::readPrice(parse(bad), "test"), nullptr) << bad;
    }
    EXPECT_EQ(log.lines.size(), 4u);
    EXPECT_TRUE(log.saw("Money type is unknown!"));
}

TEST(UserSettings, MembersReadAsLeadingIntegersAndAMissingOneMutes) {
    struct Case {
        const char* state;
        bool music;
        bool sounds;
    };
    // A flag is off only when its value starts with the integer 0: "0 please" and 0.7 both read as
    // 0. Text without a number, such as "x", mutes, as does any other integer, here 1 and -2. A
    // member missing from a settings object that is present mutes as well, as the first case shows
    // for the sounds.
    const Case cases[] = {
        {R"({"settings": {"muteMusic": 1}})", true, true},
        {R"({"settings": {"muteMusic": "0", "muteSounds": 0}})", false, false},
        {R"({"settings": {"muteMusic": "0 please", "muteSounds": "x"}})", false, true},
        {R"({"settings": {"muteMusic": 0.7, "muteSounds": -2}})", false, true},
    };
    for (const Case& c : cases) {
        auto settings = make<UserSettings>();
        settings->readExternal(parse(c.state));
        EXPECT_EQ(settings->musicMuted(), c.music) << c.state;
        EXPECT_EQ(settings->soundsMuted(), c.sounds) << c.state;
    }
}

TEST(UserSettings, AbsentOrNullSettingsKeepTheFlagsAndReadingIsSilent) {
    auto settings = make<UserSettings>();
    auto ear = make<Counter>();
    ear->listen(*settings, DataBaseEvent::CHANGE);
    settings->readExternal(parse(R"({"settings": {"muteMusic": 1, "muteSounds": 1}})"));
    LogCapture log;
    // Only a real settings object touches the flags. An absent, null or wrongly typed one must not
    // count as an object with both members missing, though both flags are on here.
    for (const char* state : {"{}", R"({"settings": null})", R"({"settings": 5})"}) {
        settings->readExternal(parse(state));
        EXPECT_TRUE(settings->musicMuted()) << state;
        EXPECT_TRUE(settings->soundsMuted()) << state;
    }
    EXPECT_EQ(ear->count, 0);
    EXPECT_TRUE(log.saw("'settings' is no object"));
}

TEST(UserSettings, SettersAlwaysRaiseAndWritingGivesNumbers) {
    ModelWorld game(1);
    auto player = game.addPlayer();
    auto ear = make<Counter>();
    ear->listen(*player, DataBaseEvent::CHANGE);
    // Music starts unmuted, so this call changes nothing and still raises an event, unlike
    // MoneyData::setValue with an equal amount. The listener sits on the player, so both events
    // have bubbled up from the settings.
    player->settings().setMusicMuted(false);
    player->settings().setSoundsMuted(true);
    EXPECT_EQ(ear->count, 2);

    Value out = Value::object();
    player->settings().writeExternal(out);
    EXPECT_EQ(json::stringify(out), R"({"settings":{"muteMusic":0,"muteSounds":1}})");
    // What was written reads back to the same flags, so 0 and 1 suit both directions.
    auto copy = make<UserSettings>();
    copy->readExternal(out);
    EXPECT_FALSE(copy->musicMuted());
    EXPECT_TRUE(copy->soundsMuted());
}

TEST(UserProfile, ReadsWhatIsPresentAndKeepsTheRest) {
    auto profile = make<UserProfile>();
    EXPECT_TRUE(profile->isMan());
    EXPECT_EQ(profile->currency(), "USD");
    profile->readExternal(parse(R"({
        "id": 4711, "gender": "female", "firstName": "Ada", "lastName": "Byron", "name": "Countess",
        "icon": {"url": "https://example.org/ada.png"}, "friends": ["1", 2], "appFriends": ["1"],
        "nonAppFriends": null, "installed": 1, "link": "https://example.org/ada",
        "currency": {"user_currency": "EUR", "usd_exchange": 0.9}, "payment_mobile_pricepoints": {"a": 1}
    })"));
    // Numbers become text in ids: 4711 gives "4711", and the friend 2 gives "2".
    EXPECT_EQ(profile->id(), "4711");
    EXPECT_FALSE(profile->isMan());
    EXPECT_EQ(profile->name(), "Countess");
    EXPECT_EQ(profile->iconURL(), "https://example.org/ada.png");
    EXPECT_EQ(profile->friendsIDs(), (std::vector<std::string>{"1", "2"}));
    // A null list counts as absent, which differs from a list that is present but empty.
    EXPECT_FALSE(profile->nonAppFriendsIDs().has_value());
    EXPECT_TRUE(profile->isAppUser());
    EXPECT_EQ(profile->currency(), "EUR");
    EXPECT_EQ(profile->currencyObject()["usd_exchange"].numberOr(0), 0.9);

    LogCapture log;
    // A null leaves the icon, the currency and the price points as they were, but it empties the
    // first name. A friends value of the wrong type keeps the old list and is warned about, and
    // the absent gender stays female.
    profile->readExternal(parse(R"({"icon": null, "currency": null, "payment_mobile_pricepoints": null,
                                    "friends": "not a list", "firstName": null})"));
    EXPECT_FALSE(profile->isMan());
    EXPECT_EQ(profile->iconURL(), "https://example.org/ada.png");
    EXPECT_EQ(profile->currency(), "EUR");
    EXPECT_EQ(profile->payment_mobile_pricepoints()["a"].numberOr(0), 1);
    EXPECT_EQ(profile->friendsIDs()->size(), 2u);
    EXPECT_EQ(profile->firstName(), "");
    EXPECT_TRUE(log.saw("'friends' is no list"));
}

TEST(UserProfile, ACurrencyOfNullLeavesTheDefaultAndWritingThrows) {
    auto profile = make<UserProfile>();
    profile->readExternal(parse(R"({"currency": null, "gender": "male"})"));
    EXPECT_EQ(profile->currency(), "USD");
    // currency() falls back to USD on its own; no currency object is made up for it.
    EXPECT_TRUE(profile->currencyObject().isUndefined());
    EXPECT_TRUE(profile->isMan());
    Value out = Value::object();
    try {
        profile->writeExternal(out);
        // Without this line a write that did not throw would let the test pass.
        ADD_FAILURE() << "a profile was written";
    } catch (const RuntimeError& e) {
        EXPECT_STREQ(e.what(), "Profile should not be saved");
    }
}

} // namespace
} // namespace tovik
