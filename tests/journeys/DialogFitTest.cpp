#include "JourneySupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace tovik::testing {
namespace {

/// The windows that open on the map without a level or the online side.
const std::vector<std::string> kDialogs{"friendsSelectDialog", "boosterBuyDialog",       "dailyDialog",
                                        "getMoreLivesDialog",  "messageDialog",          "buyMoreTurnsDialog",
                                        "reviveDialog",        "fbSyncMotivationDialog", "fbConnectLoadginDialog",
                                        "inviteFriendsDialog", "infoIconDialog",         "unlockDialog"};

// Every window lies whole in the window of the game and stays in its middle, from a tall phone held upright to a wide
// one on its side: the layouts fit themselves to the screen, and their parent centres them at their fitted size.
TEST_F(Journey, EveryDialogFitsTheWindowAndStaysCentredInEveryShape) {
    writeSeedPastTheFirstLevel(storage);
    std::string script = "wait startBtn\ntap startBtn\nwait screen map\nframes 30\n";
    for (const std::string& key : kDialogs) {
        script += "dialog " + key + "\nframes 10\nbounds " + key + "\nclose " + key + "\nframes 10\n";
    }
    script += "level 2\nwait level:play\nframes 30\nbounds startLevelDialog\n";
    const fs::path file = folder.path() / "fit.drive";
    std::ofstream(file) << script;
    for (const auto& [width, height] :
         {std::pair{432, 960}, std::pair{540, 960}, std::pair{768, 1024}, std::pair{1024, 768}, std::pair{960, 540}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(size);
        fs::remove_all(storage);
        writeSeedPastTheFirstLevel(storage);
        const DriveRun run = drive(file.string(), storage, "--size " + size);
        ASSERT_EQ(run.exit, 0) << run.errors;
        ASSERT_EQ(run.states.size(), kDialogs.size() + 1);
        for (std::size_t i = 0; i < run.states.size(); ++i) {
            SCOPED_TRACE(i < kDialogs.size() ? kDialogs[i] : "startLevelDialog");
            const Value& box = run.states[i];
            const double x = box["x"].numberOr(-1), y = box["y"].numberOr(-1);
            const double w = box["width"].numberOr(0), h = box["height"].numberOr(0);
            EXPECT_GT(w, width / 3) << "the window is drawn at a size to read";
            EXPECT_GE(x, 0);
            EXPECT_GE(y, 0);
            EXPECT_LE(x + w, width);
            EXPECT_LE(y + h, height);
            EXPECT_NEAR(x + w / 2, width / 2.0, 3) << "centred across";
            EXPECT_NEAR(y + h / 2, height / 2.0, 0.08 * height) << "about the middle, give or take its overhangs";
            // On the tighter axis the window fills its share of the screen.
            EXPECT_GT(std::max(w / width, h / height), 0.85);
        }
    }
}

} // namespace
} // namespace tovik::testing
