/*
 * Drives the dialogs that deal with friends, from ranking cards and the friend picker to bragging,
 * gifts, connecting and sharing, against a model world with one player. The fixture replaces the
 * social slots with lambdas that record each call in vectors, so a test acts on a window, advances
 * it with `step` and then reads what was recorded. Connection state comes from small lambdas over
 * local flags, and the tests themselves announce start, failure, success and end through
 * `DialogServices`. Slots and services are shared by the process, so `TearDown` resets them after
 * the windows are dismissed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "DialogFixture.h"
#include "StoryFake.h"
#include "assets/localization/ApplicationLocale.h"
#include "assets/localization/LocaleText.h"
#include "dialogs/BragDialog.h"
#include "dialogs/EndLevelDialog.h"
#include "dialogs/FriendList.h"
#include "dialogs/FriendPanel.h"
#include "dialogs/FriendSelectDialog.h"
#include "dialogs/GameDialogs.h"
#include "dialogs/MapDialogs.h"
#include "dialogs/SendGiftDialog.h"
#include "dialogs/StartLevelDialog.h"
#include "dialogs/TopFriendsBlock.h"
#include "dialogs/TopFriendsItem.h"
#include "dialogs/TrimmedImageLoader.h"
#include "model/levels/LevelPrototypeData.h"
#include "model/levels/UserLevelCollection.h"
#include "model/levels/UserLevelData.h"
#include "model/settings/ApplicationProperties.h"
#include "model/support/ModelWorld.h"
#include "platform/core/Json.h"
#include "shell/StartScreen.h"
#include "shell/dialog/DialogBindings.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/DialogServices.h"
#include "shell/dialog/DialogSocial.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIButton.h"
#include "ui/view/UIComponent.h"
#include "ui/view/UITextField.h"

namespace tovik::testing {
namespace {

using namespace DialogBindings;

/// The game's layouts and texts, the map's and the game's dialogs, a player in a world, and the social side's slots
/// recorded.
class SocialDialogs : public DialogTest {
protected:
    // One recorded call, of a gift or of a gift request; the ids are copied out as text, so later
    // changes to the users don't alter the record.
    struct Sent {
        std::vector<std::string> ids;
        std::string type;
    };
    struct Post {
        Value posts;
        bool explicitlyShared = false;
        // Kept uncalled, so the test decides when a post ends and whether it ends with an id or an
        // error.
        DialogSocial::Reply reply;
    };

    void SetUp() override {
        DialogTest::SetUp();
        asPhoneBuild();
        addGameContent();
        registerMapDialogs();
        registerGameDialogs();
        player = model.addPlayer("me", Value::object({{"firstName", ""}, {"lives", 5}}));
        // The slots capture `this`, so they must not outlive the fixture; `TearDown` takes them
        // out again.
        DialogSocial::Slots social;
        social.sendGift = [this](const std::vector<UserData*>& friends, const std::string& type) {
            gifts.push_back({idsOf(friends), type});
        };
        social.sendGiftRequest = [this](const std::vector<UserData*>& friends, const std::string& type) {
            requests.push_back({idsOf(friends), type});
        };
        social.sendInvites = [this](const std::string& ids, const Value& statistics) {
            // Ids and statistics are joined into one text, such as `x {"st1":"invite",...}`, so a
            // test compares the whole call at once, including the order of the keys.
            invites.push_back(ids + " " + json::stringify(statistics));
        };
        social.postBeatFriend = [this](const Value& posts, bool explicitlyShared, DialogSocial::Reply reply) {
            // The parameter `posts` hides the member of the same name, hence `this->`.
            this->posts.push_back({posts, explicitlyShared, std::move(reply)});
        };
        social.trackStreamPost = [this](const std::string& id, const Value& subtypes) {
            tracked.emplace_back(id + " " + json::stringify(subtypes));
        };
        DialogSocial::set(std::move(social));
    }
    void TearDown() override {
        // Windows go first, while the slots and services they may call on closing are still in
        // place; the brag window, for one, posts when it is closed. The base fixture is torn down
        // last.
        DialogManager::dismissAll();
        DialogSocial::reset();
        DialogServices::reset();
        DialogTest::TearDown();
    }

    static std::vector<std::string> idsOf(const std::vector<UserData*>& users) {
        std::vector<std::string> ids;
        for (const UserData* user : users) {
            // A user without an id still takes a place in the result, so its size equals the
            // number of users handed over.
            ids.push_back(user->id().value_or("?"));
        }
        return ids;
    }
    /// A friend who plays, with points on level 1 (none for 0).
    Ref<UserData> friendWith(const std::string& id, const std::string& name, int points, bool installed = true) {
        // The last name is built from the first, so "Bob" becomes "Bob Bobson" where a window
        // shows the full name.
        Value state = Value::object({{"firstName", name}, {"lastName", name + "son"}, {"installed", installed}});
        // With 0 points the "levels" entry is left out altogether, which makes a friend who has
        // never scored rather than one with a score of zero.
        if (points > 0) {
            state["levels"] =
                json::parse(R"([{"ident": "1", "points": )" + std::to_string(points) + R"(, "starsNum": 1}])").value();
        }
        return model.addUser(id, state);
    }
    void setFriends(const std::vector<std::string>& app, const std::vector<std::string>& others = {}) {
        const auto list = [](const std::vector<std::string>& ids) {
            Value out = Value::array();
            for (const auto& id : ids) {
                out.push(id);
            }
            return out;
        };
        // The friends who play are also listed as not yet gifted, so a gift is open for all of
        // them until a test narrows that list.
        player->readExternal(Value::object(
            {{"appFriends", list(app)}, {"nonAppFriends", list(others)}, {"nonGiftedFriends", list(app)}}));
    }
    [[nodiscard]] static LayoutController& layoutOf(const std::shared_ptr<Dialog>& dialog) {
        // The cast is to a reference, so a dialog of another kind throws `std::bad_cast` and fails
        // the test instead of yielding a null layout.
        return dynamic_cast<LayoutDialog&>(*dialog).layout();
    }
    [[nodiscard]] static std::string textOf(LayoutController& layout, std::string_view ident) {
        auto* field = dynamic_cast<UITextField*>(layout.child(ident));
        return field != nullptr ? field->text().value_or("") : "<none>";
    }
    [[nodiscard]] static bool shows(LayoutController& layout, std::string_view ident) {
        UIComponent* element = layout.child(ident);
        // A missing element and a hidden one both give false, so a false result alone doesn't show
        // that the layout has the element.
        return element != nullptr && element->visible();
    }
    /// Each card of a start window's ranking as "place:name:points", a place left out where it is hidden.
    std::vector<std::string> cards(const std::shared_ptr<Dialog>& dialog) {
        std::vector<std::string> shown;
        for (const auto& item : dynamic_cast<StartLevelDialog&>(*dialog).ranking()->items()) {
            LayoutController& card = *item->layout();
            // The colons stay even when a part is empty: a ranked friend gives "1:Cid:900", one
            // without place and points ":Guestx:".
            shown.push_back((shows(card, "counterTf") ? textOf(card, "counterTf") : "") + ":" + textOf(card, "nameTf") +
                            ":" + textOf(card, "scoreTf"));
        }
        return shown;
    }
    std::shared_ptr<Dialog> startWindow() {
        auto dialog = DialogManager::open(START_LEVEL_DIALOG, false, {player->levels().getLevelByIdent("1")});
        step(2);
        return dialog;
    }

    ModelWorld model;
    Ref<UserData> player;
    std::vector<Sent> gifts;
    std::vector<Sent> requests;
    std::vector<Post> posts;
    std::vector<std::string> tracked;
    std::vector<std::string> invites;
};

TEST_F(SocialDialogs, TheRankingListsWhoScoredBestFirstAndFillsUpWithFriendsToInvite) {
    friendWith("a", "Ann", 500);
    // Bob plays but has no points on level 1, so he belongs neither among the scores nor among the
    // friends to invite.
    friendWith("b", "Bob", 0);
    friendWith("c", "Cid", 900);
    for (const char* id : {"x", "y", "z"}) {
        friendWith(id, std::string("Guest") + id, 0, false);
    }
    setFriends({"a", "b", "c"}, {"x", "y", "z"});
    // 700 puts the player between Cid's 900 and Ann's 500, so the order on the cards can't come
    // out right by accident of insertion.
    player->levels().getLevelByIdent("1")->writePass(700, 2);

    const auto entries = TopFriendsBlock::entriesOf("1");
    ASSERT_EQ(entries.size(), 6u) << "three who scored, then three to invite";
    std::vector<std::string> scored;
    std::set<std::string> filled;
    // An entry with a level has a score, one without is an invitation. The `void` cast is needed
    // because `insert` returns a value and `push_back` doesn't, and both arms of the conditional
    // must have one type.
    for (const auto& entry : entries) {
        (entry.level != nullptr ? scored.push_back(*entry.user->id()) : void(filled.insert(*entry.user->id())));
    }
    // The entries are not yet sorted by points: Ann's 500 stands before Cid's 900, and the order
    // by score first shows on the cards below. The friends to invite are compared as a set, so
    // their order is left open.
    EXPECT_EQ(scored, (std::vector<std::string>{"a", "c", "me"})) << "Bob has no points there";
    EXPECT_EQ(filled, (std::set<std::string>{"x", "y", "z"}));

    auto dialog = startWindow();
    EXPECT_EQ(cards(dialog), (std::vector<std::string>{"1:Cid:900", "2:You:700", "3:Ann:500"}))
        << "the best three on cards, the player by the word";
    EXPECT_FALSE(shows(dynamic_cast<StartLevelDialog&>(*dialog).ranking()->controller(), "friendListPlaceholder"));
}

// Two windows on the same level: first the player alone with a score, then nobody with a score and
// three friends who don't play.
TEST_F(SocialDialogs, ARankingOfOneWearsTheHatAndFriendsWhoDoNotPlayShowNoPlace) {
    player->levels().getLevelByIdent("1")->writePass(300, 1);
    auto alone = startWindow();
    ASSERT_EQ(cards(alone), (std::vector<std::string>{"1:You:300"}));
    LayoutController& card = *dynamic_cast<StartLevelDialog&>(*alone).ranking()->items()[0]->layout();
    EXPECT_TRUE(shows(card, "photoHat"));
    EXPECT_FALSE(shows(card, "photoBg"));
    alone->close();

    // Takes the 300 points back, so that the player drops out of the ranking and leaves its cards
    // to the three guests.
    player->levels().getLevelByIdent("1")->readExternal(Value::object({{"points", 0}}));
    for (const char* id : {"x", "y", "z"}) {
        friendWith(id, std::string("Guest") + id, 0, false);
    }
    setFriends({}, {"x", "y", "z"});
    auto guests = startWindow();
    const auto shown = cards(guests);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_FALSE(shows(*dynamic_cast<StartLevelDialog&>(*guests).ranking()->items()[0]->layout(), "counterBadge"));
    for (const std::string& entry : shown) {
        // With place and points both empty, a card reads ":Guestx:", so a colon at each end is
        // enough to show that neither is there.
        EXPECT_EQ(entry.substr(0, 1), ":") << "no place: " << entry;
        EXPECT_EQ(entry.back(), ':') << "no points: " << entry;
    }
}

TEST_F(SocialDialogs, TheConnectButtonOfTheRankingHidesOnceSynchronised) {
    bool synchronized = false;
    // The three functions answer, in order, whether the player is connected, whether a connection
    // is running, and whether a request to connect started one. The first captures the flag by
    // reference, so changing the local variable changes the answer the next window gets.
    DialogServices::setSocial({[&] { return synchronized; }, [] { return false; }, [] { return true; }});
    auto before = startWindow();
    EXPECT_TRUE(shows(dynamic_cast<StartLevelDialog&>(*before).ranking()->controller(), "inviteBtn"));
    before->close();
    synchronized = true;
    auto after = startWindow();
    EXPECT_FALSE(shows(dynamic_cast<StartLevelDialog&>(*after).ranking()->controller(), "inviteBtn"));
}

TEST_F(SocialDialogs, TheRoundedCutErasesTheCornersAndFramesThePictureInWhite) {
    PixelImage red{100, 100, std::vector<std::uint8_t>(100 * 100 * 4, 0)};
    // Four bytes make a pixel, so each round sets one pixel: red 200 and alpha 255, with green and
    // blue left at 0. An opaque start means that an alpha of 0 afterwards must come from the cut.
    for (std::size_t i = 0; i < red.rgba.size(); i += 4) {
        red.rgba[i] = 200;
        red.rgba[i + 3] = 255;
    }
    const PixelImage cut = TrimmedImageLoader::trim(red);
    const auto at = [&](int x, int y) {
        // Rows lie one after another, 100 pixels each, so (97, 50) starts at byte (50 * 100 + 97)
        // * 4 = 20388. The cast comes before the multiplication so the offset is worked out in
        // `std::size_t`.
        const std::uint8_t* p = &cut.rgba[(static_cast<std::size_t>(y) * 100 + x) * 4];
        return std::vector<int>{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(at(0, 0)[3], 0) << "outside the frame's round corner";
    // A ring 5 wide covers columns 0 to 4 and 95 to 99, so x = 2 and x = 97 both fall inside it,
    // while y = 5 further down is the first row of the picture.
    EXPECT_EQ(at(2, 50), (std::vector<int>{255, 255, 255, 255})) << "the ring, 5 pixels wide";
    EXPECT_EQ(at(97, 50), (std::vector<int>{255, 255, 255, 255}));
    EXPECT_EQ(at(50, 50), (std::vector<int>{200, 0, 0, 255})) << "the picture inside is untouched";
    EXPECT_EQ(at(50, 5), (std::vector<int>{200, 0, 0, 255})) << "the picture starts 5 pixels in";
}

TEST_F(SocialDialogs, ThePickerShowsFiftyChosenFriendsSearchesNamesAndHandsOverTheChoice) {
    std::vector<std::string> ids;
    for (int i = 0; i < 80; ++i) {
        const std::string id = "f" + std::to_string(i);
        // Zed gets index 60, beyond the fifty cells the grid shows at first (f0 to f49), so
        // finding him proves that the search covers the whole list and not just the visible cells.
        friendWith(id, i == 7 ? "Abby" : i == 60 ? "Zed" : "Friend" + std::to_string(i), 0, false);
        ids.push_back(id);
    }
    // No user was added under this id, so the window is also given an id it can't resolve, 81 ids
    // in all.
    ids.push_back("nobody");
    std::vector<std::vector<std::string>> chosen;
    // Declared as `Completion` rather than `auto`, so the window is handed that function type and
    // not the lambda's own type.
    const FriendSelectDialog::Completion done = [&](const std::vector<UserData*>& users) {
        chosen.push_back(idsOf(users));
    };
    auto dialog = DialogManager::open(FRIENDS_SELECT_DIALOG, false,
                                      {std::string("Ask"), std::string("Send"), std::string("All"), ids, done});
    step(2);
    auto& picker = dynamic_cast<FriendSelectDialog&>(*dialog);
    FriendList& grid = *picker.grid();
    EXPECT_EQ(grid.cells().size(), 50u);
    EXPECT_EQ(grid.selection().size(), 50u) << "everyone starts chosen";
    EXPECT_TRUE(picker.selectAll());
    EXPECT_EQ(textOf(layoutOf(dialog), "tfHeader"), "Ask");

    // Unticking one turns select-all off; ticking it again turns it back on.
    grid.cells()[3]->setSelected(false);
    EXPECT_FALSE(picker.selectAll());
    EXPECT_FALSE(shows(layoutOf(dialog), "imgCheckboxMark"));
    grid.cells()[3]->setSelected(true);
    EXPECT_TRUE(picker.selectAll());

    // Two letters in either case find first and last names; "zed" is past the first fifty.
    picker.fill("ze");
    ASSERT_EQ(idsOf(grid.users()), (std::vector<std::string>{"f60"}));
    EXPECT_EQ(grid.selection().size(), 1u);
    // An empty search brings back the unfiltered view, again cut to fifty cells.
    picker.fill("");
    EXPECT_EQ(grid.cells().size(), 50u);

    // Everything is chosen at this point, so the toggle clears the choice; from a partial choice
    // the test makes no claim.
    picker.toggleSelectAll();
    EXPECT_TRUE(grid.selection().empty());
    auto* complete = dynamic_cast<UIButton*>(layoutOf(dialog).child("btnComplete"));
    ASSERT_NE(complete, nullptr);
    EXPECT_FALSE(complete->isEnabled()) << "nothing chosen";
    // Cell 7 is ticked before cell 1 on purpose: the result f7, f1 then tells the order of ticking
    // apart from the order in the grid.
    grid.cells()[7]->setSelected(true);
    grid.cells()[1]->setSelected(true);
    EXPECT_TRUE(complete->isEnabled());
    picker.complete();
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], (std::vector<std::string>{"f7", "f1"})) << "in the order they were ticked";
    EXPECT_TRUE(dialog->closed());

    auto closed = DialogManager::open(FRIENDS_SELECT_DIALOG, false,
                                      {std::string("Ask"), std::string("Send"), std::string("All"), ids, done});
    step(2);
    // The action is raised on the window's root view directly, with the same text a close button
    // would carry, so no button has to be found or tapped.
    layoutOf(closed).view()->dispatchEventWith("ui_button_pressed", true, Value("close:root"));
    step(1);
    EXPECT_EQ(chosen.size(), 1u) << "closing hands nothing over";
}

// A finger anywhere on a cell ticks it, the select-all box answers a tap, a drag from anywhere in the list scrolls
// it, and the search finds names in any letter case of any alphabet.
TEST_F(SocialDialogs, ThePickerAnswersTapsAndDragsAnywhereOnItsCellsBoxAndList) {
    // Six accented names, each to be found by a search below, and six plain ones that make the
    // list long enough to scroll. Ids follow the index, so "Élodie" is f0 and "Çağla" f5.
    const std::vector<std::string> names{"Élodie", "Jörg",   "JOÃO",   "Zoë",    "Ömer",   "Çağla",
                                         "Friend", "Friend", "Friend", "Friend", "Friend", "Friend"};
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < names.size(); ++i) {
        ids.push_back("f" + std::to_string(i));
        friendWith(ids.back(), names[i], 0, false);
    }
    auto dialog = DialogManager::open(FRIENDS_SELECT_DIALOG, false,
                                      {std::string("Ask"), std::string("Send"), std::string("All"), ids});
    step(2);
    auto& picker = dynamic_cast<FriendSelectDialog&>(*dialog);
    FriendList& grid = *picker.grid();
    ASSERT_EQ(grid.cells().size(), names.size());
    const auto at = [&](const DisplayObject& view, float x, float y) { return view.localToGlobal({x, y}); };
    const auto tapAt = [&](Point point) {
        tap(point.x, point.y);
        step(1);
    };

    // The cell's background, its name and its tick's box, away from the picture.
    FriendPanel& first = *grid.cells()[0];
    // `width()` includes the scale, while the tap points are given in the cell's own units: a cell
    // measuring 100 at scale 0.5 is 200 units wide inside.
    const float w = first.width() / first.scaleX(), h = first.height() / first.scaleY();
    // The points are near the top right, in the middle, 30 units from the right edge and near the
    // bottom left. Four taps flip the tick four times, so the cell ends up chosen again, as the
    // select-all check further down requires.
    for (const Point local : {Point{w - 8, 8}, Point{w / 2, h / 2}, Point{w - 30, h / 2}, Point{4, h - 4}}) {
        SCOPED_TRACE(local.x);
        const bool before = first.isSelected();
        tapAt(at(first, local.x, local.y));
        EXPECT_NE(first.isSelected(), before);
    }

    // The select-all box, then its tick over it.
    UIComponent* box = layoutOf(dialog).child("imgCheckbox");
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(picker.selectAll());
    // The first tap on the box clears the full choice and the second, at its centre, restores it.
    // The drag checks rely on that, since they compare the selection with all the names.
    tapAt(at(*box, 10, 10));
    EXPECT_FALSE(picker.selectAll());
    EXPECT_TRUE(grid.selection().empty());
    tapAt(at(*box, box->width() / box->scaleX() / 2, box->height() / box->scaleY() / 2));
    EXPECT_TRUE(picker.selectAll());
    EXPECT_EQ(grid.selection().size(), names.size());

    // Drags up from a cell's name and from the gap between two cells both scroll the list.
    const auto dragUp = [&](Point from) {
        input->pointer(PointerAction::Press, 1, from);
        for (int i = 1; i <= 10; ++i) {
            input->pointer(PointerAction::Move, 1, {from.x, from.y - 8.0f * static_cast<float>(i)});
            step(1);
        }
        input->pointer(PointerAction::Release, 1, {from.x, from.y - 80});
        step(1);
    };
    ASSERT_EQ(grid.scrollPosition(), 0);
    dragUp(at(*grid.cells()[2], w / 2, h / 2));
    const float afterName = grid.scrollPosition();
    // Dragging up makes the position negative. The limit of -20 is well short of the 80 units
    // dragged, so the check asks for a clear scroll and not an exact distance.
    EXPECT_LT(afterName, -20);
    EXPECT_EQ(grid.selection().size(), names.size()) << "a drag ticks nothing";
    // Just right of cell 2, half a gap past its edge. The point is worked out anew because the
    // first drag has moved the cell.
    dragUp(at(*grid.cells()[2], w + FriendList::GAP / 2, h / 2));
    EXPECT_LT(grid.scrollPosition(), afterName - 20);

    // Capitals and small letters of accented names match in either case.
    auto* search = dynamic_cast<UITextField*>(layoutOf(dialog).child("tfSearch"));
    ASSERT_NE(search, nullptr);
    // The tap puts the focus in the field, which must happen before `input->text` can type into
    // it.
    tapAt(at(*search, 20, 20));
    const auto find = [&](const std::string& text) {
        // Emptied before each search, because typed text would otherwise be added to the text of
        // the search before.
        search->setText("");
        input->text(text);
        step(1);
        return idsOf(grid.users());
    };
    // Matching needs the case of accented letters folded too: "ÉLO" has to find "Élodie" and,
    // further down, small "joão" has to find "JOÃO".
    EXPECT_EQ(find("ÉLO"), (std::vector<std::string>{"f0"}));
    EXPECT_EQ(find("jö"), (std::vector<std::string>{"f1"}));
    EXPECT_EQ(find("joão"), (std::vector<std::string>{"f2"}));
    EXPECT_EQ(find("ZOË"), (std::vector<std::string>{"f3"}));
    EXPECT_EQ(find("öM"), (std::vector<std::string>{"f4"}));
    EXPECT_EQ(find("ÇAĞ"), (std::vector<std::string>{"f5"}));
}

TEST_F(SocialDialogs, TheGridScrollsOnlyWhenItsRowsDoNotFitAndNeverPastItsEnds) {
    std::vector<std::string> ids;
    for (int i = 0; i < 12; ++i) {
        ids.push_back("f" + std::to_string(i));
        friendWith(ids.back(), "Friend", 0, false);
    }
    auto dialog =
        DialogManager::open(FRIENDS_SELECT_DIALOG, false,
                            {std::string(), std::string(), std::string(), std::vector(ids.begin(), ids.begin() + 5)});
    step(2);
    FriendList& grid = *dynamic_cast<FriendSelectDialog&>(*dialog).grid();
    const float cell = grid.cells()[0]->height();
    // Five cells at two a row take three rows, with two gaps between them.
    EXPECT_FLOAT_EQ(grid.fullHeight(), 3 * cell + 2 * FriendList::GAP) << "two cells a row";
    grid.scrollBy(-50);
    EXPECT_EQ(grid.scrollPosition(), 0) << "five cells fit";

    dynamic_cast<FriendSelectDialog&>(*dialog).close();
    auto longer = DialogManager::open(FRIENDS_SELECT_DIALOG, false, {std::string(), std::string(), std::string(), ids});
    step(2);
    FriendList& tall = *dynamic_cast<FriendSelectDialog&>(*longer).grid();
    const float window = tall.child("list")->height();
    ASSERT_GT(tall.fullHeight(), window);
    // The fraction is cut towards zero: -10.7 gives -10, where rounding down would give -11.
    tall.scrollBy(-10.7f);
    EXPECT_EQ(tall.scrollPosition(), -10) << "whole units";
    tall.scrollBy(-5000);
    // The lower end is the window's height less the full height, a negative number, cut to whole
    // units as well: a window of 300 over 450.5 of content would stop at -150. The upper end is 0,
    // which the next scroll runs into.
    EXPECT_FLOAT_EQ(tall.scrollPosition(), std::trunc(window - tall.fullHeight()));
    tall.scrollBy(5000);
    EXPECT_EQ(tall.scrollPosition(), 0);
}

// Closing and sharing both post the story, and differ in the `explicitlyShared` flag. Nothing is
// tracked until the reply arrives, and then just for a reply that carries an id.
TEST_F(SocialDialogs, BraggingPostsOnceByEitherButtonAndReportsOnlyAStoryThatWasPosted) {
    auto bob = friendWith("b", "Bob", 10500);
    player->levels().getLevelByIdent("1")->writePass(12000, 3);
    const auto* level = static_cast<const LevelPrototypeData*>(&player->levels().getLevelByIdent("1")->proto());

    // The cast gives the null its pointer type, so the window receives an empty `UserData*` as its
    // friend. It then closes by itself within one step.
    DialogManager::open(BRAG_DIALOG, false, {std::string("score"), static_cast<UserData*>(nullptr), level});
    step(1);
    EXPECT_TRUE(DialogManager::opened().empty()) << "nobody to brag to";

    auto dialog = DialogManager::open(BRAG_DIALOG, false, {std::string("score"), bob.get(), level});
    step(2);
    UIComponent* winner = layoutOf(dialog).child("uiWinner");
    UIComponent* loser = layoutOf(dialog).child("uiLoser");
    EXPECT_EQ(dynamic_cast<UITextField*>(winner->child("tfValue"))->text(), "12000") << "plain digits";
    EXPECT_EQ(dynamic_cast<UITextField*>(loser->child("tfValue"))->text(), "10500");
    EXPECT_TRUE(winner->child("imgValueBackward")->visible());
    EXPECT_FALSE(loser->child("imgBlueArrow")->visible()) << "the arrows belong to level mode";
    layoutOf(dialog).view()->dispatchEventWith("ui_button_pressed", true, Value("close:root"));
    step(1);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_FALSE(posts[0].explicitlyShared);
    const Value& record = posts[0].posts[0];
    EXPECT_EQ(record["friendID"].textOr(""), "b");
    EXPECT_EQ(record["title"].textOr(""), "Bob Bobson");
    const std::string description = record["description"].textOr("");
    // The story's text groups the thousands, "12,000", while the window above shows the same score
    // as "12000"; the two are formatted separately.
    EXPECT_NE(description.find("12,000"), std::string::npos) << description;
    EXPECT_NE(description.find("10,500"), std::string::npos) << description;
    // The test answers in place of the service. A story id in the reply leads to one report,
    // marked implicit because the window was closed and not shared.
    posts[0].reply(Value::object({{"id", "story1"}}));
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(tracked[0], R"(story1 {"subtype1":"implicit","subtype2":"beat","subtype3":1})");

    // In level mode the same field holds the name of a level instead of a score.
    auto shared = DialogManager::open(BRAG_DIALOG, false, {std::string("level"), bob.get(), level});
    step(2);
    EXPECT_EQ(textOf(layoutOf(shared), "tfTitle"), "You passed a friend!");
    EXPECT_EQ(dynamic_cast<UITextField*>(layoutOf(shared).child("uiWinner")->child("tfValue"))->text(),
              "Round the Corner")
        << "the name of the level after";
    layoutOf(shared).view()->dispatchEventWith("ui_button_pressed", true, Value("share"));
    step(1);
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_TRUE(posts[1].explicitlyShared);
    posts[1].reply(Value::object({{"error", "cancelled"}}));
    EXPECT_EQ(tracked.size(), 1u) << "a failed story is not reported";
}

TEST_F(SocialDialogs, TheGiftOfferComesOnceAsToadsThenOnceAsLivesAndIsSpentEvenWithNobodyToSendTo) {
    friendWith("a", "Ann", 100);
    friendWith("b", "Bob", 100);
    setFriends({"a", "b"});
    // `windowsConfig` is a set of bits: 1 marks the toad offer as made, 2 the offer of lives.
    // Through this test it goes from 0 to 1 and on to 3, when no offer is left.
    player->readExternal(Value::object({{"windowsConfig", 0}}));

    auto toads = DialogManager::open(SEND_GIFT_DIALOG, false);
    step(2);
    EXPECT_EQ(dynamic_cast<SendGiftDialog&>(*toads).giftType(), "2");
    EXPECT_TRUE(shows(layoutOf(toads), "imgToad"));
    EXPECT_FALSE(shows(layoutOf(toads), "imgHeart"));
    EXPECT_EQ(player->windowsConfig(), 1u) << "spent as soon as it shows";
    layoutOf(toads).view()->dispatchEventWith("ui_button_pressed", true, Value("send"));
    step(1);
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0].type, "2");
    EXPECT_EQ(gifts[0].ids.size(), 2u);
    EXPECT_TRUE(toads->closed());

    auto lives = DialogManager::open(SEND_GIFT_DIALOG, false);
    step(2);
    EXPECT_EQ(dynamic_cast<SendGiftDialog&>(*lives).giftType(), "1");
    EXPECT_EQ(player->windowsConfig(), 3u);
    auto& grid = dynamic_cast<FriendList&>(*layoutOf(lives).child("friends"));
    // Clears the ticks the window starts with; "send" then leaves the count of gifts as it was.
    grid.setSelection({});
    layoutOf(lives).view()->dispatchEventWith("ui_button_pressed", true, Value("send"));
    step(1);
    EXPECT_EQ(gifts.size(), 1u) << "nobody ticked, nothing sent";

    auto never = DialogManager::open(SEND_GIFT_DIALOG, false);
    step(2);
    EXPECT_TRUE(never->closed()) << "both offers were made";

    // With just bit 2 set, the toad offer is still open, but there are no friends for it. The
    // window closes without sending and still sets bit 1, so 2 becomes 3.
    setFriends({});
    player->readExternal(Value::object({{"windowsConfig", 2}}));
    auto nobody = DialogManager::open(SEND_GIFT_DIALOG, false);
    step(2);
    EXPECT_TRUE(nobody->closed());
    EXPECT_EQ(player->windowsConfig(), 3u) << "the toad offer is spent all the same";
}

TEST_F(SocialDialogs, TheConnectWindowsFollowTheSynchronisation) {
    bool processing = false;
    int runs = 0;
    // The connect function refuses while a run is on, and otherwise counts the run and marks it as
    // going, so `runs` holds the number of connections really started.
    DialogServices::setSocial({[] { return false; }, [&] { return processing; },
                               [&] {
                                   if (processing) {
                                       return false;
                                   }
                                   ++runs;
                                   processing = true;
                                   return true;
                               }});
    auto motivation = DialogManager::open(FACEBOOK_SYNC_MOTIVATION_DIALOG, false);
    step(2);
    auto* connect = dynamic_cast<UIButton*>(layoutOf(motivation).child("fbSyncBtn"));
    ASSERT_NE(connect, nullptr);
    press(*connect);
    step(2);
    EXPECT_EQ(runs, 1);
    ASSERT_NE(DialogManager::findOpened(FACEBOOK_CONNECT_LOADING_DIALOG), nullptr);
    // The fake connect function announces nothing, so the test reports the start itself; that
    // report is what turns the button off.
    DialogServices::syncStarted();
    EXPECT_FALSE(connect->isEnabled()) << "no second run while one goes on";
    press(*connect);
    step(2);
    EXPECT_EQ(runs, 1);

    // A failure: the news over the reasons, which stay; the end of the run closes the waiting window.
    processing = false;
    DialogServices::syncFailed(true);
    DialogServices::syncEnded();
    step(2);
    EXPECT_EQ(DialogManager::findOpened(FACEBOOK_CONNECT_LOADING_DIALOG), nullptr);
    auto info = DialogManager::findOpened(INFO_ICON_DIALOG);
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(motivation->closed());
    EXPECT_TRUE(connect->isEnabled());
    // Closed here so that the info window looked for after the success must be a new one.
    info->close();

    // A success from anywhere closes the reasons.
    DialogServices::syncSucceeded(true);
    step(2);
    EXPECT_TRUE(motivation->closed());
    EXPECT_NE(DialogManager::findOpened(INFO_ICON_DIALOG), nullptr);

    // A silent run of the game's own ends the waiting too; one closed early drops its late picture.
    auto waiting = DialogManager::open(FACEBOOK_CONNECT_LOADING_DIALOG, false);
    step(1);
    DialogServices::syncEnded();
    step(5);
    EXPECT_TRUE(waiting->closed());
}

TEST_F(SocialDialogs, TheStartScreenRestsWhileAConnectionRunsAndStartsTheGameOnceOnItsSuccess) {
    bool processing = false;
    // The assignment is also the return value: the call marks the run as going and answers true.
    DialogServices::setSocial({[] { return false; }, [&] { return processing; }, [&] { return processing = true; }});
    int started = 0;
    // The screen is made by hand with a callback that counts, so the test can see how often the
    // game would start.
    auto screen = make<StartScreen>([&] { ++started; });
    screen->open(false);
    step(2);
    const auto button = [&](const char* ident) {
        auto* found = dynamic_cast<UIButton*>(layoutOf(screen).child(ident));
        EXPECT_NE(found, nullptr) << ident;
        return found;
    };
    press(*button("fbSyncBtn"));
    DialogServices::syncStarted();
    step(2);
    for (const char* ident : {"startBtn", "fbSyncBtn", "helpBtn"}) {
        EXPECT_FALSE(button(ident)->isEnabled()) << ident;
    }

    // A failure: the news, and the screen stays with its buttons back.
    processing = false;
    DialogServices::syncFailed(true);
    DialogServices::syncEnded();
    step(2);
    for (const char* ident : {"startBtn", "fbSyncBtn", "helpBtn"}) {
        EXPECT_TRUE(button(ident)->isEnabled()) << ident;
    }
    EXPECT_FALSE(screen->closed());
    auto info = DialogManager::findOpened(INFO_ICON_DIALOG);
    ASSERT_NE(info, nullptr);
    info->close();
    step(2);

    DialogServices::syncSucceeded(true);
    // The second announcement is deliberate: the callback must still have run just once.
    DialogServices::syncSucceeded(true);
    step(2);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(screen->closed());
    EXPECT_NE(DialogManager::findOpened(INFO_ICON_DIALOG), nullptr);
}

TEST_F(SocialDialogs, TheEndOfALevelRemindsAPlayerWhoNeverConnectedEveryEleventhTimeAndShowsTheRanking) {
    bool synchronized = false;
    DialogServices::setSocial({[&] { return synchronized; }, [] { return false; }, [] { return false; }});
    friendWith("a", "Ann", 500);
    setFriends({"a"});
    // The counter is static and outlives the test, so its value is kept here and put back at the
    // end.
    const int counted = ApplicationProperties::LEVEL_START_CURRENT;
    // Sets the counter, closes one end-of-level window and tells whether the connect reminder
    // followed. Dismissing the windows before returning keeps one call's reminder from being found
    // by the next.
    const auto closeEnd = [&](int before) {
        ApplicationProperties::LEVEL_START_CURRENT = before;
        EndLevelInfo info("good");
        info.level = player->levels().getLevelByIdent("1");
        info.score = 100;
        auto dialog = DialogManager::open(END_LEVEL_DIALOG, false, {std::make_shared<EndLevelInfo>(std::move(info))});
        step(2);
        auto& shown = dynamic_cast<EndLevelDialog&>(*dialog);
        // The score of 100 is given to the window but never written to the player's level, so Ann
        // alone is ranked.
        EXPECT_EQ(shown.ranking()->items().size(), 1u) << "Ann's 500 points";
        dialog->close();
        step(2);
        const bool reminded = DialogManager::findOpened(FACEBOOK_SYNC_MOTIVATION_DIALOG) != nullptr;
        DialogManager::dismissAll();
        return reminded;
    };
    EXPECT_FALSE(closeEnd(9));
    // Each close adds one: 9 becomes 10 without a reminder, and the close after that reminds and
    // sets the counter back to 0.
    EXPECT_EQ(ApplicationProperties::LEVEL_START_CURRENT, 10);
    EXPECT_TRUE(closeEnd(10)) << "the eleventh close";
    EXPECT_EQ(ApplicationProperties::LEVEL_START_CURRENT, 0);
    // The counter stands at the reminding value again in the next call, so the connection is the
    // one thing that holds the reminder back.
    synchronized = true;
    EXPECT_FALSE(closeEnd(10)) << "a connected player is not reminded";
    ApplicationProperties::LEVEL_START_CURRENT = counted;
}

TEST_F(SocialDialogs, SharingAPassedLevelConnectsFirstThenPostsItsStoryOnceAndGoesOnToTheNext) {
    bool synchronized = false;
    int runs = 0;
    DialogServices::setSocial({[&] { return synchronized; }, [] { return false; },
                               [&] {
                                   ++runs;
                                   return true;
                               }});
    // The fake mediator records stories and stream posts in place of the services, with each
    // answer left to the test.
    const auto stories = make<StoryFake>();
    DialogServices::setMediator(stories);
    // Texts are looked up through the shared locale, so the fixture's table goes in here and is
    // taken out at the end of the test.
    ApplicationLocale::setLocale(make<TableLocale>(texts));
    friendWith("a", "Ann", 500);
    setFriends({"a"});
    EndLevelInfo info("good");
    info.level = player->levels().getLevelByIdent("1");
    info.score = 1200;
    auto dialog = DialogManager::open(END_LEVEL_DIALOG, false, {std::make_shared<EndLevelInfo>(std::move(info))});
    step(2);
    ASSERT_TRUE(shows(layoutOf(dialog), "shareBlock")) << "the player has a friend who plays";
    auto* share = dynamic_cast<UIButton*>(layoutOf(dialog).child("btnShare"));
    ASSERT_NE(share, nullptr);
    press(*share);
    step(2);
    EXPECT_EQ(runs, 1) << "an account that never connected connects first";
    EXPECT_NE(DialogManager::findOpened(FACEBOOK_CONNECT_LOADING_DIALOG), nullptr);
    EXPECT_TRUE(stories->posts.empty());
    EXPECT_FALSE(dialog->closed());

    // The flag changes before the success is announced, so a window that asks again on hearing the
    // news finds the player connected and can go on to post.
    synchronized = true;
    DialogServices::syncSucceeded(true);
    DialogServices::syncEnded();
    step(2);
    ASSERT_EQ(stories->posts.size(), 1u) << "the connection done, the share goes on by itself";
    const StoryFake::Post& post = stories->posts[0];
    EXPECT_EQ(post.kind, "level Level_1");
    EXPECT_TRUE(post.explicitShare);
    // Title and image travel URI-encoded, so the expected values are translated first and then
    // encoded in the same way.
    EXPECT_EQ(post.title, locale_text::uriEncode(texts->translate("level_names::1", {})));
    EXPECT_EQ(post.image, locale_text::uriEncode(texts->translate("opengraph_levels::image_1", {})));
    EXPECT_NE(post.description.find("1200"), std::string::npos) << post.description;
    EXPECT_TRUE(dialog->closed()) << "and on to the next level";
    const auto waiting = [](const std::vector<std::shared_ptr<Dialog>>& list) {
        return std::any_of(list.begin(), list.end(),
                           [](const auto& d) { return d->dialogKey() == START_LEVEL_DIALOG; });
    };
    // The next start window may already be open or still be waiting its turn, and either counts.
    EXPECT_TRUE(waiting(DialogManager::opened()) || waiting(DialogManager::queued()));

    // The same story is answered twice, first with an error and then with an id. The failure
    // leaves nothing behind that would stop the later report.
    post.answer(Value::object({{"error", "cancelled"}}));
    EXPECT_TRUE(stories->streamPosts.empty()) << "a story that failed is not reported";
    stories->posts[0].answer(Value::object({{"id", "story-7"}}));
    ASSERT_EQ(stories->streamPosts.size(), 1u);
    EXPECT_EQ(stories->streamPosts[0].first, "story-7");
    EXPECT_EQ(json::stringify(stories->streamPosts[0].second),
              R"({"subtype1":"explicit","subtype2":"complete","subtype3":1})");
    // One more success after the window has closed must not post again, which shows that the
    // pending share ended with the window.
    DialogServices::syncSucceeded(true);
    step(2);
    EXPECT_EQ(stories->posts.size(), 1u) << "the window has gone, and its wait with it";
    ApplicationLocale::setLocale(nullptr);
}

TEST_F(SocialDialogs, TheLikePromptComesOnTheFirstWinClosedPastTheFourthLevelAndNeverAgain) {
    // The player counts as connected from the start, so the reminder to connect doesn't come into
    // this test.
    DialogServices::setSocial({[] { return true; }, [] { return false; }, [] { return false; }});
    const auto stories = make<StoryFake>();
    DialogServices::setMediator(stories);
    ApplicationLocale::setLocale(make<TableLocale>(texts));
    const auto closeWin = [&] {
        EndLevelInfo info("good");
        info.level = player->levels().getLevelByIdent("1");
        info.score = 100;
        auto dialog = DialogManager::open(END_LEVEL_DIALOG, false, {std::make_shared<EndLevelInfo>(std::move(info))});
        step(2);
        dialog->close();
        step(1);
        DialogManager::dismissAll();
    };
    // Passing levels 1 to 3 leaves four levels open, the fourth not yet won. Passing level 4 below
    // opens the fifth, and the next win closed brings the prompt.
    for (int level = 1; level <= 3; ++level) {
        player->levels().getLevelByIdent(std::to_string(level))->writePass(100, 1);
    }
    closeWin();
    EXPECT_TRUE(stories->likePrompts.empty()) << "four open levels are not enough";
    player->levels().getLevelByIdent("4")->writePass(100, 1);
    closeWin();
    EXPECT_EQ(stories->likePrompts, (std::vector<std::string>{"en_US"}));
    // The prompt also marks the community as liked on the player, and the third win then brings no
    // second prompt.
    EXPECT_TRUE(player->isCommunityLiked());
    closeWin();
    EXPECT_EQ(stories->likePrompts.size(), 1u);
    ApplicationLocale::setLocale(nullptr);
}

TEST_F(SocialDialogs, TheWebRankingSlidesItsRowsInWithAHeartForFriendsStillToGiftAndAnInvitationForOthers) {
    // Selects the web form of the ranking, whose rows slide in and carry hearts and invitations.
    ApplicationProperties::IS_MOBILE = false;
    friendWith("a", "Ann", 500);
    friendWith("c", "Cid", 900);
    friendWith("x", "Xia", 0, false);
    setFriends({"a", "c"}, {"x"});
    // Must follow `setFriends`, which lists both Ann and Cid as not yet gifted; this leaves Ann
    // alone, so Cid's row shows no heart.
    player->readExternal(json::parse(R"({"nonGiftedFriends": ["a"]})").value());
    std::vector<std::string> hearts;
    // The listener sits on the layer above the block, so a click has to travel up from the row.
    // The event carries the friend's id.
    layer->addEventListener(TopFriendsItem::GIFT_CLICK, layer.get(),
                            [&](Event& event) { hearts.push_back(event.data().textOr("")); });
    auto block = make<TopFriendsBlock>();
    layer->addChild(block);
    block->setItems(TopFriendsBlock::entriesOf("1"));
    const auto& rows = block->items();
    ASSERT_EQ(rows.size(), 3u) << "two who scored and one to invite";
    // Until a step has run, a row waits off to the left and fully transparent; after the 103 steps
    // below each must have reached its final place.
    EXPECT_EQ(rows[0]->x(), -150);
    EXPECT_EQ(rows[0]->alpha(), 0);
    step(60 + 12 + 31);
    for (const auto& row : rows) {
        EXPECT_EQ(row->x(), 20) << row->userdID();
        EXPECT_EQ(row->alpha(), 1) << row->userdID();
    }
    LayoutController& cid = *rows[0]->layout();
    LayoutController& ann = *rows[1]->layout();
    LayoutController& xia = *rows[2]->layout();
    EXPECT_FALSE(shows(cid, "heartBtn")) << "Cid has had a gift already";
    EXPECT_TRUE(shows(ann, "heartBtn"));
    EXPECT_FALSE(shows(ann, "addFriendBtn"));
    EXPECT_TRUE(shows(xia, "addFriendBtn"));
    EXPECT_FALSE(shows(xia, "counterTf"));

    press(*ann.child("heartBtn"));
    step(1);
    EXPECT_EQ(hearts, (std::vector<std::string>{"a"}));
    player->markAsGifted({"a"});
    // Half a second is 30 steps at 60 a second, and one more lets the shrinking finish.
    step(31);
    EXPECT_FALSE(shows(ann, "heartBtn")) << "shrunk away in half a second";

    press(*xia.child("addFriendBtn"));
    step(1);
    ASSERT_EQ(invites.size(), 1u);
    EXPECT_EQ(invites[0], R"(x {"st1":"invite","st2":"direct","st3":"level"})");
    // Unlike the heart, the invitation goes at once, so no step is taken before the check.
    player->markAsInvited({"x"});
    EXPECT_FALSE(shows(xia, "addFriendBtn"));
    // The block was put on the layer by hand and not opened through `DialogManager`, so dismissing
    // the windows doesn't cover it and the test disposes of it.
    block->dispose();
}

} // namespace
} // namespace tovik::testing
