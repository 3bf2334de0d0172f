/*
 * Plays the social features from end to end: connecting, synchronising progress, friends' rankings
 * and map buttons, gifts and requests for lives. Tests seed the saved state, run a script as a
 * separate start of the game, and compare the states it printed, the save left behind and, in
 * several tests, the requests the peer logged. Progress passes from one run to the next through
 * the storage folder and through the peer, so the order of runs within a test matters. Helpers
 * turn rankings and level buttons into short texts that can be compared whole.
 */
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "JourneySupport.h"
#include "online/support/LocalPeer.h"

namespace tovik::testing {
namespace {

/// The journeys against the local services, with the stand-in social network on; each test has its own peer data.
class SocialJourney : public Journey {
protected:
    void SetUp() override {
        // The peer has to exist before its settings can be read. The runs are given the copy in
        // the test's folder, not the peer's own file.
        peer = std::make_unique<LocalPeer>(folder.path() / "peer");
        std::ofstream(folder.path() / "deployment.settings") << read(peer->directory() / "settings");
    }
    [[nodiscard]] std::string settings() const {
        return "--settings '" + (folder.path() / "deployment.settings").string() + "'";
    }
    // Shared by the runs of one test, so what an earlier run sent is still in the log that a later
    // check counts.
    std::unique_ptr<LocalPeer> peer;
};

// Builds saved levels from pairs of number and points, so {3, 1500} becomes ident "3" with 1500
// points. Each row gets one star, even one with 0 points, and therefore counts as passed.
Value levels(std::initializer_list<std::pair<int, int>> rows) {
    Value list = Value::array();
    for (const auto& [ident, points] : rows) {
        list.push(Value::object({{"ident", std::to_string(ident)}, {"points", points}, {"starsNum", 1}}));
    }
    return list;
}

// Joins the rows in their given order as place:name:points. A missing field leaves a gap, such as
// "1::6100", so the comparison fails visibly.
std::string names(const Value& ranking) {
    std::string shown;
    for (std::size_t i = 0; i < ranking.size(); ++i) {
        shown += (shown.empty() ? "" : " ") + ranking[i]["place"].textOr("") + ":" + ranking[i]["name"].textOr("") +
                 ":" + ranking[i]["points"].textOr("");
    }
    return shown;
}

TEST_F(SocialJourney, ConnectingSendsTheProgressAndASecondInstallGetsItBackWithTheFriendsRanking) {
    // Four starred rows make four passed levels, which is why five are open below. The 3000 points
    // on level 1 are the ones that put Sam third in the ranking.
    writeState(storage, Value::object({{"lives", 5}, {"levels", levels({{1, 3000}, {2, 2000}, {3, 1500}, {4, 0}})}}));
    const DriveRun first = drive(journey("social_connect.drive"), storage, settings());
    ASSERT_EQ(first.exit, 0) << first.errors;
    ASSERT_EQ(first.states.size(), 2u);
    EXPECT_EQ(json::stringify(first.states[0]["dialogs"]), R"(["infoIconDialog"])") << "the news of the connection";
    EXPECT_EQ(names(first.states[1]["ranking"]), "1:Lena:6100 2:Mira:5200 3:Sam:3000")
        << "the best three of the sample friends and the player, by the name the network gave, on level 1";
    EXPECT_NE(peer->requests().find("POST /player/sync/"), std::string::npos);

    // Another device: nothing saved, the same account.
    const fs::path second = folder.path() / "second";
    const DriveRun again = drive(journey("social_connect.drive"), second, settings());
    ASSERT_EQ(again.exit, 0) << again.errors;
    ASSERT_EQ(again.states.size(), 2u);
    // The fallback here is -1 and the one for the second install is 0, so two missing counts could
    // not pass as equal.
    const double opened = first.states[0]["player"]["levels"].numberOr(-1);
    EXPECT_EQ(opened, 5) << "four passed, the fifth open";
    EXPECT_EQ(again.states[0]["player"]["levels"].numberOr(0), opened) << "the levels came back";
    EXPECT_EQ(names(again.states[1]["ranking"]), "1:Lena:6100 2:Mira:5200 3:Sam:3000");
    const Value saved = savedState(second);
    ASSERT_TRUE(saved["levels"].isArray());
    ASSERT_GE(saved["levels"].size(), 3u);
    // The index counts from zero: entry 2 is level 3, seeded with 1500 points on the first
    // install.
    EXPECT_EQ(saved["levels"][2]["points"].numberOr(0), 1500) << json::stringify(saved["levels"]);
}

// One connected run leaves a login behind; four more starts then share its storage and differ in
// whether that login is there and how the question is answered.
TEST_F(SocialJourney, ADeviceConnectedBeforeSkipsTheStartScreenAndReachesTheMapWhateverTheQuietRunGives) {
    writeState(storage, Value::object({{"lives", 5}, {"levels", levels({{1, 3000}, {2, 0}})}}));
    const DriveRun first = drive(journey("social_connect.drive"), storage, settings());
    ASSERT_EQ(first.exit, 0) << first.errors;
    // The login given once is kept: the quiet run asks nothing. Without it (as after the network's own logout) the
    // network asks; whatever the answer, or none at all, the map comes within the run's time limit of 30 s.
    const std::pair<const char*, const char*> cases[] = {
        {"kept", ""},
        {"accepted", "wait standInAccept\ntap standInAccept\n"},
        {"cancelled", "wait standInAccept\ntap standInCancel\n"},
        {"unanswered", "wait standInAccept\nskip 30000\n"},
    };
    const fs::path kept = storage / "stores/standInSocial.json";
    ASSERT_TRUE(fs::exists(kept));
    // Read once before the loop, because the later cases delete the file and a run may write it
    // again.
    const std::string login = read(kept);
    for (const auto& [name, answer] : cases) {
        SCOPED_TRACE(name);
        // The view compares characters; two plain pointers would be compared by address.
        if (std::string_view(name) == "kept") {
            ASSERT_TRUE(files::writeAtomically(kept, bytesOf(login)));
        } else {
            // Removing a file that is already gone is no error, so it does not matter whether the
            // previous case left a login.
            fs::remove(kept);
        }
        const fs::path script = folder.path() / "again.drive";
        // The first state is printed before the answer, to show that the start screen was skipped;
        // the second comes 70 frames after the map has appeared.
        ASSERT_TRUE(files::writeAtomically(
            script, bytesOf(std::string("frames 5\nstate\n") + answer + "wait screen map\nframes 70\nstate\n")));
        const DriveRun again = drive(script.string(), storage, settings());
        ASSERT_EQ(again.exit, 0) << again.errors;
        ASSERT_EQ(again.states.size(), 2u);
        EXPECT_FALSE(hasDialog(again.states[0], "startScreen")) << json::stringify(again.states[0]["dialogs"]);
        EXPECT_EQ(json::stringify(again.states[1]["dialogs"]), "[]") << "a quiet run tells nothing of its outcome";
        // Checks both ways: the sheet must still be open in the unanswered case and closed in the
        // other three.
        EXPECT_EQ(again.states[1]["sheet"].boolOr(false), std::string_view(name) == "unanswered")
            << "a login that nobody answers stays for the player to answer";
    }
}

/// The level buttons of a `state` line, by level: "colour crown friends", such as "green - 0" or "gold crown 1".
std::map<std::string, std::string> buttons(const Value& state) {
    // A button without a friend count shows -1, which no expected text contains. Callers read the
    // result with at(), which throws for a level that has no button and so fails the test.
    std::map<std::string, std::string> shown;
    const Value& list = state["buttons"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Value& button = list[i];
        shown[button["level"].textOr("")] = button["colour"].textOr("") +
                                            (button["crown"].boolOr(false) ? " crown " : " - ") +
                                            std::to_string(static_cast<int>(button["friends"].numberOr(-1)));
    }
    return shown;
}

/// How many requests of the peer's log go to a path that starts with `prefix`.
std::size_t count(const LocalPeer& peer, const std::string& prefix) {
    std::size_t found = 0;
    std::istringstream lines(peer.requests());
    for (std::string line; std::getline(lines, line);) {
        // A line counts once at most. The space in front ties the prefix to the start of the path,
        // and a caller can end the prefix with a space to demand the whole path, as "/graph/me "
        // does.
        found += line.find(" " + prefix) != std::string::npos ? 1 : 0;
    }
    return found;
}

TEST_F(SocialJourney, AConnectionFromTheMapDrawsTheLevelButtonsAnewWithTheFriendsProgress) {
    // The same seed yields both states: crowns on levels 1 and 2 while the player is alone, none
    // there once the friends' points are known.
    writeState(storage, Value::object({{"lives", 5}, {"levels", levels({{1, 3000}, {2, 2000}, {3, 0}})}}));
    const DriveRun run = drive(journey("map_connect.drive"), storage, settings());
    ASSERT_EQ(run.exit, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 2u);
    const auto before = buttons(run.states[0]);
    EXPECT_EQ(before.at("1"), "green crown 0") << "alone, the player leads every level passed";
    EXPECT_EQ(before.at("2"), "green crown 0");
    ASSERT_TRUE(hasDialog(run.states[1], "infoIconDialog"));
    // Mira and Lena have more points on levels 1 and 2; Oskar, past level 1, is stuck on level 2.
    const auto after = buttons(run.states[1]);
    EXPECT_EQ(after.at("1"), "green - 0");
    EXPECT_EQ(after.at("2"), "green - 1");
    EXPECT_EQ(after.at("3"), "green - 0");
}

TEST_F(Journey, ADeviceConnectedBeforeWithOnlyTheFirstLevelOpenShowsOneLoadingDialogThatTheLevelCloses) {
    // No peer and no settings are used here. The file that marks an earlier synchronisation is
    // written by hand, and its folder must be made first in the fresh storage.
    fs::create_directories(storage / "stores");
    ASSERT_TRUE(
        files::writeAtomically(storage / "stores/fbSyncConfig.json", bytesOf(R"({"synchronisationDone":true})")));
    const DriveRun run = drive(journey("connected_first_level.drive"), storage);
    ASSERT_EQ(run.exit, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 2u);
    EXPECT_EQ(json::stringify(run.states[0]["dialogs"]), R"(["tutorialDialog"])");
    EXPECT_EQ(json::stringify(run.states[1]["dialogs"]), R"(["messageDialog"])") << "the quit question";
}

/// The connected player's road: a new player connects on the start screen, loses the first level and accepts the
/// mail; the game starts again, quietly synchronised, straight into the first level, which is won this time; and
/// once more, to the map with the merged progress.
TEST_F(SocialJourney, ANewPlayerConnectsOnTheStartScreenAndPlaysOnConnectedAcrossTwoRestarts) {
    // Makes a content folder of its own for a run, with another file as level 1, so the run to be
    // lost and the run to be won do not overwrite each other's content.
    const auto contentOf = [&](const char* name, const char* firstLevel) {
        fs::create_directories(folder.path() / name);
        return contentWith(folder.path() / name, {{1, firstLevel}});
    };
    const DriveRun connect =
        drive(journey("road_connect.drive"), storage, settings(), contentOf("lost", "no_way_up.lvl"));
    ASSERT_EQ(connect.exit, 0) << connect.errors;
    ASSERT_EQ(connect.states.size(), 3u);
    EXPECT_EQ(connect.states[0]["screen"].textOr(""), "scene") << "a new player goes straight into the first level";
    EXPECT_EQ(json::stringify(connect.states[0]["dialogs"]), R"(["infoIconDialog"])");
    EXPECT_EQ(connect.states[0]["mail"].numberOr(-1), 4) << "the mail box is asked for at once";
    // With no shots left and the end window open, the first level was played out rather than quit.
    EXPECT_EQ(connect.states[1]["field"]["shots"].numberOr(-1), 0);
    EXPECT_EQ(json::stringify(connect.states[1]["dialogs"]), R"(["endLevelDialog"])") << "the loss, with a ranking";
    EXPECT_EQ(connect.states[1]["ranking"].size(), 3u);
    const Value& mailed = connect.states[2];
    // The fallbacks in this group differ from the expected values, so a field missing from the
    // state fails instead of passing as 0 or false.
    EXPECT_EQ(mailed["mail"].numberOr(-1), 0);
    EXPECT_EQ(mailed["player"]["lives"].numberOr(-1), 5) << "a friend's life";
    EXPECT_EQ(mailed["player"]["cash"].numberOr(-1), 15) << "the bot friend's diamonds";
    EXPECT_EQ(mailed["boosters"]["12"].numberOr(-1), 1) << "a friend's toad";
    EXPECT_EQ(json::stringify(mailed["dialogs"]), "[]");
    EXPECT_FALSE(mailed["sheet"].boolOr(true)) << "each sheet answered and gone";
    // The space at the end keeps longer paths under /graph/me out of the count.
    EXPECT_EQ(count(*peer, "/graph/me "), 1u);

    // Storage and peer stay the same while the content changes: this start finds the connection
    // and the saved progress of the first.
    const DriveRun again = drive(journey("road_again.drive"), storage, settings(), contentOf("won", "one_shot.lvl"));
    ASSERT_EQ(again.exit, 0) << again.errors;
    ASSERT_EQ(again.states.size(), 3u);
    EXPECT_EQ(json::stringify(again.states[0]["dialogs"]), R"(["tutorialDialog"])")
        << "no start screen, no sheet, and the loading dialog closed";
    EXPECT_FALSE(again.states[0]["sheet"].boolOr(true));
    EXPECT_EQ(again.states[1]["field"]["status"].textOr(""), "good");
    // Refers into the second run's states, which must live until the comparison with the last
    // run's map below.
    const Value& won = again.states[2];
    EXPECT_EQ(won["screen"].textOr(""), "map");
    EXPECT_TRUE(hasDialog(won, "endLevelDialog"));
    EXPECT_EQ(won["player"]["levels"].numberOr(-1), 2);
    EXPECT_EQ(won["mail"].numberOr(-1), 0);
    EXPECT_EQ(count(*peer, "/graph/me "), 2u) << "the quiet run read the profile again";

    // No content is passed this time, since the run only has to show the map with the progress
    // merged so far.
    const DriveRun last = drive(journey("road_last.drive"), storage, settings());
    ASSERT_EQ(last.exit, 0) << last.errors;
    ASSERT_EQ(last.states.size(), 1u);
    EXPECT_EQ(json::stringify(last.states[0]["dialogs"]), "[]");
    EXPECT_FALSE(last.states[0]["sheet"].boolOr(true));
    // Lena's 6100 points lead the first level unless the player's beat them; Oskar waits on the next one.
    const bool leads = savedState(storage)["levels"][0]["points"].numberOr(0) >= 6100;
    const auto shown = buttons(last.states[0]);
    // The points of the win are not fixed, so both outcomes are allowed for: 5800 saved points
    // give "gold - 0", while 6100 or more give "gold crown 0".
    EXPECT_EQ(shown.at("1"), leads ? "gold crown 0" : "gold - 0");
    EXPECT_EQ(shown.at("2"), "green - 1");
    EXPECT_EQ(buttons(won).at("1"), shown.at("1")) << "the map after the win showed the same";
    // Three starts in this test, three requests; a start that skipped the synchronisation or
    // repeated it would change the total.
    EXPECT_EQ(count(*peer, "/player/sync/"), 3u) << "each start sent the progress";
}

TEST_F(SocialJourney, AGiftToTheSampleFriendsReachesTheGameServer) {
    // The save begins with windowsConfig at 0, so the 1 expected at the end shows that the sent
    // gift moved it on.
    writeState(storage, Value::object({{"lives", 5}, {"levels", levels({{1, 3000}, {2, 0}})}, {"windowsConfig", 0}}));
    const DriveRun run = drive(journey("social_gift.drive"), storage, settings());
    ASSERT_EQ(run.exit, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 2u);
    EXPECT_EQ(json::stringify(run.states[0]["dialogs"]), R"(["sendGiftDialog"])");
    EXPECT_EQ(json::stringify(run.states[1]["dialogs"]), "[]") << "sent and closed";
    // A closed dialog alone would not prove that anything was sent, so the peer's log is searched
    // for the request.
    EXPECT_NE(peer->requests().find("POST /player/sendGift/"), std::string::npos) << peer->requests();
    // The toads were offered: that offer is spent, the lives are still to come.
    EXPECT_EQ(savedState(storage)["windowsConfig"].numberOr(-1), 1);
}

TEST_F(SocialJourney, ARequestForLivesFromTheLivesWindowReachesTheGameServer) {
    writeSeedPastTheFirstLevel(storage);
    const DriveRun ask = drive(journey("social_ask.drive"), storage, settings());
    ASSERT_EQ(ask.exit, 0) << ask.errors;
    // The one state is printed after the request; the log then shows that the windows closed on a
    // request that was really sent.
    ASSERT_EQ(ask.states.size(), 1u);
    EXPECT_EQ(json::stringify(ask.states[0]["dialogs"]), "[]") << "the picker and the lives window closed";
    EXPECT_NE(peer->requests().find("POST /player/sendRequest/"), std::string::npos) << peer->requests();
}

} // namespace
} // namespace tovik::testing
