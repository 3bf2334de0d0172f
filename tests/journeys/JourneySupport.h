#pragma once

// What the journeys share: running the driver on a script against a storage folder, content with levels of the
// journeys' own, and the saved state.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "LevelSource.h"
#include "platform/core/Json.h"
#include "platform/io/Files.h"
#include "platform/io/TempFolder.h"

namespace tovik::testing {

namespace fs = std::filesystem;

inline constexpr std::int64_t kStart = 1'735'689'600'000;

struct DriveRun {
    int exit = -1;
    std::vector<Value> states;
    std::string errors;
};

inline std::string read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A file of this folder. Found from the tests' data folder, whose path the build gives whole: a compiler cache that
/// shortens paths makes `__FILE__` relative to the build folder.
inline fs::path journey(const std::string& name) {
    return fs::path(TOVIK_TEST_DATA).parent_path() / "journeys" / name;
}

/// Runs a shell command line that starts the driver, its output kept in `out` and `err`; every line of standard
/// output is a state.
inline DriveRun runDriver(const std::string& command, const fs::path& out, const fs::path& err) {
    DriveRun run;
    const std::string line = command + " > '" + out.string() + "' 2> '" + err.string() + "'";
    const int status = std::system(line.c_str());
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

/// Runs the driver on a script with a storage folder and more options.
inline DriveRun drive(const std::string& script, const fs::path& storage, const std::string& options = {},
                      const fs::path& content = TOVIK_CONTENT_DIR) {
    const fs::path out = storage.parent_path() / (storage.filename().string() + ".out");
    const fs::path err = storage.parent_path() / (storage.filename().string() + ".err");
    return runDriver(std::string(TOVIK_DRIVE) + " --content '" + content.string() + "' --storage '" + storage.string() +
                         "' " + options + " < '" + script + "'",
                     out, err);
}

/// A copy of the content build in which some levels (by number) are built from these journeys' own level sources.
inline fs::path contentWith(const fs::path& folder, const std::vector<std::pair<int, std::string>>& levels) {
    fs::path content = folder / "content";
    fs::copy(TOVIK_CONTENT_DIR, content, fs::copy_options::recursive);
    for (const auto& [number, source] : levels) {
        const std::string xml = pack::levelXml(pack::readLevel(read(journey("levels") / source), source));
        std::string name = std::to_string(number);
        name.insert(0, 3 - std::min<std::size_t>(3, name.size()), '0');
        EXPECT_TRUE(files::writeAtomically(content / "data/levels" / (name + ".xml"), bytesOf(xml)));
    }
    return content;
}

inline Value savedState(const fs::path& storage) {
    const auto text = files::readText(storage / "data/state.json");
    const auto parsed = text ? json::parse(*text) : std::nullopt;
    return parsed && parsed->isArray() && !parsed->empty() ? (*parsed)[0] : Value();
}

/// Puts a saved state of one player in place of the seed's.
inline void writeState(const fs::path& storage, const Value& player) {
    fs::create_directories(storage / "data");
    Value list = Value::array();
    list.push(player);
    ASSERT_TRUE(files::writeAtomically(storage / "data/state.json", bytesOf(json::stringify(list))));
}

/// The packaged seed, as a player who has passed the first level has it: two levels open, so that play leads to the
/// map (a new player's play goes straight into the first level).
inline void writeSeedPastTheFirstLevel(const fs::path& storage) {
    const auto text = files::readText(fs::path(TOVIK_CONTENT_DIR) / "data/state.json");
    const auto seed = text ? json::parse(*text) : std::nullopt;
    ASSERT_TRUE(seed && seed->isObject()) << "the packaged seed state";
    Value player = *seed;
    player["levels"] = json::parse(R"([{"ident": "1", "points": 3000, "starsNum": 1}, {"ident": "2"}])").value();
    writeState(storage, player);
}

class Journey : public ::testing::Test {
protected:
    TempFolder folder;
    fs::path storage = folder.path() / "storage";
};

inline bool hasDialog(const Value& state, const std::string& key) {
    const Value& dialogs = state["dialogs"];
    for (std::size_t i = 0; i < dialogs.size(); ++i) {
        if (dialogs[i].textOr("") == key) {
            return true;
        }
    }
    return false;
}

} // namespace tovik::testing
