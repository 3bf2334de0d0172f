/*
 * Runs the game's driver as a separate process on a script and checks what it leaves behind: the
 * states it printed, its standard error and the files in storage. A test may first write a saved
 * state or a changed copy of the content, then calls drive, and reads the storage after the
 * process has ended. States are known by their position, which follows the script, so the exit
 * code and the number of states are asserted before one is indexed. A fixture's folder is new for
 * each test; runs that share a storage path inside a test stand for restarts of the same game.
 */
#include "JourneySupport.h"

#include <gtest/gtest.h>

namespace tovik::testing {
namespace {

// Storage is empty here, so the lives and cash come from the packaged seed.
TEST_F(Journey, ANewPlayerStartsFromTheStartScreenIntoTheFirstLevelAndItsFirstSavedState) {
    const DriveRun run = drive(journey("new_player.drive"), storage);
    ASSERT_EQ(run.exit, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 2u);
    EXPECT_TRUE(run.states[0]["field"].isNull());
    EXPECT_EQ(run.states[0]["player"]["lives"].numberOr(0), 5);
    EXPECT_EQ(run.states[1]["screen"].textOr(""), "scene");
    EXPECT_FALSE(run.states[1]["field"].isNull());
    EXPECT_EQ(run.states[1]["music"], Value("GameMusic_1")) << "the level's music, fetched on its first play";
    EXPECT_TRUE(run.states[1]["errors"].empty());
    const Value saved = savedState(storage);
    ASSERT_TRUE(saved.isObject()) << "the first saved state is a list of one object";
    EXPECT_EQ(saved["cash"].numberOr(0), 10);
    // This flag in the file is what makes a later start take a life if the level was not finished,
    // as the test of the killed game shows.
    EXPECT_TRUE(saved["hasOpenedLevel"].boolOr(false)) << "the level is open";
    // The two fallbacks differ, so a timer missing on both sides does not count as equal.
    EXPECT_DOUBLE_EQ(saved["lastLifeTimer"].numberOr(0), run.states[1]["player"]["lastLifeTimer"].numberOr(-1));
}

TEST_F(Journey, AFreshStartSavesTheSeedsBoostersInTheSeedsOrderAndNoOthers) {
    const auto seedText = files::readText(fs::path(TOVIK_CONTENT_DIR) / "data/state.json");
    const auto seed = seedText ? json::parse(*seedText) : std::nullopt;
    ASSERT_TRUE(seed && seed->isObject()) << "the packaged seed state";
    // A booster without an ident becomes "?", so it shows up in the comparison instead of being
    // passed over.
    const auto idents = [](const Value& boosters) {
        std::vector<std::string> found;
        for (std::size_t i = 0; i < boosters.size(); ++i) {
            found.push_back(boosters[i]["ident"].textOr("?"));
        }
        return found;
    };
    const std::vector<std::string> seeded = idents((*seed)["boosters"]);
    // A fixed number guards against two empty lists that would compare equal. It has to change
    // with the seed.
    ASSERT_EQ(seeded.size(), 12u);
    // Into the first level, whose frame shows the boosters' buttons.
    const DriveRun run = drive(journey("new_player.drive"), storage);
    ASSERT_EQ(run.exit, 0) << run.errors;
    const Value saved = savedState(storage);
    // Comparing the vectors checks length and order together, so an added, lost or moved booster
    // fails.
    EXPECT_EQ(idents(saved["boosters"]), seeded) << json::stringify(saved["boosters"]);
}

// The five states are, in order: before any key, after the swap, with a key held, while the game
// is away, and after its return.
TEST_F(Journey, TheKeyboardAndTheFieldHearTheKeysAndTheGamesAbsence) {
    const DriveRun run = drive(journey("keys_away.drive"), storage);
    ASSERT_EQ(run.exit, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 5u);
    const auto queue = [&](std::size_t i) { return run.states[i]["field"]["queue"]; };
    const auto keys = [&](std::size_t i) { return json::stringify(run.states[i]["keys"]); };
    // "none" stands for a state without a background, which keeps it apart from one reported as
    // cleared.
    const auto background = [&](std::size_t i) { return run.states[i]["field"]["background"].textOr("none"); };
    EXPECT_EQ(keys(0), "[]") << "the display root has its keyboard";
    EXPECT_EQ(background(0), "shown");
    // Both checks are fatal: the entries are indexed next, and two equal bubbles would make the
    // swap invisible.
    ASSERT_GE(queue(0).size(), 2u);
    ASSERT_NE(queue(0)[0], queue(0)[1]) << "two bubbles that a swap tells apart";
    EXPECT_EQ(queue(1)[0], queue(0)[1]) << "the space bar swapped the first two bubbles";
    EXPECT_EQ(queue(1)[1], queue(0)[0]);
    EXPECT_EQ(keys(2), "[71]") << "G is held";
    EXPECT_EQ(keys(3), "[]") << "away, no release would arrive: every key counts as up";
    EXPECT_EQ(background(3), "cleared") << "the picture goes while the game is away";
    EXPECT_EQ(keys(4), "[]");
    EXPECT_EQ(background(4), "shown") << "and comes back with it";
    EXPECT_TRUE(run.states[4]["errors"].empty());
}

// The first state is taken while the level is closing, when its field can still be read; the
// second on the map, once the result has been applied.
TEST_F(Journey, AWonLevelIsSavedWithItsStarsAndTheNextLevelOpens) {
    const DriveRun run = drive(journey("first_win.drive"), storage);
    ASSERT_EQ(run.exit, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 2u);
    EXPECT_EQ(run.states[0]["field"]["status"].textOr(""), "good");
    EXPECT_EQ(run.states[0]["screen"].textOr(""), "sceneClosing");
    EXPECT_EQ(run.states[1]["screen"].textOr(""), "map");
    EXPECT_TRUE(hasDialog(run.states[1], "endLevelDialog"));
    // In a printed state "levels" is a number, while in the saved file it is a list with one
    // object per level. The 2 means that the next level has opened.
    EXPECT_EQ(run.states[1]["player"]["levels"].numberOr(0), 2);
    const Value levels = savedState(storage)["levels"];
    ASSERT_TRUE(levels.isArray() && levels.size() >= 2);
    EXPECT_EQ(levels[0]["ident"].textOr(""), "1");
    EXPECT_GT(levels[0]["starsNum"].numberOr(0), 0);
    // The saved points must be those the field showed at its end. The fallbacks of 0 and -1 keep
    // two missing values from matching.
    EXPECT_EQ(levels[0]["points"].numberOr(0), run.states[0]["field"]["points"].numberOr(-1));
    EXPECT_EQ(savedState(storage)["lives"].numberOr(0), 5) << "a win costs no life";
}

// Quitting takes the lives from 5 to 4 and leaves level 1 on record with one attempt and no stars.
TEST_F(Journey, ALevelQuitThroughTheOptionsIsALossThatCostsALifeAndAnAttempt) {
    const DriveRun run = drive(journey("quit_level.drive"), storage);
    ASSERT_EQ(run.exit, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 2u);
    EXPECT_EQ(run.states[0]["field"]["status"].textOr(""), "bad_quit");
    EXPECT_EQ(run.states[1]["player"]["lives"].numberOr(0), 4);
    const Value saved = savedState(storage);
    EXPECT_EQ(saved["lives"].numberOr(0), 4);
    EXPECT_EQ(saved["levels"][0]["attempts"].numberOr(0), 1);
    // Since 0 is expected, the fallback is -1: a level saved without the entry fails.
    EXPECT_EQ(saved["levels"][0]["starsNum"].numberOr(-1), 0);
}

TEST_F(Journey, TheOffersOfOneShotMakeOneLossAndThoseLeftNeverShow) {
    // Only the copy's level 1 is replaced, so the script still opens the first level but meets a
    // field made for this case.
    const fs::path content = contentWith(folder.path(), {{1, "last_shot_counters.lvl"}});
    const DriveRun run = drive(journey("loss_once.drive"), storage, {}, content);
    ASSERT_EQ(run.exit, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 4u);
    // The whole list is compared as text, so a further window or another order fails as well,
    // which a search for one key would miss.
    const auto dialogs = [&](std::size_t i) { return json::stringify(run.states[i]["dialogs"]); };
    EXPECT_EQ(run.states[1]["field"]["shots"].numberOr(-1), 0);
    EXPECT_EQ(dialogs(1), R"(["buyMoreTurnsDialog"])");
    EXPECT_EQ(dialogs(2), "[]") << "the revives of the counters are dropped with the loss";
    EXPECT_EQ(run.states[2]["screen"].textOr(""), "sceneClosing");
    EXPECT_TRUE(run.states[2]["music"].isNull()) << "the loss's banner stops the music";
    EXPECT_EQ(dialogs(3), R"(["tutorialDialog"])") << "the level starts again after its one loss";
    // Nine is the level's full number of shots, so the field is a new one and not the lost one
    // carried on.
    EXPECT_EQ(run.states[3]["field"]["shots"].numberOr(-1), 9);
    const Value saved = savedState(storage);
    // Several offers were due at the same shot, yet the lives drop by one, 5 to 4, and the level
    // counts a single attempt.
    EXPECT_EQ(saved["lives"].numberOr(0), 4);
    EXPECT_EQ(saved["cash"].numberOr(0), 10) << "nothing was paid for the lost level";
    EXPECT_EQ(saved["levels"][0]["attempts"].numberOr(0), 1);
}

// The level's shots run out twice. The first offer takes all 10 diamonds for five shots; when
// those are gone the second meets a balance of 0, and the refusal ends the level with one life and
// one attempt spent.
TEST_F(Journey, ShotsBoughtWhenTheyRunOutThenASecondOfferDeclinedIsALossAndTheLevelStartsAgain) {
    const fs::path content = contentWith(folder.path(), {{1, "no_way_up.lvl"}});
    const DriveRun run = drive(journey("bought_shots.drive"), storage, {}, content);
    ASSERT_EQ(run.exit, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 4u);
    const auto dialogs = [&](std::size_t i) { return json::stringify(run.states[i]["dialogs"]); };
    const auto shots = [&](std::size_t i) { return run.states[i]["field"]["shots"].numberOr(-1); };
    const auto cash = [&](std::size_t i) { return run.states[i]["player"]["cash"].numberOr(-1); };
    EXPECT_EQ(dialogs(0), R"(["buyMoreTurnsDialog"])");
    EXPECT_EQ(shots(0), 0);
    EXPECT_EQ(cash(0), 10);
    EXPECT_EQ(dialogs(1), "[]");
    EXPECT_EQ(shots(1), 5) << "five shots bought";
    EXPECT_EQ(cash(1), 0) << "for the first offer's 10 diamonds";
    EXPECT_EQ(dialogs(2), R"(["buyMoreTurnsDialog"])") << "the second offer, which the player cannot pay";
    EXPECT_EQ(shots(2), 0);
    EXPECT_EQ(dialogs(3), R"(["tutorialDialog"])");
    EXPECT_EQ(shots(3), 9) << "the level starts again in full";
    EXPECT_EQ(run.states[3]["player"]["lives"].numberOr(0), 4);
    const Value saved = savedState(storage);
    EXPECT_EQ(saved["lives"].numberOr(0), 4);
    // A balance of 0 is the right answer here, so a missing one must read as something else.
    EXPECT_EQ(saved["cash"].numberOr(-1), 0);
    EXPECT_EQ(saved["levels"][0]["attempts"].numberOr(0), 1);
    EXPECT_EQ(saved["levels"][0]["starsNum"].numberOr(-1), 0);
}

TEST_F(Journey, BothRevivesArePaidAndPlayGoesOn) {
    // The state is written before the game starts and needs more diamonds than the seed's 10,
    // since two revives at 9 cost 18. Level 1 is the single open level.
    writeState(storage,
               Value::object({{"lives", 5}, {"cash", 100}, {"levels", json::parse(R"([{"ident": "1"}])").value()}}));
    const fs::path content = contentWith(folder.path(), {{1, "two_revives.lvl"}});
    const DriveRun run = drive(journey("revives.drive"), storage, {}, content);
    ASSERT_EQ(run.exit, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 4u);
    const auto cash = [&](std::size_t i) { return run.states[i]["player"]["cash"].numberOr(-1); };
    EXPECT_EQ(json::stringify(run.states[0]["dialogs"]), R"(["reviveDialog"])") << "the shot beside the flower";
    EXPECT_EQ(cash(0), 100);
    EXPECT_EQ(cash(1), 91) << "the first revive's 9 diamonds";
    EXPECT_EQ(json::stringify(run.states[2]["dialogs"]), R"(["reviveDialog"])") << "the count run out";
    EXPECT_EQ(cash(3), 82) << "the second kind's first price is 9 too";
    // Refers into run.states, so run must outlive it.
    const Value& field = run.states[3]["field"];
    EXPECT_TRUE(field["status"].isNull()) << "play goes on";
    // Both dangers are still in the first row, at columns 0 and 10: the revives let play continue
    // without clearing them away.
    EXPECT_EQ(field["rows"][0][0].textOr(""), "game_over");
    EXPECT_EQ(field["rows"][0][10].textOr(""), "flower");
    EXPECT_EQ(savedState(storage)["cash"].numberOr(-1), 82);
}

TEST_F(Journey, ABoosterWithNoneInStockIsBoughtThenUsedAtOnce) {
    Value levels = Value::array();
    // Levels 1 to 8 are given as won and level 9 is added without stars, which makes it the newest
    // open level.
    for (int level = 1; level <= 8; ++level) {
        levels.push(Value::object({{"ident", std::to_string(level)}, {"starsNum", 2}, {"points", 20000}}));
    }
    levels.push(Value::object({{"ident", "9"}}));
    writeState(storage, Value::object({{"lives", 5}, {"cash", 100}, {"levels", levels}}));
    const DriveRun run = drive(journey("booster_bought.drive"), storage);
    ASSERT_EQ(run.exit, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 3u);
    const auto cash = [&](std::size_t i) { return run.states[i]["player"]["cash"].numberOr(-1); };
    const auto queue = [&](std::size_t i) { return json::stringify(run.states[i]["field"]["queue"]); };
    EXPECT_EQ(cash(0), 100) << "nothing is taken by the offer";
    // Three at 5 diamonds cost 15, and 100 - 15 = 85. The balance moves between the first two
    // states, when the offer is accepted.
    EXPECT_EQ(cash(1), 85) << "a pack of three at 5 diamonds each";
    EXPECT_EQ(run.states[1]["field"]["queue"][0].textOr(""), "penguin") << queue(1);
    // What stood second in the queue before the shot must stand first after it. Different
    // fallbacks keep two empty queues from matching.
    EXPECT_EQ(run.states[2]["field"]["queue"][0].textOr(""), run.states[1]["field"]["queue"][1].textOr("?"))
        << "the penguin was fired and the next bubble moved up";
    EXPECT_GT(run.states[2]["field"]["points"].numberOr(0), 0) << "the penguin popped its way up";
    EXPECT_TRUE(run.states[2]["field"]["status"].isNull()) << "play goes on";
    const Value saved = savedState(storage);
    EXPECT_EQ(saved["cash"].numberOr(-1), 85);
    // Without this flag the loop would pass when the saved list has no booster "11" at all.
    bool found = false;
    for (const Value& booster : saved["boosters"].items()) {
        if (booster["ident"].textOr("") == "11") {
            found = true;
            EXPECT_EQ(booster["num"].numberOr(-1), 2) << "three bought, one used";
        }
    }
    EXPECT_TRUE(found);
}

// Three starts share one storage. The first stops inside a level and leaves the flag set, the
// second finds it, takes a life and clears it, and the third finds nothing to take: 5, 4, 4 lives.
TEST_F(Journey, AGameKilledInMidLevelCostsOneLifeAtTheNextStart) {
    const DriveRun killed = drive(journey("killed_in_level.drive"), storage);
    ASSERT_EQ(killed.exit, 0) << killed.errors;
    ASSERT_EQ(killed.states.size(), 1u);
    EXPECT_EQ(killed.states[0]["player"]["lives"].numberOr(0), 5);
    // The life is still there at this point. The flag in the file is all that tells the next start
    // about the unfinished level.
    EXPECT_TRUE(savedState(storage)["hasOpenedLevel"].boolOr(false));
    const fs::path script = folder.path() / "start.drive";
    // The script only waits for the start screen and prints a state, so a life lost in these runs
    // was taken by the start itself.
    ASSERT_TRUE(files::writeAtomically(script, bytesOf("wait startBtn\nstate\n")));
    const DriveRun next = drive(script.string(), storage);
    ASSERT_EQ(next.exit, 0) << next.errors;
    ASSERT_EQ(next.states.size(), 1u);
    EXPECT_EQ(next.states[0]["player"]["lives"].numberOr(0), 4);
    const Value saved = savedState(storage);
    EXPECT_EQ(saved["lives"].numberOr(0), 4);
    EXPECT_FALSE(saved["hasOpenedLevel"].boolOr(true)) << "the life is taken once";
    const DriveRun again = drive(script.string(), storage);
    ASSERT_EQ(again.states.size(), 1u);
    EXPECT_EQ(again.states[0]["player"]["lives"].numberOr(0), 4);
}

TEST_F(Journey, ADamagedStateFileIsSetAsideAndTheGameStartsFromTheSeed) {
    fs::create_directories(storage / "data");
    // The text breaks off inside a key, as a file cut short would. Its 99 diamonds differ from the
    // seed's 10, so the balance shows which of the two was loaded.
    ASSERT_TRUE(files::writeAtomically(storage / "data/state.json", bytesOf(R"([{"cash": 99, "liv)")));
    const DriveRun run = drive(journey("damaged_state.drive"), storage);
    ASSERT_EQ(run.exit, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 2u);
    EXPECT_EQ(run.states[0]["player"]["cash"].numberOr(0), 10);
    EXPECT_NE(run.errors.find("cannot be read"), std::string::npos) << run.errors;
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(storage / "data")) {
        // Only the beginning of the name is compared; what follows the hyphen is left open.
        if (entry.path().filename().string().starts_with("state.damaged-")) {
            ++aside;
            // The damaged file must be kept byte for byte under its new name.
            EXPECT_EQ(read(entry.path()), R"([{"cash": 99, "liv)");
        }
    }
    EXPECT_EQ(aside, 1);
    EXPECT_TRUE(savedState(storage).isObject()) << "a good state is written in its place";
}

TEST_F(Journey, AStateNestedTooDeepIsSetAsideAndTheGameStartsFromThePreviousOneTwiceInARow) {
    fs::create_directories(storage / "data");
    // The brackets are balanced, so the text is well-formed JSON of about 500,000 characters and
    // only its depth can be the reason to refuse it. A parser that recursed without a limit could
    // exhaust the stack here.
    const std::string deep = "[{\"cash\": 99, \"x\": " + std::string(250000, '[') + std::string(250000, ']') + "}]";
    ASSERT_TRUE(files::writeAtomically(storage / "data/state.json", bytesOf(deep)));
    auto previous = json::parse(read(fs::path(TOVIK_CONTENT_DIR) / "data/state.json"));
    ASSERT_TRUE(previous && previous->isObject());
    (*previous)["cash"] = 77;
    // The game's file holds a list of players, while the packaged seed is a bare object, so the
    // seed has to be wrapped. Its 77 diamonds tell this file from the seed (10) and from the
    // damaged state (99).
    Value list = Value::array();
    list.push(*previous);
    ASSERT_TRUE(files::writeAtomically(storage / "data/state.previous.json", bytesOf(json::stringify(list))));
    // The first start falls back to the previous state and writes a good one; the second must load
    // that. If the refused file had been moved into the previous state's place, the fallback would
    // be lost, which the check of the kept file would show.
    for (int start = 0; start < 2; ++start) {
        const DriveRun run = drive(journey("damaged_state.drive"), storage);
        ASSERT_EQ(run.exit, 0) << "start " << start << ": " << run.errors;
        ASSERT_EQ(run.states.size(), 2u);
        EXPECT_EQ(run.states[0]["player"]["cash"].numberOr(0), 77) << "start " << start;
        EXPECT_EQ(savedState(storage)["cash"].numberOr(0), 77);
        // A file that does not parse becomes an undefined value, whose cash then reads as 0 and
        // fails against 77.
        const Value kept = json::parse(read(storage / "data/state.previous.json")).value_or(Value());
        EXPECT_EQ(kept[0]["cash"].numberOr(0), 77) << "only a state read whole becomes the previous one";
    }
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(storage / "data")) {
        if (entry.path().filename().string().starts_with("state.damaged-")) {
            ++aside;
            EXPECT_EQ(read(entry.path()), deep);
        }
    }
    // One after two starts: the second had nothing left to set aside.
    EXPECT_EQ(aside, 1);
}

TEST_F(Journey, UnderAFileSizeLimitASaveFailsAsOnAFullDiskAndTheOldStateStays) {
    const auto seed = json::parse(read(fs::path(TOVIK_CONTENT_DIR) / "data/state.json"));
    ASSERT_TRUE(seed && seed->isObject());
    // A good state is put in place first, so that the file can be compared with itself after the
    // failed saves.
    writeState(storage, *seed);
    const std::string before = read(storage / "data/state.json");
    // A limit of one block (512 bytes) for every file the game writes: each save is larger. Both outputs go through a
    // pipe, which no such limit touches.
    const fs::path out = folder.path() / "limited.out";
    // The limit holds inside the parentheses only. The redirections that runDriver appends belong
    // to cat, outside them, so the collected output may grow past one block.
    const DriveRun run = runDriver("( ulimit -f 1; " + std::string(TOVIK_DRIVE) + " --content '" + TOVIK_CONTENT_DIR +
                                       "' --storage '" + storage.string() + "' < '" +
                                       journey("damaged_state.drive").string() + "'; echo \"exit $?\" ) 2>&1 | cat",
                                   out, folder.path() / "limited.err");
    const std::string said = read(out);
    // The exit code in run is that of cat, the last command of the pipe. The driver's own code is
    // therefore echoed into the text and looked for there.
    EXPECT_NE(said.find("exit 0"), std::string::npos) << "no SIGXFSZ (exit 153):\n" << said;
    // Messages and the echoed code share this output with the states; runDriver drops the lines
    // that are not JSON, which leaves the two states.
    EXPECT_EQ(run.states.size(), 2u) << said;
    EXPECT_NE(said.find("File too large"), std::string::npos) << "the failed save is reported:\n" << said;
    EXPECT_EQ(read(storage / "data/state.json"), before);
}

TEST_F(Journey, LivesComeBackAsTimePassesAndWhileSuspendedAndAClockSetBackTakesNone) {
    fs::create_directories(storage / "data");
    // The timer is set 45 minutes back in milliseconds, 45 * 60000 = 2,700,000 before the clock's
    // start. By the first state that has brought one life and not two.
    const Value state = Value::object({{"lives", 0},
                                       {"cash", 10},
                                       {"lastLifeTimer", static_cast<double>(kStart - 45 * 60000)},
                                       {"levels", json::parse(R"([{"ident": "1"}, {"ident": "2"}])").value()}});
    Value list = Value::array();
    list.push(state);
    ASSERT_TRUE(files::writeAtomically(storage / "data/state.json", bytesOf(json::stringify(list))));
    // The game's clock starts at the same fixed time the timer was reckoned from, so the result
    // does not depend on the day the test runs.
    const DriveRun run = drive(journey("lives.drive"), storage, "--time " + std::to_string(kStart));
    ASSERT_EQ(run.exit, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 6u);
    const auto lives = [&](std::size_t i) { return run.states[i]["player"]["lives"].numberOr(-1); };
    EXPECT_EQ(lives(0), 1) << "one life came due before the start";
    EXPECT_EQ(lives(1), 2);
    EXPECT_EQ(lives(2), 2) << "a clock set back takes nothing";
    EXPECT_EQ(lives(3), 3);
    EXPECT_EQ(run.states[4]["volume"], Value(0)) << "the game is silent while the player is away";
    // From 3 to 5 across the time away: lives that come due meanwhile are added on the return.
    EXPECT_EQ(lives(5), 5);
    EXPECT_EQ(run.states[5]["volume"], Value(1));
    EXPECT_EQ(savedState(storage)["lives"].numberOr(-1), 5);
}

TEST_F(Journey, AMissingOrDamagedContentFileEndsTheStartWithItsNameOnStandardError) {
    // One way to spoil the content: the file is removed, and if a replacement is given, that text
    // is written in its place.
    struct Case {
        const char* name;
        const char* file;
        const char* replacement; // none: the file is missing
    };
    const Case cases[] = {
        {"root file missing", "root.json", nullptr},
        {"root file damaged", "root.json", "{\"server_url\": "},
        {"root file lacking a key", "root.json", R"({"server_url": "", "game_config": "data/main_config.json"})"},
        {"layout data missing", "data/gui.json.gz", nullptr},
        {"locale missing", "data/locale/locale_en_US.json", nullptr},
        {"locale damaged", "data/locale/locale_en_US.json", "{\"general\": "},
        {"configuration damaged", "data/main_config.json", "[1, 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path content = folder.path() / "content";
        // The content is copied afresh for each case. Otherwise the damage of an earlier one would
        // remain, and a broken root file would end the start before the later files were read.
        fs::remove_all(content);
        fs::copy(TOVIK_CONTENT_DIR, content, fs::copy_options::recursive);
        fs::remove(content / c.file);
        if (c.replacement != nullptr) {
            ASSERT_TRUE(files::writeAtomically(content / c.file, bytesOf(c.replacement)));
        }
        // Nothing saved by an earlier case may influence how this one starts.
        fs::remove_all(storage);
        const fs::path script = folder.path() / "wait.drive";
        ASSERT_TRUE(files::writeAtomically(script, bytesOf("wait startBtn\n")));
        const DriveRun run = drive(script.string(), storage, {}, content);
        // These checks are not fatal, so one failing case does not hide the results of the rest.
        EXPECT_NE(run.exit, 0);
        // Only the last part of the path is looked for: "data/gui.json.gz" has to appear as
        // "gui.json.gz".
        EXPECT_NE(run.errors.find(fs::path(c.file).filename().string()), std::string::npos) << run.errors;
        // That phrase would mean that the script's wait ran out. The start has to end by its own
        // error instead.
        EXPECT_EQ(run.errors.find("after 7200 frames"), std::string::npos) << "it must not hang: " << run.errors;
    }
}

TEST_F(Journey, TheMapLeadsIntoTheFirstLevelAndTheLevelsEndComesBackToTheMap) {
    // With a new player's state, play would go straight into the level and the first state would
    // not be the map.
    writeSeedPastTheFirstLevel(storage);
    const DriveRun run = drive(journey("map_round.drive"), storage);
    ASSERT_EQ(run.exit, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 5u);
    EXPECT_EQ(run.states[0]["screen"].textOr(""), "map");
    EXPECT_EQ(run.states[0]["music"], Value("MainSound")) << "the map's music, fetched on its first play";
    EXPECT_TRUE(run.states[0]["dialogs"].empty());
    EXPECT_TRUE(hasDialog(run.states[1], "startLevelDialog"));
    EXPECT_EQ(run.states[1]["player"]["lives"].numberOr(0), 5) << "opening the level spends no life";
    // The map's first frame, at the start and after the level, shows its land whole.
    for (const std::size_t first : {0u, 2u}) {
        EXPECT_EQ(run.states[first]["map"]["bareTiles"], Value(0)) << json::stringify(run.states[first]["map"]);
    }
    EXPECT_EQ(run.states[3]["screen"].textOr(""), "map");
    EXPECT_TRUE(hasDialog(run.states[3], "endLevelDialog"));
    // The level's field must be gone by the time its result is shown over the map.
    EXPECT_TRUE(run.states[3]["field"].isNull());
    EXPECT_FALSE(hasDialog(run.states[4], "endLevelDialog"));
    EXPECT_EQ(run.states[4]["screen"].textOr(""), "map");
    for (const Value& state : run.states) {
        EXPECT_TRUE(state["errors"].empty());
    }
}

TEST_F(Journey, TheWheelADragWithItsGlideAndAnotherWindowMoveTheMapUnderThePointer) {
    writeSeedPastTheFirstLevel(storage);
    const DriveRun run = drive(journey("map_moves.drive"), storage);
    ASSERT_EQ(run.exit, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 5u);
    const auto y = [&](std::size_t i) { return run.states[i]["map"]["y"].numberOr(0); };
    // The width of 540 pixels shows 2880 units, which gives 0.1875 pixels per unit.
    EXPECT_NEAR(run.states[0]["map"]["scale"].numberOr(0), 540.0 / 2880, 0.005) << "window pixels per map unit";
    // Smaller y lies further up the map. The step is a whole number of units, so it is compared
    // exactly.
    EXPECT_EQ(y(1), y(0) - 600) << "a notch away from the user scrolls 600 units up the map";
    EXPECT_TRUE(run.states[2]["map"]["gliding"].boolOr(false)) << "a quick release glides on";
    // 400 window pixels at 540 pixels to the map's 2880 units are 2133 units, less the step that starts the drag;
    // the last step of 33 pixels glides the longest glide, 1200 units.
    EXPECT_NEAR(y(3), y(1) - 2133 - 1200, 200);
    EXPECT_FALSE(run.states[3]["map"]["gliding"].boolOr(true));
    EXPECT_EQ(y(4), y(3)) << "a wider window keeps the place on the map";
    // The height on the map shrinks, which proves that the window did change and that the equal y
    // above means something.
    EXPECT_LT(run.states[4]["map"]["height"].numberOr(0), run.states[3]["map"]["height"].numberOr(0));
}

TEST_F(Journey, ALevelFileThatCannotBeReadLeavesTheStartWindowOpenWithItsPlayButtonAnswering) {
    const fs::path content = folder.path() / "content";
    fs::copy(TOVIK_CONTENT_DIR, content, fs::copy_options::recursive);
    // An opening tag cut short: the file exists but is not well-formed XML, so the failure comes
    // from reading it and not from its absence.
    ASSERT_TRUE(files::writeAtomically(content / "data/levels/001.xml", bytesOf("<level")));
    // A player past the first level, whose Play leads to the map (a new player's leads into the level, and from its
    // failure back to the map with a message).
    writeSeedPastTheFirstLevel(storage);
    const DriveRun run = drive(journey("broken_level.drive"), storage, {}, content);
    ASSERT_EQ(run.exit, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 3u);
    // Errors add up within a run: the first state holds one, the second two. The newest is thus at
    // index i, and the size is asserted before it is read.
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(hasDialog(run.states[i], "startLevelDialog"));
        EXPECT_EQ(run.states[i]["screen"].textOr(""), "map");
        EXPECT_EQ(run.states[i]["player"]["lives"].numberOr(0), 5) << "no life is spent";
        // Each failed load is told as an uncaught error.
        ASSERT_EQ(run.states[i]["errors"].size(), i + 1) << json::stringify(run.states[i]["errors"]);
        EXPECT_NE(run.states[i]["errors"][i].textOr("").find("Level info file does not loaded correctly!"),
                  std::string::npos);
    }
    EXPECT_EQ(run.states[1]["actions"].size(), 3u) << "the second press was taken: the button works again";
    // The same failure must also reach standard error, there with the level's number.
    EXPECT_NE(run.errors.find("Level info file does not loaded correctly! Level 1 "), std::string::npos) << run.errors;
    // The window can still be closed after the two failures.
    EXPECT_TRUE(run.states[2]["dialogs"].empty());
}

TEST_F(Journey, WithoutALifeALevelOffersLivesAndARefillLeadsOnToTheLevel) {
    fs::create_directories(storage / "data");
    // The timer is only one minute old, so no life comes due and the player really starts with
    // none. The 20 diamonds cover the refill of 11 and leave 9.
    const Value state =
        Value::object({{"lives", 0},
                       {"cash", 20},
                       {"lastLifeTimer", static_cast<double>(kStart - 60000)},
                       {"levels", json::parse(R"([{"ident": "1", "starsNum": 2}, {"ident": "2"}])").value()}});
    Value list = Value::array();
    list.push(state);
    ASSERT_TRUE(files::writeAtomically(storage / "data/state.json", bytesOf(json::stringify(list))));
    const DriveRun run = drive(journey("no_lives.drive"), storage, "--time " + std::to_string(kStart));
    ASSERT_EQ(run.exit, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 2u);
    // Without a life the level's start window must stay away; it appears in the second state,
    // after the refill to 5.
    EXPECT_FALSE(hasDialog(run.states[0], "startLevelDialog"));
    EXPECT_EQ(run.states[1]["player"]["lives"].numberOr(0), 5);
    EXPECT_EQ(run.states[1]["player"]["cash"].numberOr(0), 9) << "a refill costs 11 diamonds";
    EXPECT_FALSE(hasDialog(run.states[1], "getMoreLivesDialog"));
    EXPECT_TRUE(hasDialog(run.states[1], "startLevelDialog"));
}

TEST_F(Journey, TheFirstLevelPlaysWithTheOnlineSideBoundWhetherTheStoreIsTheStandInOrNone) {
    // Without settings the store and the social network are unsupported and nothing is queued to be sent.
    const DriveRun offline = drive(journey("first_win.drive"), storage);
    ASSERT_EQ(offline.exit, 0) << offline.errors;
    ASSERT_EQ(offline.states.size(), 2u);
    EXPECT_EQ(offline.states[1]["player"]["levels"].numberOr(0), 2);
    // The queue's file must not even be created when there is nobody to send to.
    EXPECT_FALSE(fs::exists(storage / "stat_queue.db"));

    const fs::path settings = folder.path() / "deployment.settings";
    std::ofstream(settings) << "store=standin\n";
    // A storage of its own makes the second run a new player's too; in the first one's, level 1
    // would be won already. The driver's output files are named after the storage folder, so they
    // stay apart as well.
    const fs::path standInStorage = folder.path() / "standin";
    const DriveRun standIn =
        drive(journey("first_win.drive"), standInStorage, "--settings '" + settings.string() + "'");
    ASSERT_EQ(standIn.exit, 0) << standIn.errors;
    ASSERT_EQ(standIn.states.size(), 2u);
    EXPECT_EQ(standIn.states[1]["player"]["levels"].numberOr(0), 2);
}

} // namespace
} // namespace tovik::testing
