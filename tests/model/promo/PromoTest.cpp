#include <gtest/gtest.h>

#include "model/promo/PromoPrototypesCollectionData.h"
#include "model/promo/UserCrossPromoCollection.h"
#include "model/promo/UserPromoCollection.h"
#include "model/settings/ApplicationProperties.h"
#include "model/support/ModelWorld.h"
#include "model/tree/DataEvents.h"

namespace tovik {
namespace {

using testing::Counter;
using testing::LogCapture;
using testing::ModelWorld;
using testing::parse;

TEST(PromoOffers, FlagsAreTrueOnlyForTheTextTrue) {
    ModelWorld game(1, parse(R"({"promo_prototypes": [
        {"ident": "a", "openOnStart": "true", "isDisposable": true, "openOnStartLevelIdent": 5,
         "boosterID": "11", "num": "3", "discount": 20.5, "timer": "90 s", "icon": "promo.png",
         "price": {"type": "cash", "value": 30}},
        {"ident": "a", "openOnStart": true, "price": null}, {}]})"));
    const auto& offers = game.world->promoPrototypes().hash();
    ASSERT_EQ(game.world->promoPrototypes().length(), 3);
    const PromoPrototypeData& first = *offers[0];
    EXPECT_TRUE(first.openOnStart());
    EXPECT_FALSE(first.isDisposable());
    EXPECT_EQ(first.openOnStartLevelIdent(), "5");
    EXPECT_EQ(first.num(), 3);
    EXPECT_EQ(first.discount(), 20);
    EXPECT_EQ(first.timer(), 90);
    EXPECT_EQ(first.price()->value(), 30);
    EXPECT_FALSE(offers[1]->openOnStart());
    EXPECT_EQ(offers[1]->price(), nullptr);
    EXPECT_EQ(offers[2]->ident(), "");
    EXPECT_EQ(game.world->promoPrototypes().numChildren(), 3);
}

TEST(PromoOffers, TheShownSetOnlyGrows) {
    ModelWorld game(1);
    auto player = game.addPlayer();
    UserPromoCollection& shown = player->promos();
    auto ear = make<Counter>();
    ear->listen(shown, DataBaseEvent::CHANGE);
    player->readExternal(parse(R"({"promo_items": ["a"]})"));
    player->readExternal(parse(R"({"promo_items": ["b", "a"]})"));
    player->readExternal(parse(R"({"lives": 2})"));
    EXPECT_EQ(ear->count, 2);
    EXPECT_TRUE(shown.hasPromo("a"));
    EXPECT_TRUE(shown.hasPromo("b"));
    EXPECT_FALSE(shown.hasPromo("c"));
    Value out = Value::object();
    shown.writeExternal(out);
    EXPECT_EQ(json::stringify(out), R"({"promo_items":["a","b"]})");
}

TEST(CrossPromo, SlotsAreKeptByItemIdAcrossConfigurations) {
    ModelWorld game(1);
    auto player = game.addPlayer();
    UserCrossPromoCollection& slots = player->crossPromo();
    player->readExternal(parse(R"({"cross_promo_config": {"lastUpdate": 100, "items": [
        {"item_id": "android_level_end", "chance": 0.5, "minLevel": 3, "maxLevel": 20},
        {"item_id": "android_lives_end", "chance": 0.25, "maxLevel": 0},
        {"item_id": "other", "maxLevel": -4}]}})"));
    EXPECT_EQ(slots.lastUpdate(), 100);
    EXPECT_EQ(slots.getItem("android_level_end")->maxLevel(), 20);
    EXPECT_EQ(slots.getItem("android_lives_end")->maxLevel(), 2147483647.0);
    EXPECT_EQ(slots.getItem("other")->maxLevel(), 2147483647.0);
    EXPECT_TRUE(std::isnan(slots.getItem("other")->chance()));

    UserCrossPromoData* kept = slots.getItem("android_level_end");
    player->readExternal(parse(R"({"cross_promo_config": {"lastUpdate": 200, "items": [
        {"item_id": "fresh", "chance": 1}, {"item_id": "android_level_end", "chance": 0.9}]}})"));
    EXPECT_EQ(slots.getItem("android_level_end"), kept);
    EXPECT_EQ(kept->chance(), 0.9);
    EXPECT_EQ(kept->minLevel(), 3);
    EXPECT_EQ(kept->maxLevel(), 20);
    EXPECT_EQ(slots.items().size(), 4u);
    EXPECT_EQ(slots.lastUpdate(), 200);

    LogCapture log;
    player->readExternal(parse(R"({"cross_promo_config": {"lastUpdate": 300}})"));
    EXPECT_EQ(slots.items().size(), 4u);
    EXPECT_TRUE(log.saw("without a list of items"));

    Value out = Value::object();
    player->writeExternal(out);
    EXPECT_FALSE(out.has("cross_promo_config"));
    slots.writeExternal(out);
    EXPECT_EQ(out["cross_promo_config"]["items"].size(), 4u);
}

TEST(CrossPromo, TheBannerAddressNamesTheServerTheLocaleAndTheSlot) {
    struct Texts : ILocaleTexts {
        std::string localeIdent() const override { return "en_US"; }
        std::string translate(std::string_view, std::string_view) const override { return {}; }
    };
    auto texts = std::make_shared<Texts>();
    GameServices::setLocale(texts);
    const std::string saved = ApplicationProperties::BASE_SERVER_URL;
    ApplicationProperties::BASE_SERVER_URL = "https://game.example.org";
    auto slot = make<UserCrossPromoData>();
    slot->readExternal(parse(R"({"item_id": "android_level_end"})"));
    EXPECT_EQ(slot->url(), "https://game.example.org/server/promobanner/en_US/android_level_end");
    ApplicationProperties::BASE_SERVER_URL = saved;
    GameServices::reset();
}

} // namespace
} // namespace tovik
