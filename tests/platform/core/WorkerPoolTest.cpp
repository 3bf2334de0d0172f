#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/core/WorkerPool.h"

namespace tovik {
namespace {

TEST(WorkerPool, JobsRunSideBySideAndHandBackTheirResultsOrTheirErrors) {
    // Two jobs that each wait for the other end only when they run at the same time.
    std::atomic<int> started = 0;
    const auto meet = [&started] {
        ++started;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (started.load() < 2 && std::chrono::steady_clock::now() < until) {
            std::this_thread::yield();
        }
        return started.load();
    };
    auto first = WorkerPool::shared().run(meet);
    auto second = WorkerPool::shared().run(meet);
    EXPECT_EQ(first.get(), 2);
    EXPECT_EQ(second.get(), 2);

    auto failing = WorkerPool::shared().run([]() -> int { throw std::runtime_error("a damaged picture"); });
    EXPECT_THROW(failing.get(), std::runtime_error);
    EXPECT_EQ(WorkerPool::shared().run([] { return 7; }).get(), 7);
}

} // namespace
} // namespace tovik
