/*
 * Checks how a player's state is loaded, saved and recovered on disk. The fixture keeps two
 * temporary folders, one for the package with its seed state and one for storage, which starts out
 * empty; a load turns to the stored file first, then to the previous one, then to the seed. Saves
 * pass through a background writer, so a test has to flush it before it looks at the files. The
 * damage tests put broken text in place by hand and then check both the state that is loaded and
 * what became of the broken file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Json.h"
#include "platform/io/BackgroundWriter.h"
#include "platform/io/Files.h"
#include "platform/io/TempFolder.h"
#include "shell/state/UserStateFile.h"

namespace tovik::testing {
namespace {

namespace fs = std::filesystem;

class StateFile : public ::testing::Test {
protected:
    // The seed holds 10 in cash, a sum that the stored files in these tests do not use, so a
    // loaded 10 shows that the seed answered.
    StateFile() {
        fs::create_directories(package.path() / "data");
        put(package.path() / "data/state.json", R"({"lives": 5, "cash": 10, "levels": [{"ident": "1"}]})");
    }

    static void put(const fs::path& file, std::string_view text) {
        // The parent folder is made on demand, because storage has no data folder at first and one
        // test removes it between its cases.
        fs::create_directories(file.parent_path());
        // A failed ASSERT leaves this helper and not the test that called it, and it needs a
        // function that returns void.
        ASSERT_TRUE(files::writeAtomically(file, bytesOf(text)));
    }
    [[nodiscard]] fs::path stored(const char* relative) const { return storage.path() / relative; }
    [[nodiscard]] std::vector<fs::path> setAside() const {
        std::vector<fs::path> found;
        // Iterating over a folder that does not exist would throw; before anything is stored the
        // answer is simply an empty list.
        if (fs::exists(storage.path() / "data")) {
            for (const auto& entry : fs::directory_iterator(storage.path() / "data")) {
                if (entry.path().filename().string().starts_with("state.damaged-")) {
                    found.push_back(entry.path());
                }
            }
        }
        return found;
    }
    // The fallback of -1 keeps a state without cash apart from one that holds 0.
    [[nodiscard]] double cash(const UserStateFile::Loaded& loaded) const { return loaded.state["cash"].numberOr(-1); }

    // The order of these members matters: the state file takes its paths and the writer from those
    // above it, and the writer is destroyed before the folders it writes into.
    TempFolder package;
    TempFolder storage;
    BackgroundWriter writer;
    UserStateFile file{package.path(), storage.path(), writer};
};

TEST_F(StateFile, AFirstStartReadsTheSeedAndASaveWritesAListOfOneObjectThatReadsBackAlike) {
    auto first = file.load();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->source, file.seedFile());
    EXPECT_EQ(cash(*first), 10);
    EXPECT_FALSE(fs::exists(file.stateFile())) << "nothing is written before the first save";

    Value state = first->state;
    state["cash"] = 7;
    file.save(state);
    // The save is handed to the background writer, so the file can be relied on only after the
    // flush.
    ASSERT_TRUE(writer.flush());
    const auto text = files::readText(file.stateFile());
    ASSERT_TRUE(text);
    const auto parsed = json::parse(*text);
    ASSERT_TRUE(parsed && parsed->isArray());
    EXPECT_EQ(parsed->size(), 1u);

    // A second object on the same folders has to take the state from disk, as it shares no memory
    // with the first.
    UserStateFile again{package.path(), storage.path(), writer};
    auto second = again.load();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->source, file.stateFile());
    EXPECT_EQ(second->state, state);
}

TEST_F(StateFile, TheLastOfSeveralSavesInOneFrameWinsAndTheFileThatTheRunStartedFromIsKept) {
    put(file.stateFile(), R"([{"cash": 3}])");
    ASSERT_TRUE(file.load());
    // No flush comes between the five saves, so they pile up as they would within one frame.
    for (int cashHeld = 1; cashHeld <= 5; ++cashHeld) {
        file.save(Value::object({{"cash", cashHeld}}));
    }
    ASSERT_TRUE(writer.flush());
    EXPECT_EQ(json::parse(*files::readText(file.stateFile()))->items().front()["cash"].numberOr(0), 5);
    // The previous file holds the 3 that was loaded and none of the run's own sums 1 to 4, so it
    // stays a way back to the state before this run.
    EXPECT_EQ(json::parse(*files::readText(file.previousFile()))->items().front()["cash"].numberOr(0), 3);
}

TEST_F(StateFile, AnUnreadableFileIsSetAsideNeverOverwrittenAndThePreviousGoodOneOrTheSeedTakesItsPlace) {
    struct Case {
        const char* name;
        const char* damaged;
        const char* previous; // none: the seed answers
        double cash;
    };
    // "hello" is valid JSON and still no state, and a list counts only if it holds an object. The
    // last case also shows that the previous file may be a bare object.
    const Case cases[] = {
        {"cut short", R"([{"cash": 4, "li)", R"([{"cash": 8}])", 8},
        {"not a state", R"("hello")", nullptr, 10},
        {"empty", "", nullptr, 10},
        {"a list of no object", "[1, 2]", R"({"cash": 2})", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Files set aside by an earlier case would spoil the count of one below.
        fs::remove_all(storage.path() / "data");
        put(file.stateFile(), c.damaged);
        if (c.previous != nullptr) {
            put(file.previousFile(), c.previous);
        }
        auto loaded = file.load();
        ASSERT_TRUE(loaded);
        EXPECT_EQ(cash(*loaded), c.cash);
        const auto aside = setAside();
        ASSERT_EQ(aside.size(), 1u);
        // The fallback "?" matters for the empty case: with "" as fallback a file that cannot be
        // read would pass as the empty one.
        EXPECT_EQ(files::readText(aside.front()).value_or("?"), c.damaged);
        EXPECT_FALSE(fs::exists(file.stateFile())) << "the damaged file is moved, not kept in place";

        file.save(loaded->state);
        ASSERT_TRUE(writer.flush());
        EXPECT_EQ(files::readText(aside.front()).value_or("?"), c.damaged) << "a save leaves it alone";
    }
}

TEST_F(StateFile, ADamagedFileAndADamagedPreviousOneAreBothKept) {
    put(file.stateFile(), "{");
    put(file.previousFile(), "[");
    auto loaded = file.load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->source, file.seedFile());
    // Two files set aside by one load need different names, or the second would replace the first.
    EXPECT_EQ(setAside().size(), 2u);
}

TEST_F(StateFile, TheTemporaryFilesOfSavesKilledInTheMiddleAreClearedAtTheNextLoad) {
    put(stored("data/state.json"), R"([{"lives": 3, "cash": 4}])");
    // What a save killed mid-write leaves: a process long gone named its temporary files after itself.
    put(stored("data/.state.json.tmp-999999-1"), R"([{"lives": 5, "cas)");
    put(stored("data/.state.previous.json.tmp-999999-2"), "");
    put(stored("data/.other.json.tmp-999999-1"), "{}");
    auto loaded = file.load();
    ASSERT_TRUE(loaded);
    // The stored file answers with its own 4; the half-written temporary beside it is not taken
    // for a newer state.
    EXPECT_EQ(cash(*loaded), 4);
    EXPECT_FALSE(fs::exists(stored("data/.state.json.tmp-999999-1")));
    EXPECT_FALSE(fs::exists(stored("data/.state.previous.json.tmp-999999-2")));
    EXPECT_TRUE(fs::exists(stored("data/.other.json.tmp-999999-1"))) << "another file's are not this file's to clear";
    // Leftovers of a save are deleted and not set aside as damaged files are.
    EXPECT_TRUE(setAside().empty());
}

TEST_F(StateFile, WithoutAReadableSeedTheLoadNamesTheSeedFile) {
    // Storage is empty here, so a broken seed leaves the load nothing to fall back on.
    put(package.path() / "data/state.json", "{");
    std::string error;
    EXPECT_FALSE(file.load(&error));
    EXPECT_NE(error.find(file.seedFile().string()), std::string::npos) << error;
}

TEST_F(StateFile, ABareObjectAndAListOfOneReadTheSame) {
    EXPECT_EQ(UserStateFile::parseState(R"({"cash": 1})"), UserStateFile::parseState(R"([{"cash": 1}])"));
    // An empty list and null are valid JSON, but neither holds an object to take as the state.
    EXPECT_FALSE(UserStateFile::parseState("[]"));
    EXPECT_FALSE(UserStateFile::parseState("null"));
}

} // namespace
} // namespace tovik::testing
