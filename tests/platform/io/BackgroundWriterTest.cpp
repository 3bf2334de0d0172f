#include <gtest/gtest.h>

#include <fmt/format.h>

#include "platform/core/Object.h"
#include "platform/io/BackgroundWriter.h"
#include "platform/io/Files.h"
#include "platform/io/LogCapture.h"
#include "platform/io/TempFolder.h"

namespace tovik {
namespace {

using testing::LogCapture;
using testing::TempFolder;

TEST(BackgroundWriter, ReportsOnlyWhenPolledAndTheLastWriteOfAFileWins) {
    TempFolder folder;
    BackgroundWriter writer;
    std::vector<std::string> heard;
    const auto file = folder / "data/state.json";
    for (int save = 1; save <= 20; ++save) {
        writer.write(file, bytesOf(fmt::format("[{}]", save)), [&heard](const BackgroundWriter::Outcome& outcome) {
            heard.push_back(outcome.ok ? "ok" : outcome.error);
        });
        writer.write(folder / "other.json", bytesOf(std::to_string(save)));
    }
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(writer.flush());
    EXPECT_TRUE(heard.empty()) << "flush waits; the outcomes still wait for poll";
    EXPECT_EQ(files::readText(file), "[20]");
    EXPECT_EQ(files::readText(folder / "other.json"), "20");
    writer.poll();
    EXPECT_EQ(heard, std::vector<std::string>(20, "ok"));
    EXPECT_EQ(writer.pending(), 0u);
}

TEST(BackgroundWriter, AFailureIsLoggedAndReportedAndTheOldFileStays) {
    TempFolder folder;
    ASSERT_TRUE(files::writeAtomically(folder / "blocker", viewOf("x")));
    LogCapture log;
    BackgroundWriter writer;
    BackgroundWriter::Outcome heard;
    writer.write(folder / "blocker/save.json", bytesOf("new"),
                 [&heard](const BackgroundWriter::Outcome& outcome) { heard = outcome; });
    EXPECT_FALSE(writer.flush());
    EXPECT_EQ(log.warnings(), 1);
    writer.poll();
    EXPECT_FALSE(heard.ok);
    EXPECT_NE(heard.error.find("save.json"), std::string::npos);
    EXPECT_EQ(log.warnings(), 1) << "logged once";
    EXPECT_TRUE(writer.flush()) << "a flush answers for the writes since the last one";
}

TEST(BackgroundWriter, ACallbackEndsWithItsOwnerButTheWriteIsStillMade) {
    struct Owner : Object {};
    TempFolder folder;
    BackgroundWriter writer;
    int heard = 0;
    auto owner = make<Owner>();
    auto disposed = make<Owner>();
    writer.write(
        folder / "a", bytesOf("a"), [&heard](const auto&) { ++heard; }, owner.get());
    writer.write(
        folder / "b", bytesOf("b"), [&heard](const auto&) { heard += 10; }, disposed.get());
    owner.reset();
    disposed->dispose();
    writer.flush();
    writer.poll();
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(files::readText(folder / "a"), "a");
    EXPECT_EQ(files::readText(folder / "b"), "b");
}

} // namespace
} // namespace tovik
