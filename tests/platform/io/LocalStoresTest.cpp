/*
 * Checks named stores that are kept as one JSON file each in a folder and written through a
 * BackgroundWriter. The tests open stores over real temporary folders, so what one LocalStores
 * leaves behind is what the next one, or the test itself, reads back. They cover the round trip,
 * files that cannot be used, and names that are refused.
 */
#include <gtest/gtest.h>

#include "platform/core/Json.h"
#include "platform/io/Files.h"
#include "platform/io/LocalStores.h"
#include "platform/io/LogCapture.h"
#include "platform/io/TempFolder.h"

namespace tovik {
namespace {

using testing::LogCapture;
using testing::TempFolder;

TEST(LocalStores, ValuesSurviveARestartOnceFlushed) {
    TempFolder folder;
    {
        BackgroundWriter writer;
        LocalStores stores(folder.path(), writer);
        LocalStore* config = stores.open("morvaneConfig");
        ASSERT_NE(config, nullptr);
        // Opening a name again gives the same object, so two users of a store cannot hold
        // diverging copies.
        EXPECT_EQ(stores.open("morvaneConfig"), config);
        EXPECT_TRUE(config->get("lastStatisticSendData").isUndefined());
        config->set("lastStatisticSendData", 1700000000123.0);
        config->set("deprecatedStatistic", true);
        config->flush();
        LocalStore* console = stores.open("console");
        console->set("history", Value(Value::Array{"help cls", "cls"}));
        // Not flushed by hand: flushAll at exit writes it.
        EXPECT_TRUE(stores.flushAll());
    }
    // A new writer and new stores share nothing with the first pair but the folder, so these
    // values must come from disk.
    BackgroundWriter writer;
    LocalStores stores(folder.path(), writer);
    EXPECT_EQ(stores.open("morvaneConfig")->get("lastStatisticSendData"), Value(1700000000123.0));
    EXPECT_EQ(stores.open("morvaneConfig")->get("deprecatedStatistic"), Value(true));
    EXPECT_EQ(json::stringify(stores.open("console")->data()), R"({"history":["help cls","cls"]})");
    // A store that was never written opens as an empty object rather than failing.
    EXPECT_TRUE(stores.open("tovik_uid")->data().empty());
}

TEST(LocalStores, ADamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    TempFolder folder;
    const std::string deep = "{\"history\": " + std::string(300000, '[') + std::string(300000, ']') + "}";
    // Three kinds of damage: JSON that breaks off, valid JSON whose root is an array instead of an
    // object, and nesting far past the 256 levels that the log message names.
    for (const std::string& damaged : {std::string("{\"history\": ["), std::string("[1, 2]"), deep}) {
        ASSERT_TRUE(files::writeAtomically(folder / "console.json", viewOf(damaged)));
        LogCapture log;
        BackgroundWriter writer;
        LocalStores stores(folder.path(), writer);
        LocalStore* console = stores.open("console");
        ASSERT_NE(console, nullptr);
        EXPECT_TRUE(console->data().isObject());
        EXPECT_TRUE(console->data().empty());
        EXPECT_TRUE(log.contains("console.json")) << log.all();
        // Reads as an implication: only the deep input has to be reported with the nesting
        // message.
        EXPECT_TRUE(damaged != deep || log.contains("nests deeper than 256 levels")) << log.all();
        EXPECT_FALSE(files::isFile(folder / "console.json"));
        int asideCount = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            if (entry.path().filename().string().starts_with("console.json.damaged-")) {
                ++asideCount;
                EXPECT_EQ(files::readText(entry.path()), damaged);
                // The folder is shared by all three rounds, so the file set aside is removed to
                // let the next round count exactly one again.
                std::filesystem::remove(entry.path());
            }
        }
        EXPECT_EQ(asideCount, 1);
    }
}

TEST(LocalStores, NamesThatCannotNameAFileAreRefused) {
    TempFolder folder;
    BackgroundWriter writer;
    LocalStores stores(folder.path(), writer);
    // In turn: nothing at all, a way out of the folder, a separator, a leading dot and a space.
    for (const char* name : {"", "../escape", "a/b", ".hidden", "spa ce"}) {
        std::string error;
        EXPECT_EQ(stores.open(name, &error), nullptr) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}

} // namespace
} // namespace tovik
