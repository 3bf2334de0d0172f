#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/core/Errors.h"
#include "support/Uncaught.h"

namespace tovik::testing {
namespace {
std::vector<std::string> reports;
int expecting = 0;

/// Fails every test during which an uncaught error was reported without being expected.
class UncaughtListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        reports.clear();
        uncaught::setHandler([](const std::string& message, const std::string& where) {
            reports.push_back(where + ": " + message);
            if (expecting == 0) {
                ADD_FAILURE() << "uncaught error in " << where << ": " << message;
            }
        });
    }
    void OnTestEnd(const ::testing::TestInfo&) override { uncaught::setHandler(nullptr); }
};
} // namespace

const std::vector<std::string>& uncaughtReports() {
    return reports;
}
ExpectUncaught::ExpectUncaught() {
    ++expecting;
}
ExpectUncaught::~ExpectUncaught() {
    --expecting;
}

} // namespace tovik::testing

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new tovik::testing::UncaughtListener);
    int result = RUN_ALL_TESTS();
#if defined(__SANITIZE_ADDRESS__)
    // Look for leaks now, while every thread of the graphics driver and of the sound output is at rest: checking at
    // exit, as those threads wind down, can bring the leak checker itself down.
    if (__lsan_do_recoverable_leak_check() != 0) {
        result = 1;
    }
    std::fflush(nullptr);
    std::_Exit(result);
#else
    return result;
#endif
}
