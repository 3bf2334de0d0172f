/*
 * Puts level buttons on a test stage, drives them with pointer input and time steps, and checks
 * their look and the map events they send. The base fixture builds a world of six levels with a
 * player's progress; its helper places a button and collects the level of each tap event in a list
 * the tests read. A derived fixture adds six friends to that world before it places its button,
 * and tests how their avatars open, take taps and react to gifts. Input is given in stage
 * coordinates, so a button has to be on the stage before a press can reach it.
 */
#include <gtest/gtest.h>

#include "MapFixture.h"
#include "assets/anim/AnimClip.h"
#include "assets/store/Assets.h"
#include "map/MapEvent.h"
#include "map/MapLinks.h"
#include "map/elements/LevelFace.h"
#include "map/elements/MapLevelButton.h"
#include "map/elements/MapLevelButtonFriends.h"
#include "model/levels/UserLevelCollection.h"
#include "model/settings/ApplicationProperties.h"
#include "model/utils/BroadcasterWeak.h"
#include "platform/display/Image.h"
#include "platform/input/KeyCodes.h"
#include "platform/text/BitmapText.h"
#include "ui/extension/AvatarLoader.h"

namespace tovik {
namespace {

using testing::mapRecords;
using testing::parseJson;

/// Levels 1 to 6 for a player who passed 1 with three stars and 2 with two: 3 is the current level.
class LevelButtons : public testing::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        makeWorld(mapRecords(6), parseJson(R"({"levels": [{"ident": "1", "points": 900, "starsNum": 3},
            {"ident": "2", "points": 500, "starsNum": 2}]})"));
    }

    // Returns a pointer that shares ownership with the player's own record, so a change made
    // through it is seen by a button built on the same level. The lookup result is used at once,
    // so the ident must name a level the collection knows.
    std::shared_ptr<UserLevelData> level(const char* ident) {
        UserLevelData* record = player->levels().getLevelByIdent(ident);
        return std::static_pointer_cast<UserLevelData>(record->shared_from_this());
    }
    /// The button of a level on the stage, at (512, 500).
    std::shared_ptr<MapLevelButton> place(const char* ident) {
        auto button = make<MapLevelButton>(level(ident));
        // All buttons get the same point, so two placed at once overlap; tests that use pointer
        // input keep one on the stage.
        button->setPosition(512, 500);
        stage->addChild(button);
        button->addEventListener(MapEvent::TRIGGERED, button.get(), [this](Event& event) {
            triggered.push_back(static_cast<MapEvent&>(event).subjectAs<UserLevelData>());
        });
        return button;
    }

    // Collects from all buttons placed in a test and is not cleared between taps, so a later check
    // compares with the running total.
    std::vector<std::shared_ptr<UserLevelData>> triggered;
};

TEST_F(LevelButtons, TheFaceStarsCrownAndBearFollowTheLevelsState) {
    struct Case {
        const char* ident;
        const char* colour;
        const char* stars;
        bool crown;
        bool bear;
        bool enabled;
    };
    // One row for each state: passed with three stars, passed with fewer, current, and not yet
    // reached. The current level is enabled like a passed one but has the bear in place of stars
    // and crown.
    for (const Case c :
         {Case{"1", "gold", "star_3", true, false, true}, Case{"2", "green", "star_2", true, false, true},
          Case{"3", "green", nullptr, false, true, true}, Case{"4", "gray", nullptr, false, false, false}}) {
        auto button = place(c.ident);
        EXPECT_EQ(button->colour(), c.colour) << c.ident;
        // The texture name is the colour plus the face state: row "1" looks up "gold_up".
        EXPECT_EQ(button->face()->picture()->texture(), Assets::instance().getTexture(std::string(c.colour) + "_up"));
        EXPECT_EQ(button->face()->enabled(), c.enabled) << c.ident;
        EXPECT_EQ(button->face()->pivotX(), 153);
        EXPECT_EQ(button->number()->text(), c.ident);
        // ASSERT, since the branch below dereferences stars(): a mismatch has to end the test
        // before a null pointer is used. The check on the bear further down is fatal for the same
        // reason.
        ASSERT_EQ(button->stars() != nullptr, c.stars != nullptr) << c.ident;
        if (c.stars) {
            EXPECT_EQ(button->stars()->texture(), Assets::instance().getTexture(c.stars));
            EXPECT_EQ(button->stars()->y(), -125);
        }
        EXPECT_EQ(button->crown() != nullptr, c.crown) << c.ident;
        ASSERT_EQ(button->character() != nullptr, c.bear) << c.ident;
        if (c.bear) {
            // Child 0 is drawn first, so the bear stands behind the rest of the button.
            EXPECT_EQ(button->childIndex(button->character().get()), 0);
            EXPECT_EQ(button->character()->sequence(), std::optional<std::string>(MapLevelButton::APPEARANCE));
        }
        // The web build draws buttons at 0.8.
        EXPECT_FLOAT_EQ(button->scaleX(), 0.8f);
        // Takes the button away before the next row puts another at the same point.
        button->removeFromParent(true);
    }
}

TEST_F(LevelButtons, APressMovesTheNumberAndTheBearAndOnlyALiftOnTheFaceTaps) {
    auto button = place("3");
    const Point centre{512, 500};
    press(centre);
    EXPECT_EQ(button->face()->state(), LevelFace::State::Down);
    EXPECT_EQ(button->number()->y(), 35);
    EXPECT_EQ(button->character()->sequence(), std::optional<std::string>(MapLevelButton::PUSH));

    // The pointer is still held, but (900, 100) is off the button at (512, 500). The face and
    // number go back, and the bear goes to IDLE instead of playing its appearance again.
    move({900, 100});
    EXPECT_EQ(button->face()->state(), LevelFace::State::Up);
    EXPECT_EQ(button->number()->y(), 0);
    EXPECT_EQ(button->character()->sequence(), std::optional<std::string>(MapLevelButton::IDLE));
    move(centre);
    EXPECT_EQ(button->face()->state(), LevelFace::State::Down);
    // Press, leaving and coming back send nothing; the event waits for the lift.
    EXPECT_TRUE(triggered.empty());
    release(centre);
    ASSERT_EQ(triggered.size(), 1u);
    // Shared pointers compare by address, so the event has to carry the button's own level object,
    // not an equal copy.
    EXPECT_EQ(triggered[0], button->level());

    // Dragged off and let go there: no tap.
    press(centre);
    move({900, 100});
    release({900, 100});
    EXPECT_EQ(triggered.size(), 1u);
    // A hover shows the over face.
    hover(centre);
    EXPECT_EQ(button->face()->picture()->texture(), Assets::instance().getTexture("green_over"));
}

// Level 3 is the current one, so level 5 is locked. The plain tap is tried first to show that
// neither event comes without the developer flag and the key.
TEST_F(LevelButtons, ALockedLevelAnswersNothingButADevelopersCtrlTapAsksForAReset) {
    auto button = place("5");
    std::vector<std::shared_ptr<UserLevelData>> resets;
    button->addEventListener(MapEvent::RESET, button.get(), [&](Event& event) {
        resets.push_back(static_cast<MapEvent&>(event).subjectAs<UserLevelData>());
    });
    press({512, 500});
    EXPECT_EQ(button->face()->state(), LevelFace::State::Up);
    release({512, 500});
    EXPECT_TRUE(triggered.empty());
    EXPECT_TRUE(resets.empty());
    // The locked button differs by its gray texture, not by fading: its face stays fully opaque
    // after the press.
    EXPECT_EQ(button->face()->alpha(), 1);

    ApplicationProperties::IS_DEVELOPER = true;
    input->key(true, key_codes::CONTROL, 0, Modifiers{.ctrl = true});
    press({512, 500});
    release({512, 500});
    // The flag is static and outlives the test, so it is put back before the ASSERT below, which
    // would leave the function on failure.
    ApplicationProperties::IS_DEVELOPER = false;
    ASSERT_EQ(resets.size(), 1u);
    EXPECT_EQ(resets[0], button->level());
    EXPECT_TRUE(triggered.empty());
}

TEST_F(LevelButtons, ASuccessfulSynchronisationDrawsTheButtonsAnewAndTheBearMovesOn) {
    // The broadcaster is registered for this world and published in MapLinks before the buttons
    // are placed.
    auto succeeded = BroadcasterWeak::add(world.get());
    MapLinks::setSyncSucceeded(succeeded);
    auto third = place("3");
    auto fourth = place("4");
    ASSERT_TRUE(third->character());
    // Three stars on level 3 make it gold and open level 4, so one pass has to change two buttons:
    // the bear leaves the third and appears on the fourth.
    level("3")->writePass(1000, 3);
    succeeded->broadcast();
    EXPECT_EQ(third->colour(), "gold");
    EXPECT_FALSE(third->character());
    ASSERT_TRUE(third->stars());
    EXPECT_EQ(third->stars()->texture(), Assets::instance().getTexture("star_3"));
    EXPECT_EQ(fourth->colour(), "green");
    EXPECT_TRUE(fourth->character());
    EXPECT_TRUE(fourth->face()->enabled());

    // A disposed button no longer hears the broadcaster.
    fourth->removeFromParent(true);
    succeeded->broadcast();
    // A redraw would have made a new face, so an empty one shows that the second broadcast passed
    // the disposed button by.
    EXPECT_FALSE(fourth->face());
    // Both registrations live outside the fixture and are undone here, so that later tests don't
    // meet this test's broadcaster.
    BroadcasterWeak::remove(world.get());
    MapLinks::setSyncSucceeded(nullptr);
}

/// Level 3 of the player's map, on which six app friends are stuck.
class FriendsFan : public LevelButtons {
protected:
    // Order matters: the friends are created, then listed in the player's data, and the button is
    // placed last so that it is built from the full list. Each friend has passed levels 1 and 2,
    // which leaves them at level 3.
    void SetUp() override {
        LevelButtons::SetUp();
        Value ids = Value::array();
        for (int i = 0; i < 6; ++i) {
            const std::string id = "f" + std::to_string(i);
            friends.push_back(
                addFriend(id, parseJson(R"({"firstName": "Friend)" + std::to_string(i) + R"(", "installed": true,
                    "levels": [{"ident": "1", "points": 5, "starsNum": 1}, {"ident": "2", "points": 5, "starsNum": 1}]})")));
            ids.push(id);
        }
        Value nonGifted = Value::array();
        nonGifted.push("f0");
        nonGifted.push("f2");
        // Of the four friends shown later, f0 and f2 wait for a gift and f1 and f3 do not, so the
        // hearts can be checked both ways.
        player->readExternal(Value::object({{"appFriends", ids}, {"nonGiftedFriends", nonGifted}}));
        button = place("3");
        fan = button->friends();
    }
    /// The stacked first avatar's centre on the stage.
    [[nodiscard]] Point firstIcon() const {
        // The pivot is the icon's own anchor point. Mapping it through the parents takes in the
        // button's position and scale, so the result has to be asked for again after a rebuild
        // changes the scale.
        return fan->icons()[0]->localToGlobal({fan->icons()[0]->pivotX(), fan->icons()[0]->pivotY()});
    }

    std::vector<std::shared_ptr<UserData>> friends;
    std::shared_ptr<MapLevelButton> button;
    std::shared_ptr<MapLevelButtonFriends> fan;
};

TEST_F(FriendsFan, FourOfTheStuckFriendsLieStackedAndFanOutWhileHovered) {
    ASSERT_TRUE(fan);
    ASSERT_EQ(fan->icons().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(fan->shownFriends()[i], friends[i]);
        EXPECT_EQ(fan->icons()[i]->name(), friends[i]->name());
        EXPECT_EQ(fan->icons()[i]->visible(), i == 0);
        EXPECT_EQ(fan->icons()[i]->x(), -300);
    }
    // The heart beats only for friends who have not been sent a gift.
    EXPECT_TRUE(fan->icons()[0]->childByName("live")->visible());
    EXPECT_FALSE(fan->icons()[1]->childByName("live")->visible());

    // Opening takes more than 10 steps and is finished after 21; closing is given the same 21.
    hover(firstIcon());
    step(10);
    EXPECT_GT(fan->openness(), 0);
    EXPECT_LT(fan->openness(), 1);
    step(11);
    EXPECT_EQ(fan->openness(), 1);
    // The icons lie on a circle of radius 300, 30 degrees apart, starting at the left: icon i is
    // at (-300 cos 30i, 300 sin 30i). Icon 1 gives (-259.8, 150) and icon 3 gives (0, 300).
    const Point expected[] = {{-300, 0}, {-259.8f, 150}, {-150, 259.8f}, {0, 300}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(fan->icons()[i]->x(), expected[i].x, 0.1) << i;
        EXPECT_NEAR(fan->icons()[i]->y(), expected[i].y, 0.1) << i;
        EXPECT_TRUE(fan->icons()[i]->visible());
    }
    hover({1000, 20});
    step(21);
    EXPECT_EQ(fan->openness(), 0);
    EXPECT_FALSE(fan->icons()[3]->visible());
}

TEST_F(FriendsFan, TappingAnAvatarAsksForHelpAndAGiftStillsItsHeart) {
    std::vector<std::shared_ptr<UserData>> asked;
    button->addEventListener(MapEvent::FRIEND_HELP, button.get(), [&](Event& event) {
        asked.push_back(static_cast<MapEvent&>(event).subjectAs<UserData>());
    });
    press(firstIcon());
    release(firstIcon());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], friends[0]);
    EXPECT_TRUE(triggered.empty()) << "a tap on an avatar is not a tap on the level";

    // The pointer is taken before the gift, so the same heart is followed as it shrinks: still
    // visible but smaller after 15 steps, gone after 35.
    auto* heart = fan->icons()[0]->childByName("live");
    player->markAsGifted({"f0"});
    step(15);
    EXPECT_TRUE(heart->visible());
    EXPECT_LT(heart->scaleX(), 1);
    step(20);
    EXPECT_FALSE(heart->visible());
    // The heart of the other friend who waits for a gift beats on.
    EXPECT_TRUE(fan->icons()[2]->childByName("live")->visible());
}

TEST_F(FriendsFan, OnAPhoneTheFanStaysClosedAndATapStillAsksForHelp) {
    ApplicationProperties::IS_MOBILE = true;
    // The button was built in SetUp with the flag off, so it is rebuilt under the phone setting,
    // and the fan is fetched again.
    button->rebuild();
    fan = button->friends();
    std::vector<std::shared_ptr<UserData>> asked;
    button->addEventListener(MapEvent::FRIEND_HELP, button.get(), [&](Event& event) {
        asked.push_back(static_cast<MapEvent&>(event).subjectAs<UserData>());
    });
    const Point at = firstIcon();
    press(at);
    // A finger rarely stays still; a drift of 3 by 2 still has to count as a tap.
    move({at.x + 3, at.y + 2});
    // Longer than the 21 steps a hover needs to open the fan, so a fan that wrongly opened would
    // show it.
    step(30);
    release({at.x + 3, at.y + 2});
    step(30);
    ApplicationProperties::IS_MOBILE = false;
    EXPECT_EQ(fan->openness(), 0);
    EXPECT_FALSE(fan->icons()[1]->visible());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], friends[0]);
    EXPECT_FLOAT_EQ(button->scaleX(), 1) << "a phone draws buttons at their own size";
}

TEST_F(FriendsFan, AnAvatarAddressThatThePlatformRefusesShowsTheStandIn) {
    friends[0]->readExternal(parseJson(R"({"icon": {"url": "file:///etc/passwd"}})"));
    friends[1]->readExternal(parseJson(R"({"icon": {"url": "../../../etc/passwd"}})"));
    // The addresses changed after SetUp had built the avatars, so the button has to be rebuilt for
    // them to be used.
    button->rebuild();
    fan = button->friends();
    ASSERT_TRUE(fan);
    step(30);
    for (std::size_t i = 0; i < 2; ++i) {
        auto* avatar = dynamic_cast<AvatarLoader*>(fan->icons()[i]->childAt(1));
        ASSERT_NE(avatar, nullptr);
        ASSERT_TRUE(avatar->picture()) << "friend " << i << " shows a hole";
        EXPECT_EQ(avatar->width(), 190);
    }
}

} // namespace
} // namespace tovik
