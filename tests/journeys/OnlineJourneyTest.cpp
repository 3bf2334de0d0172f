/*
 * Runs the game's driver as a separate process on a script, with a local peer in the place of its
 * servers, and judges the outcome from what is left behind. The evidence has three sources: the
 * states and error output of the run, the peer's request log, and the save file in the storage
 * folder. The save is written first, then the peer is created, and it has to stay alive while the
 * driver runs. The parameterised suites repeat one script under many kinds of bad reply and check
 * limits that must hold whichever one came.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "JourneySupport.h"
#include "online/support/LocalPeer.h"
#include "platform/core/Json.h"
#include "platform/io/Files.h"
#include "platform/io/TempFolder.h"

namespace tovik::testing {
namespace {

namespace fs = std::filesystem;

/// The game against the local peer: the driver on a script, with the peer's settings and a player of three open
/// levels, 3 lives and 20 diamonds.
class Online : public ::testing::Test {
protected:
    // Everything is built from `storage`, so a test can point that at a new folder and call this
    // again to get an untouched player; the analytics test does so between its two runs.
    void SetUp() override {
        fs::create_directories(storage / "data");
        // The root is an array holding one player, the shape that saved() reads back. Level 3
        // carries no points or stars, so the checks on kept progress look only at the first two
        // levels. The literal has to stay valid JSON, because the result is dereferenced straight
        // away.
        const auto player = json::parse(R"([{"lives": 3, "cash": 20, "levels": [
            {"ident": "1", "points": 3000, "starsNum": 3}, {"ident": "2", "points": 2000, "starsNum": 2},
            {"ident": "3"}]}])");
        ASSERT_TRUE(files::writeAtomically(storage / "data/state.json", bytesOf(json::stringify(*player))));
    }
    // Feeds the script to the driver's standard input and returns what runDriver gathered.
    // `prelude` holds script lines to run ahead of the script's own, and `options` holds extra
    // command line arguments.
    DriveRun drive(const std::string& script, const fs::path& settings, const std::string& prelude = {},
                   const std::string& options = {}) const {
        fs::path source = journey(script);
        if (!prelude.empty()) {
            source = folder.path() / script;
            // The script itself is left alone: a copy gets the prelude on top. The stream is a
            // temporary that closes at the end of this statement, so the copy is complete before
            // the driver reads it.
            std::ofstream(source) << prelude << "\n" << read(journey(script));
        }
        const fs::path out = folder.path() / "drive.out";
        const fs::path err = folder.path() / "drive.err";
        // The single quotes keep a path with spaces in one piece, so no path may contain a single
        // quote itself. `options` stays unquoted so that it can be empty or hold several
        // arguments.
        return runDriver(std::string(TOVIK_DRIVE) + " --content '" + TOVIK_CONTENT_DIR + "' --storage '" +
                             storage.string() + "' --settings '" + settings.string() + "' " + options + " < '" +
                             source.string() + "'",
                         out, err);
    }
    // Reads the file anew on each call, so it shows the save as the last run left it. Content that
    // does not parse to a non-empty array gives a default Value in place of an access to a missing
    // element.
    [[nodiscard]] Value saved() const {
        const auto parsed = json::parse(read(storage / "data/state.json"));
        return parsed && parsed->isArray() && !parsed->empty() ? (*parsed)[0] : Value();
    }
    /// The lines of the peer's log that start with `prefix` after the method, in order.
    static std::vector<std::string> requests(const LocalPeer& peer, const std::string& prefix) {
        std::vector<std::string> found;
        std::istringstream lines(peer.requests());
        for (std::string line; std::getline(lines, line);) {
            // In "GET /mail/list/3" the space is at 3, so the comparison starts at 4, on the path.
            // A line without a space is compared from its start, since npos + 1 wraps to 0. The
            // method is dropped from the result, but whatever follows the path stays.
            const auto path = line.find(' ') + 1;
            if (line.compare(path, prefix.size(), prefix) == 0) {
                found.push_back(line.substr(path));
            }
        }
        return found;
    }
    // A missing or non-numeric field reads as -1, which no amount here may be. An expected 0, as
    // for booster 12 before the gifts, therefore also proves that the field is there.
    static double number(const Value& state, const char* member, const char* field = nullptr) {
        const Value& value = field != nullptr ? state[member][field] : state[member];
        return value.numberOr(-1);
    }

    // `folder` has to be declared before `storage`, whose initialiser uses it: members are
    // initialised in order of declaration.
    TempFolder folder;
    fs::path storage = folder.path() / "storage";
};

// The three states are the box before, after the immediate credits, and after the answers.
// Diamonds go from 20 to 25 in the second state and must still be 25 in the third, where lives go
// from 3 to 4 and booster 12 from 0 to 1.
TEST_F(Online, TheSampleFriendsGiftsAreAcceptedInTheMailBoxAndEachIsCreditedOnce) {
    LocalPeer peer(folder.path() / "peer");
    const DriveRun run = drive("mail_gifts.drive", peer.directory() / "settings");
    ASSERT_EQ(run.exit, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 3u);
    const Value& before = run.states[0];
    EXPECT_EQ(number(before, "mail"), 4) << "a life, a toad, diamonds from the bot friend and a request for a life";
    EXPECT_EQ(number(before, "player", "lives"), 3);
    EXPECT_EQ(number(before, "player", "cash"), 20);
    EXPECT_EQ(number(before, "boosters", "12"), 0);
    const Value& atOnce = run.states[1];
    EXPECT_EQ(number(atOnce, "player", "cash"), 25) << "the bot friend's diamonds come at once";
    EXPECT_EQ(number(atOnce, "mail"), 2) << "the gifts to send back wait for the player's answer";
    const Value& after = run.states[2];
    EXPECT_EQ(number(after, "player", "lives"), 4);
    EXPECT_EQ(number(after, "player", "cash"), 25);
    EXPECT_EQ(number(after, "boosters", "12"), 1) << "the toad";
    EXPECT_EQ(number(after, "mail"), 0);
    EXPECT_TRUE(after["dialogs"].empty()) << "the emptied box closed its dialog";
    EXPECT_TRUE(after["errors"].empty());
    // Every mail was taken from the server once, and the two gifts went back to their senders.
    std::vector<std::string> taken;
    for (std::string line : requests(peer, "/mail/get/")) {
        // /mail/get/TOKEN/ID/ID?anticache=...
        line = line.substr(0, line.find_first_of("? "));
        std::istringstream parts(line.substr(std::string("/mail/get/").size()));
        std::string part;
        // Reads the token and drops it, leaving only ids for the loop. From
        // "/mail/get/T/m1/m2?anticache=5" the loop collects m1 and m2, as one request may take
        // several mails.
        std::getline(parts, part, '/');
        while (std::getline(parts, part, '/')) {
            taken.push_back(part);
        }
    }
    // The order of taking is not under test, so it is sorted away. Duplicates are kept: a mail
    // taken twice would make the list longer and fail the comparison.
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(taken, (std::vector<std::string>{"m1", "m2", "m3", "m4"}));
    const auto gifts = requests(peer, "/player/sendGift/");
    ASSERT_EQ(gifts.size(), 2u);
    // The encoded part reads ["201"]: each gift names exactly one receiver, in a JSON array.
    EXPECT_NE(gifts[0].find("msg=1&to=%5B%22201%22%5D"), std::string::npos) << gifts[0];
    EXPECT_NE(gifts[1].find("msg=2&to=%5B%22202%22%5D"), std::string::npos) << gifts[1];
    EXPECT_EQ(saved()["cash"].numberOr(0), 25);
    EXPECT_EQ(saved()["lives"].numberOr(0), 4);
}

TEST_F(Online, ASavedLevelEndOffersTheBannerWhoseTapOpensItsLinkAndIsReported) {
    LocalPeer peer(folder.path() / "peer");
    const DriveRun run = drive("banner.drive", peer.directory() / "settings");
    ASSERT_EQ(run.exit, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 2u);
    // The whole list is compared, so a second dialog open beside the banner would fail too.
    EXPECT_EQ(json::stringify(run.states[0]["dialogs"]), R"(["crossPormoDialog"])");
    EXPECT_EQ(requests(peer, "/server/promobanner/").size(), 1u);
    EXPECT_EQ(requests(peer, "/promo/banner.png").size(), 1u) << "the picture is shown";
    EXPECT_TRUE(run.states[1]["dialogs"].empty()) << "a tap closes it";
    EXPECT_EQ(run.states[1]["link"].textOr(""), "https://games.invalid/bubble-farm")
        << "the right half has no link of its own and opens the common one";
}

// Both runs share one peer and one storage folder, so the second starts from whatever save the
// first left.
TEST_F(Online, WithTheDevicesNetworkOffNoSynchronisationStartsAndNoBannerOpens) {
    LocalPeer peer(folder.path() / "peer");
    const DriveRun connect = drive("offline_connect.drive", peer.directory() / "settings");
    ASSERT_EQ(connect.exit, 0) << connect.errors;
    ASSERT_EQ(connect.states.size(), 1u);
    EXPECT_FALSE(hasDialog(connect.states[0], "fbConnectLoadginDialog")) << "no run waits on a login";
    EXPECT_TRUE(requests(peer, "/fb/auth/").empty());
    EXPECT_TRUE(requests(peer, "/player/sync/").empty());

    const DriveRun level = drive("offline_banner.drive", peer.directory() / "settings");
    ASSERT_EQ(level.exit, 0) << level.errors;
    ASSERT_EQ(level.states.size(), 1u);
    EXPECT_FALSE(hasDialog(level.states[0], "crossPormoDialog")) << json::stringify(level.states[0]["dialogs"]);
    // Shows that the level did end. Without this, a script that never got that far would also show
    // no banner.
    EXPECT_EQ(level.states[0]["screen"].textOr(""), "map") << "the level's end was saved and the map is back";
    EXPECT_TRUE(requests(peer, "/server/promobanner/").empty());
}

// The first run has Wi-Fi from its first line and records the expected order; the second runs the
// script as it stands and must give the same sequence.
TEST_F(Online, AnalyticsWaitWhileTheDeviceIsNotOnWiFiAndThenGoOutInTheirOrder) {
    // The order in which messages go out on Wi-Fi throughout is the order in which the queue must drain.
    const auto kinds = [](const std::vector<std::string>& lines) {
        std::vector<std::string> found;
        for (const std::string& line : lines) {
            // Queries may differ between two runs, so only the part before the question mark is
            // compared.
            found.push_back(line.substr(0, line.find('?')));
        }
        return found;
    };
    std::vector<std::string> live;
    {
        LocalPeer peer(folder.path() / "live");
        ASSERT_EQ(drive("analytics_queue.drive", peer.directory() / "settings", "network wifi").exit, 0);
        live = kinds(requests(peer, "/restv1/"));
    }
    // Two empty lists would be equal, so the reference has to hold something before it can prove
    // anything.
    ASSERT_GE(live.size(), 4u) << "the start's messages";
    // The second run needs the same starting player as the first, with nothing the first run
    // stored.
    storage = folder.path() / "fresh";
    SetUp();
    LocalPeer peer(folder.path() / "queued");
    const DriveRun run = drive("analytics_queue.drive", peer.directory() / "settings");
    ASSERT_EQ(run.exit, 0) << run.errors;
    const std::string log = peer.requests();
    const auto firstMessage = log.find("/restv1/");
    ASSERT_NE(firstMessage, std::string::npos);
    // If the mail list was never requested, find gives npos, the largest value, and the check
    // fails as it should.
    EXPECT_GT(firstMessage, log.find("/mail/list/"))
        << "nothing went out before Wi-Fi, while the game server was asked";
    // Comparing whole sequences catches a lost, a repeated and a reordered message alike.
    EXPECT_EQ(kinds(requests(peer, "/restv1/")), live);
}

/// One fault of the peer, on every endpoint or on the requests under one path.
struct Fault {
    // Handed to the peer as its mode, except "refuse", which the test itself stages by letting a
    // peer go.
    const char* mode;
    const char* path;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Fault;
// otherwise a failure would print the raw bytes of the struct.
void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.mode << " on " << fault.path;
}

class OnlineFaults : public Online, public ::testing::WithParamInterface<Fault> {};

TEST_P(OnlineFaults, NeitherCrashNorFreezeNorBusyIndicatorNorLostProgressOrDiamonds) {
    const Fault fault = GetParam();
    // Declared outside the branches so that the peer lives until the test ends; it stays null for
    // "refuse".
    std::unique_ptr<LocalPeer> peer;
    fs::path settings = folder.path() / "settings";
    if (std::string(fault.mode) == "refuse") {
        // A peer that has gone: its port refuses every connection.
        LocalPeer gone(folder.path() / "gone");
        // Copied while the peer still exists. It is destroyed at the end of this branch, before
        // the driver starts.
        fs::copy_file(gone.directory() / "settings", settings);
    } else {
        peer = std::make_unique<LocalPeer>(folder.path() / "peer", fault.mode, 2500, fault.path);
        settings = peer->directory() / "settings";
    }
    const DriveRun run = drive("online_faults.drive", settings);
    ASSERT_EQ(run.exit, 0) << "every step came to its end:\n" << run.errors;
    ASSERT_EQ(run.states.size(), 2u);
    const Value& end = run.states[1];
    EXPECT_TRUE(end["errors"].empty()) << json::stringify(end["errors"]);
    // A missing field counts as busy, so the check cannot pass for lack of data.
    EXPECT_FALSE(end["busy"].boolOr(true)) << "no busy indicator is left up";
    EXPECT_EQ(end["screen"].textOr(""), "map");
    // Mail may or may not have come; what came is credited once: at most the sample's 5 diamonds and one toad.
    const double cash = number(end, "player", "cash");
    // The player starts with 20 and the sample's mail adds 5 once; a double credit would give 30.
    EXPECT_GE(cash, 20);
    EXPECT_LE(cash, 25);
    EXPECT_LE(number(end, "boosters", "12"), 1);
    // Starting from 3, leaving the level costs one, and a gift that arrives may add one back, so
    // only the lower bound is fixed.
    EXPECT_GE(number(end, "player", "lives"), 2) << "only the life of the level left";
    EXPECT_EQ(number(end, "player", "levels"), 3);
    const Value levels = saved()["levels"];
    ASSERT_TRUE(levels.isArray());
    EXPECT_EQ(levels[0]["points"].numberOr(0), 3000) << "the progress is kept";
    EXPECT_EQ(levels[1]["points"].numberOr(0), 2000);
    EXPECT_GE(saved()["cash"].numberOr(0), 20);
}

// A path of "/" applies the fault to every endpoint; the other rows break one path while the rest
// of the peer answers normally.
INSTANTIATE_TEST_SUITE_P(
    Table, OnlineFaults,
    ::testing::Values(Fault{"refuse", "/"}, Fault{"fail", "/"}, Fault{"stall", "/"}, Fault{"empty", "/"},
                      Fault{"nonsense", "/"}, Fault{"huge", "/"}, Fault{"wrong", "/"}, Fault{"fail", "/mail/get/"},
                      Fault{"stall", "/mail/get/"}, Fault{"wrong", "/mail/list/"}, Fault{"nonsense", "/mail/list/"},
                      Fault{"huge", "/mail/list/"}, Fault{"empty", "/mail/list/"}, Fault{"wrong", "/player/sync/"},
                      Fault{"nonsense", "/player/sync/"}, Fault{"empty", "/fb/auth/"}, Fault{"wrong", "/fb/auth/"},
                      Fault{"fail", "/player/sendGift/"}, Fault{"wrong", "/server/promoconfig"},
                      Fault{"empty", "/server/promobanner/"}, Fault{"nonsense", "/server/promobanner/"},
                      Fault{"wrong", "/server/promobanner/"}, Fault{"huge", "/promo/banner.png"},
                      Fault{"nonsense", "/promo/banner.png"}, Fault{"fail", "/restv1/"}, Fault{"stall", "/restv1/"},
                      Fault{"wrong", "/graph/"}),
    [](const ::testing::TestParamInfo<Fault>& info) {
        std::string name = std::string(info.param.mode) + "_";
        for (const char c : std::string(info.param.path)) {
            // Test names may hold only letters, digits and underscores, so "fail" on "/mail/get/"
            // at index 7 becomes fail__mail_get__7. The cast is needed because isalnum is
            // undefined for negative char values.
            name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
        }
        return name + "_" + std::to_string(info.index);
    });

TEST_F(Online, NoTokenOrKeyOfAnyLengthIsLoggedOrStoredInTheClear) {
    // Three characters each, so that masking which spares short values would be caught. They must
    // not turn up by chance in ordinary output or saved files, or the search below would fail
    // wrongly.
    const std::vector<std::string> secrets{"pw1", "sv2", "kq7"};
    LocalPeer peer(
        folder.path() / "peer", "normal", 35000, "/",
        {"--access-token", secrets[0], "--server-token", secrets[1], "--analytics-key", secrets[2], "--fail-first"});
    const DriveRun run = drive("online_faults.drive", peer.directory() / "settings", {}, "--verbose");
    ASSERT_EQ(run.exit, 0) << run.errors;
    // They were in use: the peer saw each in its place.
    for (const char* used : {"/fb/auth/pw1", "/player/sync/sv2", "/mail/list/3/sv2", "/restv1/kq7/"}) {
        EXPECT_NE(peer.requests().find(used), std::string::npos) << used;
    }
    // Each endpoint failed once, so that the log shows its address.
    for (const char* hidden : {"/fb/auth/***", "/player/sync/***", "/mail/list/3/***", "/restv1/***/"}) {
        EXPECT_NE(run.errors.find(hidden), std::string::npos) << hidden << " in\n" << run.errors;
    }
    // The error output holds the verbose log, and the walk covers every regular file the run left
    // in storage, at any depth.
    for (const std::string& secret : secrets) {
        EXPECT_EQ(run.errors.find(secret), std::string::npos) << secret << " in the log";
        for (const auto& entry : fs::recursive_directory_iterator(storage)) {
            if (entry.is_regular_file()) {
                EXPECT_EQ(read(entry.path()).find(secret), std::string::npos) << secret << " in " << entry.path();
            }
        }
    }
}

/// A hostile server: in each run the first reply of each endpoint is bad, of a kind that the run picks, so that over
/// the runs every endpoint meets every kind (deep, huge and negative numbers, many records, wrong types, cut, loops,
/// redirects to another host, slow, and more: tools/local-services/HostileReplies.h).
class HostileServer : public Online, public ::testing::WithParamInterface<int> {};

TEST_P(HostileServer, NeitherCrashNorHangNorBendsAnAmountNorLosesALevel) {
    LocalPeer peer(folder.path() / "peer", "normal", 35000, "/", {"--hostile", std::to_string(GetParam())});
    const DriveRun run = drive("hostile_server.drive", peer.directory() / "settings");
    std::cout << peer.file("hostile.log");
    ASSERT_EQ(run.exit, 0) << "every step came to its end:\n" << run.errors;
    ASSERT_EQ(run.states.size(), 2u);
    // Accepts whole numbers from 0 to 2147483647: 2.5 fails because the cast gives 2, and the -1
    // of a missing field fails at once. The range has to be tested first, since casting a double
    // too large for int64 is undefined.
    const auto sound = [](double amount) {
        return amount >= 0 && amount <= 2147483647.0 &&
               amount == static_cast<double>(static_cast<std::int64_t>(amount));
    };
    // Each state gives the slowest frame since the one before: the second, all the online part.
    EXPECT_LT(run.states[1]["slowestFrameMs"].numberOr(1e9), 5000) << "no frame hangs";
    for (const Value& state : run.states) {
        EXPECT_TRUE(sound(number(state, "player", "cash"))) << number(state, "player", "cash");
        EXPECT_TRUE(sound(number(state, "player", "lives"))) << number(state, "player", "lives");
        for (const auto& [ident, stock] : state["boosters"].members()) {
            EXPECT_TRUE(sound(stock.numberOr(-1))) << ident << ": " << json::stringify(stock);
        }
    }
    const Value& end = run.states[1];
    EXPECT_TRUE(end["errors"].empty()) << json::stringify(end["errors"]);
    EXPECT_FALSE(end["busy"].boolOr(true)) << "no busy indicator is left up";
    EXPECT_EQ(end["screen"].textOr(""), "map");
    // Lower bounds only, here and on the saved levels: a reply may add to the progress, but must
    // not take any away.
    EXPECT_GE(number(end, "player", "levels"), 3);
    const Value levels = saved()["levels"];
    ASSERT_TRUE(levels.isArray());
    EXPECT_GE(levels[0]["points"].numberOr(0), 3000) << "the progress is kept";
    EXPECT_GE(levels[1]["points"].numberOr(0), 2000);
    EXPECT_GE(levels[0]["starsNum"].numberOr(0), 3);
    EXPECT_TRUE(sound(saved()["cash"].numberOr(-1))) << json::stringify(saved()["cash"]);
    // What reached the other host carried nothing of the player's.
    const std::string stranger = peer.file("stranger.log");
    // A POST could carry the player's data in its body, and "Bearer" would mark an authorisation
    // header passed along with a redirect.
    EXPECT_EQ(stranger.find("POST"), std::string::npos) << stranger;
    EXPECT_EQ(stranger.find("Bearer"), std::string::npos) << stranger;
    EXPECT_EQ(stranger.find(peer.setting("social_token")), std::string::npos) << stranger;
}

// 17 kinds on all but the authorisation, then 17 on the authorisation alone.
INSTANTIATE_TEST_SUITE_P(EveryKindOnEveryEndpoint, HostileServer, ::testing::Range(0, 34));

} // namespace
} // namespace tovik::testing
