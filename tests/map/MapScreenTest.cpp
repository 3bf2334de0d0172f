/*
 * Runs the map screen with its controller on the fixture's stage and checks what follows from
 * events sent to the map and its buttons: a gift to a friend and a developer's reset. The panel
 * with the mail counter and the sale timer are tested apart from that screen. The social slots,
 * the developer flag and the UI prototypes are shared by the whole program, so each is put back
 * once its test is done.
 */
#include <gtest/gtest.h>

#include "MapFixture.h"
#include "map/Map.h"
#include "map/MapComponent.h"
#include "map/MapComponentController.h"
#include "map/MapEvent.h"
#include "map/MapInterfaceComponent.h"
#include "map/elements/MapLevelButton.h"
#include "model/levels/LevelPrototypesCollectionData.h"
#include "model/levels/UserLevelCollection.h"
#include "model/levels/UserLevelData.h"
#include "model/settings/ApplicationProperties.h"
#include "shell/dialog/DialogSocial.h"
#include "ui/managers/UIManager.h"
#include "ui/neighbours/LayoutElementTypes.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UITextField.h"

namespace tovik::testing {
namespace {

/// The map screen on the stage with its controller, shown.
class MapScreen : public MapTest {
protected:
    void TearDown() override {
        // The screen and its controller hold each other until the component manager would part them.
        if (screen) {
            // Taken down before the base class disposes the stage and drops the world that the
            // screen shows.
            screen->dispose();
            screen->releaseController();
            screen.reset();
        }
        // The sendGift slot refers to local variables of a test, so it must be gone before another
        // test can call it.
        DialogSocial::reset();
        ApplicationProperties::IS_DEVELOPER = false;
        MapTest::TearDown();
    }

    // Call makeWorld first: nothing hands the world to the screen here, so it depends on the one
    // registered with the services. Slots and flags are set before this call as well.
    std::shared_ptr<MapComponent> showMap() {
        ComponentRegistration info;
        info.name = "map";
        info.controller = [](const std::shared_ptr<AbstractComponent>& view, const ComponentControllerInfo& args) {
            return make<MapComponentController>(view, args);
        };
        screen = make<MapComponent>(info, ComponentControllerInfo{});
        stage->addChild(screen);
        step();
        screen->show();
        return screen;
    }

    std::shared_ptr<MapComponent> screen;
};

TEST_F(MapScreen, ATapOnAFriendsAvatarSendsALifeOnlyToAFriendWithoutAGiftYet) {
    makeWorld(mapRecords(3));
    auto waiting = addFriend("f1", Value::object());
    auto gifted = addFriend("f2", Value::object());
    Value nonGifted = Value::array();
    nonGifted.push("f1");
    // Only f1 is on the list, so f2 counts as a friend who already has a gift.
    player->readExternal(Value::object({{"nonGiftedFriends", nonGifted}}));
    std::vector<std::pair<std::string, std::string>> sent;
    DialogSocial::Slots slots;
    slots.sendGift = [&](const std::vector<UserData*>& friends, const std::string& type) {
        // Copies the ids out, so that nothing keeps the raw user pointers after the call.
        for (const UserData* user : friends) {
            sent.emplace_back(user->id().value_or(""), type);
        }
    };
    DialogSocial::set(slots);
    showMap();

    for (const auto& user : {waiting, gifted}) {
        // Carries the friend as its data and goes straight to the map, in place of a pointer tap
        // on the avatar.
        MapEvent help(MapEvent::FRIEND_HELP, user, true);
        screen->map()->dispatchEvent(help);
    }
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], std::make_pair(std::string("f1"), std::string("1")));
}

TEST_F(MapScreen, ADevelopersResetPassesTheLevelsUpToTheTappedOneAndBuildsTheMapAnewInPlace) {
    makeWorld(mapRecords(5));
    ApplicationProperties::IS_DEVELOPER = true;
    showMap();
    // Moves the map away first, so that an equal shift after the reset shows that the rebuilt map
    // kept its place.
    screen->moveTo(0, -900, false);
    const int shiftY = screen->shiftY();
    // Kept only to compare addresses. The reset replaces the map, so neither this pointer nor
    // `fourth` may be followed afterwards.
    Map* before = screen->map();
    MapLevelButton* fourth = screen->buttonOf(*world->levelPrototypes().getProtoByIdent("4"));
    ASSERT_NE(fourth, nullptr);

    MapEvent reset(MapEvent::RESET, fourth->level(), true);
    fourth->dispatchEvent(reset);

    for (const char* ident : {"1", "2", "3", "4"}) {
        // The exact number of stars is left open; anything from 1 to 3 counts as a pass.
        const int stars = player->levels().getLevelByIdent(ident)->starsNum();
        EXPECT_TRUE(stars >= 1 && stars <= 3) << ident << ": " << stars;
    }
    // The reset stops at the tapped level: the fifth becomes current but is not passed.
    EXPECT_FALSE(player->levels().getLevelByIdent("5")->isPassed());
    EXPECT_NE(screen->map(), before);
    EXPECT_EQ(screen->shiftY(), shiftY);
    MapLevelButton* fifth = screen->buttonOf(*world->levelPrototypes().getProtoByIdent("5"));
    ASSERT_NE(fifth, nullptr);
    EXPECT_TRUE(fifth->character()) << "the bear stands on the new current level";
}

TEST_F(MapScreen, ThePanelShowsTheMailButtonWhileMailsWaitWithTheirNumber) {
    makeWorld(mapRecords(1));
    UIManager::inst().reset();
    registerLayoutElementTypes();
    // The counter's name occurs twice, once directly in the button and once in a nested layout,
    // and both fields must follow the number.
    UIManager::inst().addPrototype(parseJson(R"([{"PROTOTYPE": {"ident": "layout"}, "OVERRIDERS": [
        {"ident": "mapInterface", "content": [
          {"target_ident": "layout", "ident": "btnMail", "content": [
            {"target_ident": "textfield", "ident": "tfMailCounter"},
            {"target_ident": "layout", "content": [{"target_ident": "textfield", "ident": "tfMailCounter"}]}]},
          {"target_ident": "layout", "ident": "btnSaleOffer"}]}]},
      {"PROTOTYPE": {"ident": "textfield"}}])"));
    auto panel = make<MapInterfaceComponent>(ComponentRegistration{"mapInterface", {}, {}}, ComponentControllerInfo{});
    panel->initialize();
    LayoutController& layout = *panel->layout();
    EXPECT_FALSE(layout.child("btnSaleOffer")->visible()) << "no sale runs";

    // Numbers up to 99 are written out and 100 or more become "99+". With no mails the button
    // hides, yet its counter still reads "0".
    const struct {
        int mails;
        bool shown;
        const char* counter;
    } cases[] = {{0, false, "0"}, {1, true, "1"}, {99, true, "99"}, {100, true, "99+"}, {250, true, "99+"}};
    for (const auto& c : cases) {
        panel->setMailCounter(c.mails);
        EXPECT_EQ(layout.child("btnMail")->visible(), c.shown) << c.mails;
        const auto counters = layout.view()->childrenByName("tfMailCounter");
        ASSERT_EQ(counters.size(), 2u);
        for (UIComponent* counter : counters) {
            EXPECT_EQ(dynamic_cast<UITextField&>(*counter).text(), c.counter) << c.mails;
        }
    }
    // The panel goes before the prototypes it was built from are cleared.
    panel->dispose();
    UIManager::inst().reset();
}

TEST(MapInterfaceSale, HoursWithoutALeadingZeroThenMinutesAndSecondsInTwoDigits) {
    // 3725.4 is one hour, two minutes and five seconds with the fraction dropped. Hours run on
    // past a day, so one second short of 48 hours is "47:59:59", and an infinite time has a word
    // of its own.
    const std::pair<double, const char*> cases[] = {
        {3725.4, "1:02:05"},
        {45, "0:00:45"},
        {172'799, "47:59:59"},
        {INFINITY, "Endless"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(MapInterfaceComponent::saleTimer(seconds), text) << seconds;
    }
}

} // namespace
} // namespace tovik::testing
