#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/io/Files.h"
#include "platform/io/TempFolder.h"

namespace tovik::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kStart = 1'735'689'600'000;

struct DriveRun {
    int exit = -1;
    std::vector<Value> states;
    std::string errors;
};

std::string read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

fs::path journey(const std::string& name) {
    return fs::path(__FILE__).parent_path() / name;
}

/// Runs the driver on a script with a storage folder and more options; every line of standard output is a state.
DriveRun drive(const std::string& script, const fs::path& storage, const std::string& options = {},
               const fs::path& content = TOVIK_CONTENT_DIR) {
    const fs::path out = storage.parent_path() / (storage.filename().string() + ".out");
    const fs::path err = storage.parent_path() / (storage.filename().string() + ".err");
    const std::string command = std::string(TOVIK_DRIVE) + " --content '" + content.string() + "' --storage '" +
                                storage.string() + "' " + options + " < '" + script + "' > '" + out.string() +
                                "' 2> '" + err.string() + "'";
    DriveRun run;
    const int status = std::system(command.c_str());
    run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(read(out));
    for (std::string line; std::getline(lines, line);) {
        if (auto state = json::parse(line)) {
            run.states.push_back(*state);
        }
    }
    run.errors = read(err);
    return run;
}

Value savedState(const fs::path& storage) {
    const auto text = files::readText(storage / "data/state.json");
    const auto parsed = text ? json::parse(*text) : std::nullopt;
    return parsed && parsed->isArray() && !parsed->empty() ? (*parsed)[0] : Value();
}

class Journey : public ::testing::Test {
protected:
    TempFolder folder;
    fs::path storage = folder.path() / "storage";
};

TEST_F(Journey, ANewPlayerStartsFromTheStartScreenIntoTheFirstLevelAndItsFirstSavedState) {
    const DriveRun run = drive(journey("new_player.drive"), storage);
    ASSERT_EQ(run.exit, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 2u);
    EXPECT_TRUE(run.states[0]["field"].isNull());
    EXPECT_EQ(run.states[0]["player"]["lives"].numberOr(0), 5);
    EXPECT_EQ(run.states[1]["screen"].textOr(""), "scene");
    EXPECT_FALSE(run.states[1]["field"].isNull());
    EXPECT_TRUE(run.states[1]["errors"].empty());
    const Value saved = savedState(storage);
    ASSERT_TRUE(saved.isObject()) << "the first saved state is a list of one object";
    EXPECT_EQ(saved["cash"].numberOr(0), 10);
    EXPECT_TRUE(saved["hasOpenedLevel"].boolOr(false)) << "the level is open";
    EXPECT_DOUBLE_EQ(saved["lastLifeTimer"].numberOr(0), run.states[1]["player"]["lastLifeTimer"].numberOr(-1));
}

TEST_F(Journey, AWonLevelIsSavedWithItsStarsAndTheNextLevelOpens) {
    const DriveRun run = drive(journey("first_win.drive"), storage);
    ASSERT_EQ(run.exit, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 2u);
    EXPECT_EQ(run.states[0]["field"]["status"].textOr(""), "good");
    EXPECT_EQ(run.states[0]["screen"].textOr(""), "sceneClosing");
    EXPECT_EQ(run.states[1]["screen"].textOr(""), "scene");
    EXPECT_EQ(run.states[1]["player"]["levels"].numberOr(0), 2);
    const Value levels = savedState(storage)["levels"];
    ASSERT_TRUE(levels.isArray() && levels.size() >= 2);
    EXPECT_EQ(levels[0]["ident"].textOr(""), "1");
    EXPECT_GT(levels[0]["starsNum"].numberOr(0), 0);
    EXPECT_EQ(levels[0]["points"].numberOr(0), run.states[0]["field"]["points"].numberOr(-1));
    EXPECT_EQ(savedState(storage)["lives"].numberOr(0), 5) << "a win costs no life";
}

TEST_F(Journey, ALevelQuitThroughTheOptionsIsALossThatCostsALifeAndAnAttempt) {
    const DriveRun run = drive(journey("quit_level.drive"), storage);
    ASSERT_EQ(run.exit, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 2u);
    EXPECT_EQ(run.states[0]["field"]["status"].textOr(""), "bad_quit");
    EXPECT_EQ(run.states[1]["player"]["lives"].numberOr(0), 4);
    const Value saved = savedState(storage);
    EXPECT_EQ(saved["lives"].numberOr(0), 4);
    EXPECT_EQ(saved["levels"][0]["attempts"].numberOr(0), 1);
    EXPECT_EQ(saved["levels"][0]["starsNum"].numberOr(-1), 0);
}

TEST_F(Journey, ADamagedStateFileIsSetAsideAndTheGameStartsFromTheSeed) {
    fs::create_directories(storage / "data");
    ASSERT_TRUE(files::writeAtomically(storage / "data/state.json", bytesOf(R"([{"cash": 99, "liv)")));
    const DriveRun run = drive(journey("damaged_state.drive"), storage);
    ASSERT_EQ(run.exit, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 2u);
    EXPECT_EQ(run.states[0]["player"]["cash"].numberOr(0), 10);
    EXPECT_NE(run.errors.find("cannot be read"), std::string::npos) << run.errors;
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(storage / "data")) {
        if (entry.path().filename().string().starts_with("state.damaged-")) {
            ++aside;
            EXPECT_EQ(read(entry.path()), R"([{"cash": 99, "liv)");
        }
    }
    EXPECT_EQ(aside, 1);
    EXPECT_TRUE(savedState(storage).isObject()) << "a good state is written in its place";
}

TEST_F(Journey, LivesComeBackAsTimePassesAndWhileSuspendedAndAClockSetBackTakesNone) {
    fs::create_directories(storage / "data");
    const Value state = Value::object({{"lives", 0},
                                       {"cash", 10},
                                       {"lastLifeTimer", static_cast<double>(kStart - 45 * 60000)},
                                       {"levels", json::parse(R"([{"ident": "1"}, {"ident": "2"}])").value()}});
    Value list = Value::array();
    list.push(state);
    ASSERT_TRUE(files::writeAtomically(storage / "data/state.json", bytesOf(json::stringify(list))));
    const DriveRun run = drive(journey("lives.drive"), storage, "--time " + std::to_string(kStart));
    ASSERT_EQ(run.exit, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 5u);
    const auto lives = [&](std::size_t i) { return run.states[i]["player"]["lives"].numberOr(-1); };
    EXPECT_EQ(lives(0), 1) << "one life came due before the start";
    EXPECT_EQ(lives(1), 2);
    EXPECT_EQ(lives(2), 2) << "a clock set back takes nothing";
    EXPECT_EQ(lives(3), 3);
    EXPECT_EQ(lives(4), 5);
    EXPECT_EQ(savedState(storage)["lives"].numberOr(-1), 5);
}

TEST_F(Journey, AMissingOrDamagedContentFileEndsTheStartWithItsNameOnStandardError) {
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
        fs::remove_all(content);
        fs::copy(TOVIK_CONTENT_DIR, content, fs::copy_options::recursive);
        fs::remove(content / c.file);
        if (c.replacement != nullptr) {
            ASSERT_TRUE(files::writeAtomically(content / c.file, bytesOf(c.replacement)));
        }
        fs::remove_all(storage);
        const fs::path script = folder.path() / "wait.drive";
        ASSERT_TRUE(files::writeAtomically(script, bytesOf("wait startBtn\n")));
        const DriveRun run = drive(script.string(), storage, {}, content);
        EXPECT_NE(run.exit, 0);
        EXPECT_NE(run.errors.find(fs::path(c.file).filename().string()), std::string::npos) << run.errors;
        EXPECT_EQ(run.errors.find("after 7200 frames"), std::string::npos) << "it must not hang: " << run.errors;
    }
}

TEST_F(Journey, TheFirstLevelPlaysWithTheOnlineSideBoundWhetherTheStoreIsTheStandInOrNone) {
    // Without settings the store and the social network are unsupported and nothing is queued to be sent.
    const DriveRun offline = drive(journey("first_win.drive"), storage);
    ASSERT_EQ(offline.exit, 0) << offline.errors;
    ASSERT_EQ(offline.states.size(), 2u);
    EXPECT_EQ(offline.states[1]["player"]["levels"].numberOr(0), 2);
    EXPECT_FALSE(fs::exists(storage / "stat_queue.db"));

    const fs::path settings = folder.path() / "deployment.settings";
    std::ofstream(settings) << "store=standin\n";
    const fs::path standInStorage = folder.path() / "standin";
    const DriveRun standIn =
        drive(journey("first_win.drive"), standInStorage, "--settings '" + settings.string() + "'");
    ASSERT_EQ(standIn.exit, 0) << standIn.errors;
    ASSERT_EQ(standIn.states.size(), 2u);
    EXPECT_EQ(standIn.states[1]["player"]["levels"].numberOr(0), 2);
}

} // namespace
} // namespace tovik::testing
