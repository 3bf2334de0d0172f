/*
 * Plays the bank's and the offers' scripts in the driver, a separate process, and checks three
 * records of each run: the states the driver printed, the state file it left in storage, and the
 * requests that reached a peer living in the test. The fixture prepares two settings files that
 * differ only in the store line, and a test picks one when it calls drive. States are told apart
 * by their place in the output, so a script and its test must change together. Storage and peer
 * last for a whole test, so a second run carries on from the first.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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

// Counts occurrences that do not overlap, since the search resumes behind the last match: "aa" is
// found twice in "aaaa". The part must not be empty, or the search would stay at the same place
// forever.
int count(const std::string& text, const std::string& part) {
    int found = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++found;
    }
    return found;
}

/// The game against the local services, with the stand-in store or without a store, playing the bank's journeys.
class BankJourney : public ::testing::Test {
protected:
    // The peer must be made first, because its settings are read from its own folder. A fatal
    // failure while the seed is written makes GoogleTest skip the test's body.
    void SetUp() override {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        peer = std::make_unique<LocalPeer>(folder.path() / ("peer_" + name));
        const std::string served = read(peer->directory() / "settings");
        // The store line is appended to what the peer serves, which therefore has to end in a
        // newline. Both streams are temporaries, closed at the end of their statements, so the
        // files are complete before a driver reads them.
        std::ofstream(standIn) << served << "store=standin\n";
        std::ofstream(noStore) << served;
        // The bank is bought from on the map.
        writeSeedPastTheFirstLevel(storage);
    }

    /// Runs a script of this folder in the test's folder, so that its pictures land there.
    DriveRun drive(const std::string& script, const fs::path& settings, const std::string& size = "540x960") {
        // The command changes folder before the driver starts, so the paths given to it must be
        // absolute. This member hides the free function of the same name, which knows nothing of
        // the settings files.
        const fs::path source = journey(script);
        const fs::path out = folder.path() / (script + ".out");
        const fs::path err = folder.path() / (script + ".err");
        return runDriver("cd '" + folder.path().string() + "' && " + TOVIK_DRIVE + " --content '" + TOVIK_CONTENT_DIR +
                             "' --storage '" + storage.string() + "' --settings '" + settings.string() + "' --size " +
                             size + " < '" + source.string() + "'",
                         out, err);
    }
    // The fallback of -1 equals no balance expected here, so a state without cash fails the
    // comparison.
    [[nodiscard]] static double cash(const Value& state) { return state["player"]["cash"].numberOr(-1); }
    // Finds a window anywhere in the list, not just on top, which lets a test see an offer that
    // lies under the bank.
    [[nodiscard]] static bool shows(const Value& state, const std::string& key) {
        for (std::size_t i = 0; i < state["dialogs"].size(); ++i) {
            if (state["dialogs"][i].textOr("") == key) {
                return true;
            }
        }
        return false;
    }
    /// The player's state as the game last saved it; undefined when there is none.
    [[nodiscard]] Value savedState() const {
        const auto text = files::readText(storage / "data/state.json");
        const auto saved = text ? json::parse(*text) : std::nullopt;
        return saved && saved->isArray() && !saved->empty() ? (*saved)[0] : Value();
    }
    // Reads the file anew at each call, so it gives what the game wrote to disk, while cash gives
    // what a run printed.
    [[nodiscard]] double savedCash() const { return savedState()["cash"].numberOr(-1); }
    // The peer's log spans all runs of one test, so the number adds up over a restart.
    [[nodiscard]] int purchaseNotices() const { return count(peer->requests(), "/money/mobile/realpurchase"); }

    // Declared first because the paths below are built from it, and destroyed last, after the peer
    // whose directory lies inside it.
    TempFolder folder;
    fs::path storage = folder.path() / "storage";
    fs::path standIn = folder.path() / "standin.settings";
    fs::path noStore = folder.path() / "nostore.settings";
    std::unique_ptr<LocalPeer> peer;
};

TEST_F(BankJourney, APackBoughtTwiceIsCreditedOnceEachTimeAndStaysOwnedAcrossARestart) {
    const DriveRun run = drive("bank_twice.drive", standIn);
    ASSERT_EQ(run.exit, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 4u);
    const double before = cash(run.states[0]);
    EXPECT_EQ(before, 10);
    // The sheet asks; nothing is credited until the store says yes.
    EXPECT_EQ(cash(run.states[1]), before);
    // The fallback is the opposite of what is expected, here and in the checks below, so a missing
    // flag fails instead of passing.
    EXPECT_TRUE(run.states[1]["busy"].boolOr(false));
    // The largest pack's page gives 575 diamonds; the bank closes after a purchase.
    EXPECT_EQ(cash(run.states[2]), before + 575);
    EXPECT_FALSE(shows(run.states[2], "bankDialog"));
    EXPECT_FALSE(run.states[2]["busy"].boolOr(true));
    EXPECT_EQ(cash(run.states[3]), before + 2 * 575) << "the second purchase of the same pack";
    EXPECT_FALSE(run.states[3]["busy"].boolOr(true));
    EXPECT_TRUE(run.states[3]["errors"].empty());
    // With 10 at the start this is 10 + 1150 = 1160, read from disk once the driver has ended.
    EXPECT_EQ(savedCash(), before + 2 * 575);
    EXPECT_EQ(purchaseNotices(), 2);
    // The save tells which device it was made on.
    EXPECT_EQ(savedState()["playerType"], Value("Desktop"));
    EXPECT_FALSE(savedState()["os"].textOr("").empty());

    // What the store holds as bought outlives the run: buying it again consumes it first, and credits it once.
    const DriveRun again = drive("bank_again.drive", standIn);
    ASSERT_EQ(again.exit, 0) << again.errors;
    ASSERT_EQ(again.states.size(), 2u);
    // A new process has loaded the 1160 from storage; the purchase then makes it 1735.
    EXPECT_EQ(cash(again.states[0]), before + 2 * 575);
    EXPECT_EQ(cash(again.states[1]), before + 3 * 575);
    EXPECT_EQ(savedCash(), before + 3 * 575);
    EXPECT_EQ(purchaseNotices(), 3);
}

TEST_F(BankJourney, ACancelledPurchaseCreditsNothingAndLeavesNoBusyIndicator) {
    const DriveRun run = drive("bank_cancel.drive", standIn);
    ASSERT_EQ(run.exit, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 3u);
    EXPECT_TRUE(run.states[0]["busy"].boolOr(false)) << "the store's sheet is up";
    for (const Value& state : {run.states[1], run.states[2]}) {
        EXPECT_EQ(cash(state), 10);
        EXPECT_FALSE(state["busy"].boolOr(true));
        EXPECT_TRUE(shows(state, "bankDialog")) << "the bank stays open, its rows usable again";
    }
    // A cancelled purchase is not reported to the server either.
    EXPECT_EQ(purchaseNotices(), 0);
}

TEST_F(BankJourney, WithoutAStoreAPurchaseIsCancelledAtOnce) {
    const DriveRun run = drive("bank_no_store.drive", noStore);
    ASSERT_EQ(run.exit, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 1u);
    EXPECT_EQ(cash(run.states[0]), 10);
    EXPECT_FALSE(run.states[0]["busy"].boolOr(true));
    EXPECT_TRUE(shows(run.states[0], "bankDialog"));
    EXPECT_EQ(purchaseNotices(), 0);
    EXPECT_GE(count(peer->requests(), "/money/customizedetails/"), 5) << "the packs came from the game server";
}

TEST_F(BankJourney, TheBankOpenedByItsKeyIsDrawnWholeOnAPhoneAndATablet) {
    for (const char* size : {"540x960", "1024x768"}) {
        SCOPED_TRACE(size);
        const DriveRun run = drive("bank_looks.drive", standIn, size);
        ASSERT_EQ(run.exit, 0) << run.errors;
        ASSERT_EQ(run.states.size(), 1u);
        EXPECT_TRUE(shows(run.states[0], "bankDialog"));
        // A picture of one flat colour compresses to far less than this, so the size tells a drawn
        // window from an empty one. A missing file makes file_size throw, which fails the test.
        EXPECT_GT(fs::file_size(folder.path() / "bank.png"), 10000u);
        // The copy is made inside the loop because both sizes use the same picture name; the size
        // in the new name keeps them apart, as in bank_540x960.png. The target folder must exist
        // already.
        if (const char* out = std::getenv("TOVIK_SCREENSHOTS")) {
            fs::copy_file(folder.path() / "bank.png", fs::path(out) / (std::string("bank_") + size + ".png"),
                          fs::copy_options::overwrite_existing);
        }
    }
}

TEST_F(BankJourney, AnOfferShortOfDiamondsSellsAfterABankPurchaseAndEachOfferIsDrawn) {
    for (const char* size : {"540x960", "1024x768"}) {
        SCOPED_TRACE(size);
        // The first round ends with bought diamonds in storage, 566 at its fourth state. Without a
        // fresh seed the second round could pay the 19 at once and the bank would not open.
        fs::remove_all(storage);
        writeSeedPastTheFirstLevel(storage);
        const DriveRun run = drive("offers.drive", standIn, size);
        ASSERT_EQ(run.exit, 0) << run.errors;
        ASSERT_EQ(run.states.size(), 6u);
        EXPECT_EQ(run.states[0]["dialogs"].size(), 1u);
        // 19 diamonds for the toads and a life, with 10 held: the bank opens over the offer.
        EXPECT_TRUE(shows(run.states[1], "boosterProposeDialog"));
        EXPECT_TRUE(shows(run.states[1], "bankDialog"));
        EXPECT_EQ(cash(run.states[2]), 10 + 575);
        EXPECT_FALSE(shows(run.states[2], "bankDialog"));
        EXPECT_TRUE(shows(run.states[2], "boosterProposeDialog")) << "the offer waited under the bank";
        // 585 less the price of 19 leaves 566: the offer that waited is paid from the new balance.
        EXPECT_EQ(cash(run.states[3]), 10 + 575 - 19);
        EXPECT_TRUE(run.states[3]["dialogs"].empty());
        EXPECT_TRUE(run.states[3]["offerAnswer"]["bought"].boolOr(false));
        EXPECT_FALSE(run.states[4]["offerAnswer"]["bought"].boolOr(true));
        EXPECT_EQ(run.states[4]["offerAnswer"]["mode"].textOr(""), "free");
        // No sale pack in this game's catalogue: the sale closes by itself and leaves nothing busy.
        EXPECT_TRUE(run.states[5]["dialogs"].empty());
        EXPECT_FALSE(run.states[5]["busy"].boolOr(true));
        EXPECT_TRUE(run.states[5]["errors"].empty());
        // These names must match the pictures the script takes.
        for (const char* shot :
             {"propose_life", "propose_free", "propose_bubbles", "unlock_booster", "unlock_obstacle"}) {
            const fs::path file = folder.path() / (std::string(shot) + ".png");
            EXPECT_GT(fs::file_size(file), 10000u) << shot;
            if (const char* out = std::getenv("TOVIK_SCREENSHOTS")) {
                fs::copy_file(file, fs::path(out) / (std::string(shot) + "_" + size + ".png"),
                              fs::copy_options::overwrite_existing);
            }
        }
    }
}

} // namespace
} // namespace tovik::testing
