/*
 * Installs itself as the log observer on construction and puts the earlier observer back on
 * destruction, so captures may nest if they end in reverse order. Lines are not passed on to the
 * earlier observer meanwhile. The observer refers to this object by address, which is why it
 * cannot be copied.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace tovik::testing {

/// The log lines written while it lives, with their levels.
class LogCapture {
public:
    LogCapture() {
        previous_ = log::setObserver([this](log::Level level, std::string_view line) {
            lines_.emplace_back(line);
            levels_.push_back(level);
        });
    }
    ~LogCapture() { log::setObserver(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }
    [[nodiscard]] std::string all() const {
        std::string joined;
        for (const auto& line : lines_) {
            joined += line + "\n";
        }
        return joined;
    }
    // Searches the joined text, so a part may span lines if it includes the newline between them.
    [[nodiscard]] bool contains(std::string_view part) const { return all().find(part) != std::string::npos; }
    [[nodiscard]] int warnings() const {
        int count = 0;
        for (auto level : levels_) {
            count += level == log::Level::Warning || level == log::Level::Error ? 1 : 0;
        }
        return count;
    }

private:
    log::Observer previous_;
    std::vector<std::string> lines_;
    std::vector<log::Level> levels_;
};

} // namespace tovik::testing
