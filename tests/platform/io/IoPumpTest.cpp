/*
 * Drives a read, a background write and a store change through one IoPump, polling it as a frame
 * loop would until it is no longer busy, then checks on disk what remains once the pump is gone.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/core/Object.h"
#include "platform/io/Files.h"
#include "platform/io/IoPump.h"
#include "platform/io/TempFolder.h"

namespace tovik {
namespace {

using namespace std::chrono_literals;
using testing::TempFolder;

struct Owner : Object {};

TEST(IoPump, OneCallAFrameBringsWritesAndRequestsHomeAndExitKeepsTheStores) {
    TempFolder app;
    TempFolder storage;
    ASSERT_TRUE(files::writeAtomically(app / "data/state.json", viewOf(R"({"lives":5})")));
    auto owner = make<Owner>();
    // Declared outside the pump's scope, so the callbacks that refer to it never outlive it.
    std::vector<std::string> heard;
    {
        IoPump io(Directories(app.path(), storage.path()));
        // An address without a scheme is read from the app folder; the write below uses the same
        // relative name but lands in the storage folder.
        io.http().send(HttpRequest::get("/data/state.json"), *owner,
                       [&heard](const HttpReply& reply) { heard.push_back("read " + reply.text()); });
        io.writer().write(*io.directories().stored("data/state.json"), bytesOf(R"([{"lives":4}])"),
                          [&heard](const auto& outcome) { heard.push_back(outcome.ok ? "saved" : outcome.error); });
        io.stores().open("tovik_uid")->set("statistic_uid", "170000000012345");
        EXPECT_TRUE(io.busy());
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (io.busy() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(2ms);
            io.poll();
        }
        EXPECT_FALSE(io.busy());
        // The read and the write may finish in either order, so the messages are sorted before
        // comparing.
        std::sort(heard.begin(), heard.end());
        EXPECT_EQ(heard, (std::vector<std::string>{R"(read {"lives":5})", "saved"}));
    }
    EXPECT_EQ(files::readText(storage / "data/state.json"), R"([{"lives":4}])");
    EXPECT_EQ(files::readText(storage / "stores/tovik_uid.json"), R"({"statistic_uid":"170000000012345"})");
}

} // namespace
} // namespace tovik
