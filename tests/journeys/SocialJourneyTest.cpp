#include <fstream>
#include <string>

#include "JourneySupport.h"
#include "online/support/LocalPeer.h"

namespace tovik::testing {
namespace {

/// The journeys against the local services, with the stand-in social network on; each test has its own peer data.
class SocialJourney : public Journey {
protected:
    void SetUp() override {
        peer = std::make_unique<LocalPeer>(folder.path() / "peer");
        std::ofstream(folder.path() / "deployment.settings") << read(peer->directory() / "settings");
    }
    [[nodiscard]] std::string settings() const {
        return "--settings '" + (folder.path() / "deployment.settings").string() + "'";
    }
    std::unique_ptr<LocalPeer> peer;
};

Value levels(std::initializer_list<std::pair<int, int>> rows) {
    Value list = Value::array();
    for (const auto& [ident, points] : rows) {
        list.push(Value::object({{"ident", std::to_string(ident)}, {"points", points}, {"starsNum", 1}}));
    }
    return list;
}

std::string names(const Value& ranking) {
    std::string shown;
    for (std::size_t i = 0; i < ranking.size(); ++i) {
        shown += (shown.empty() ? "" : " ") + ranking[i]["place"].textOr("") + ":" + ranking[i]["name"].textOr("") +
                 ":" + ranking[i]["points"].textOr("");
    }
    return shown;
}

TEST_F(SocialJourney, ConnectingSendsTheProgressAndASecondInstallGetsItBackWithTheFriendsRanking) {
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
    const double opened = first.states[0]["player"]["levels"].numberOr(-1);
    EXPECT_EQ(opened, 5) << "four passed, the fifth open";
    EXPECT_EQ(again.states[0]["player"]["levels"].numberOr(0), opened) << "the levels came back";
    EXPECT_EQ(names(again.states[1]["ranking"]), "1:Lena:6100 2:Mira:5200 3:Sam:3000");
    const Value saved = savedState(second);
    ASSERT_TRUE(saved["levels"].isArray());
    ASSERT_GE(saved["levels"].size(), 3u);
    EXPECT_EQ(saved["levels"][2]["points"].numberOr(0), 1500) << json::stringify(saved["levels"]);
}

TEST_F(SocialJourney, ADeviceConnectedBeforeSkipsTheStartScreenAndReachesTheMapWhateverTheQuietRunGives) {
    writeState(storage, Value::object({{"lives", 5}, {"levels", levels({{1, 3000}, {2, 0}})}}));
    const DriveRun first = drive(journey("social_connect.drive"), storage, settings());
    ASSERT_EQ(first.exit, 0) << first.errors;
    for (const char* answer : {"standInAccept", "standInCancel"}) {
        SCOPED_TRACE(answer);
        const fs::path script = folder.path() / "again.drive";
        ASSERT_TRUE(files::writeAtomically(script, bytesOf(std::string("frames 5\nwait standInAccept\nstate\ntap ") +
                                                           answer + "\nwait screen map\nframes 70\nstate\n")));
        const DriveRun again = drive(script.string(), storage, settings());
        ASSERT_EQ(again.exit, 0) << again.errors;
        ASSERT_EQ(again.states.size(), 2u);
        EXPECT_FALSE(hasDialog(again.states[0], "startScreen")) << json::stringify(again.states[0]["dialogs"]);
        EXPECT_EQ(json::stringify(again.states[1]["dialogs"]), "[]") << "a quiet run tells nothing of its outcome";
    }
}

TEST_F(SocialJourney, AGiftToTheSampleFriendsReachesTheGameServer) {
    writeState(storage, Value::object({{"lives", 5}, {"levels", levels({{1, 3000}, {2, 0}})}, {"windowsConfig", 0}}));
    const DriveRun run = drive(journey("social_gift.drive"), storage, settings());
    ASSERT_EQ(run.exit, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 2u);
    EXPECT_EQ(json::stringify(run.states[0]["dialogs"]), R"(["sendGiftDialog"])");
    EXPECT_EQ(json::stringify(run.states[1]["dialogs"]), "[]") << "sent and closed";
    EXPECT_NE(peer->requests().find("POST /player/sendGift/"), std::string::npos) << peer->requests();
    // The toads were offered: that offer is spent, the lives are still to come.
    EXPECT_EQ(savedState(storage)["windowsConfig"].numberOr(-1), 1);
}

TEST_F(SocialJourney, ARequestForLivesFromTheLivesWindowReachesTheGameServer) {
    writeSeedPastTheFirstLevel(storage);
    const DriveRun ask = drive(journey("social_ask.drive"), storage, settings());
    ASSERT_EQ(ask.exit, 0) << ask.errors;
    ASSERT_EQ(ask.states.size(), 1u);
    EXPECT_EQ(json::stringify(ask.states[0]["dialogs"]), "[]") << "the picker and the lives window closed";
    EXPECT_NE(peer->requests().find("POST /player/sendRequest/"), std::string::npos) << peer->requests();
}

} // namespace
} // namespace tovik::testing
