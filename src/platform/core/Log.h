#pragma once

#include <fmt/format.h>
#include <functional>
#include <string>
#include <string_view>

/// The debug log. Debug lines show only with `--verbose`; warnings and errors always go to standard error.
namespace tovik::log {

enum class Level { Debug, Info, Warning, Error };

void write(Level level, std::string_view message);
void setVerbose(bool verbose);
[[nodiscard]] bool verbose();

/// Sees every line that is written, whatever the level shown; for tests. Returns the previous observer.
using Observer = std::function<void(Level, std::string_view)>;
Observer setObserver(Observer next);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace tovik::log
