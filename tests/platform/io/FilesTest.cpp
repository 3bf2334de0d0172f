#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>

#include "platform/io/Directories.h"
#include "platform/io/Files.h"
#include "platform/io/InstanceLock.h"
#include "platform/io/LogCapture.h"
#include "platform/io/TempFolder.h"

namespace tovik {
namespace {

using testing::LogCapture;
using testing::TempFolder;

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Files, StoresAndReadsBackReplacingTheOldFileAndLeavingNothingElse) {
    TempFolder folder;
    const auto file = folder / "data/state.json";
    ASSERT_TRUE(files::writeAtomically(file, viewOf("[{\"lives\":5}]")));
    ASSERT_TRUE(files::writeAtomically(file, viewOf("[{\"lives\":4}]")));
    EXPECT_EQ(files::readText(file), "[{\"lives\":4}]");
    EXPECT_EQ(namesIn(folder / "data"), std::vector<std::string>{"state.json"});

    ASSERT_TRUE(files::writeAtomically(folder / "empty", ByteView{}));
    EXPECT_EQ(files::readBytes(folder / "empty"), Bytes{});
}

TEST(Files, ReadsRefuseMissingFilesFoldersAndFilesPastTheLimit) {
    TempFolder folder;
    std::string error;
    EXPECT_FALSE(files::readBytes(folder / "missing.json", &error));
    EXPECT_NE(error.find("missing.json"), std::string::npos);
    EXPECT_FALSE(files::readBytes(folder.path(), &error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos);
    // A pipe with no writer would block a reader for ever.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    EXPECT_FALSE(files::readBytes(folder / "pipe", &error));

    ASSERT_TRUE(files::writeAtomically(folder / "big", Bytes(1000, 7)));
    EXPECT_FALSE(files::readBytes(folder / "big", &error, 999));
    EXPECT_NE(error.find("limit"), std::string::npos);
    EXPECT_EQ(files::readBytes(folder / "big", &error, 1000)->size(), 1000u);
}

/// The disk fills up in mid-write: the process may write no file past a few kilobytes.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST(Files, AFailedWriteKeepsTheOldFileLogsAndTellsTheCaller) {
    TempFolder folder;
    const auto file = folder / "save.json";
    ASSERT_TRUE(files::writeAtomically(file, viewOf("old")));
    LogCapture log;
    std::string error;
    {
        FullDisk full(4096);
        EXPECT_FALSE(files::writeAtomically(file, Bytes(100000, 'x'), &error));
    }
    EXPECT_NE(error.find("save.json"), std::string::npos) << error;
    EXPECT_EQ(log.warnings(), 1);
    EXPECT_EQ(files::readText(file), "old");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"save.json"});

    // A folder that cannot be made: its place is taken by a file.
    ASSERT_TRUE(files::writeAtomically(folder / "blocker", viewOf("x")));
    EXPECT_FALSE(files::writeAtomically(folder / "blocker/inner.json", viewOf("new"), &error));
    EXPECT_NE(error.find("inner.json"), std::string::npos) << error;
}

TEST(Directories, PackagedAddressesStayInsideTheApplicationFolder) {
    const Directories dirs("/app", "/store");
    EXPECT_EQ(dirs.packaged("/data/locale/locale_en_US.json"), "/app/data/locale/locale_en_US.json");
    EXPECT_EQ(dirs.packaged("data/levels/001.xml?1700000000000"), "/app/data/levels/001.xml");
    std::string error;
    EXPECT_FALSE(dirs.packaged("../secret", &error));
    EXPECT_FALSE(dirs.packaged("https://example.com/a.png", &error));
    EXPECT_NE(error.find("not a packaged file"), std::string::npos);

    EXPECT_EQ(dirs.stored("data/state.json"), "/store/data/state.json");
    EXPECT_FALSE(dirs.stored("data/../../elsewhere", &error));
    EXPECT_FALSE(dirs.stored("", &error));
}

TEST(InstanceLock, ASecondCopyOnTheSameFolderIsToldSo) {
    TempFolder folder;
    std::string error;
    auto first = InstanceLock::acquire(folder / "storage", &error);
    ASSERT_TRUE(first) << error;
    EXPECT_FALSE(InstanceLock::acquire(folder / "storage", &error));
    EXPECT_NE(error.find("Another copy"), std::string::npos) << error;
    EXPECT_TRUE(InstanceLock::acquire(folder / "other", &error));

    first.reset();
    EXPECT_TRUE(InstanceLock::acquire(folder / "storage", &error));
}

} // namespace
} // namespace tovik
