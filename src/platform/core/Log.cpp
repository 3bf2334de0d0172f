/*
 * Passes each message to an optional observer first, then to one standard error logger that is
 * built on first use. The verbose flag holds back debug and info lines from the logger, never from
 * the observer.
 */
#include "platform/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace tovik::log {
namespace {
bool verboseOn = false;
Observer observer;

spdlog::logger& logger() {
    static std::shared_ptr<spdlog::logger> instance = [] {
        auto made = spdlog::stderr_color_st("tovik");
        made->set_pattern("%^%l%$: %v");
        // The logger lets every level through, because `write` alone decides what shows.
        made->set_level(spdlog::level::trace);
        return made;
    }();
    return *instance;
}
} // namespace

void write(Level level, std::string_view message) {
    if (observer) {
        observer(level, message);
    }
    switch (level) {
    case Level::Debug:
        if (verboseOn) {
            // Passed as an argument, so braces within the message are not read as a format.
            logger().debug("{}", message);
        }
        break;
    case Level::Info:
        if (verboseOn) {
            logger().info("{}", message);
        }
        break;
    case Level::Warning:
        logger().warn("{}", message);
        break;
    case Level::Error:
        logger().error("{}", message);
        break;
    }
}

void setVerbose(bool verbose) {
    verboseOn = verbose;
}
bool verbose() {
    return verboseOn;
}

Observer setObserver(Observer next) {
    Observer previous = std::move(observer);
    observer = std::move(next);
    return previous;
}

} // namespace tovik::log
