/*
 * Finds the program's file, its content and its storage folder from the system and the
 * environment; nothing is created here.
 */
#include "platform/device/DevicePaths.h"

#include <cstdlib>
#include <system_error>

namespace tovik {

std::filesystem::path executablePath() {
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path(error) / "tovik" : path;
}

std::filesystem::path findApplicationDirectory(const std::filesystem::path& executable) {
    const std::filesystem::path folder = executable.parent_path();
    // The order decides: for /opt/bin/tovik these are /opt/bin/content, /opt/bin and
    // /opt/share/tovik.
    const std::filesystem::path candidates[] = {folder / "content", folder, folder.parent_path() / "share" / "tovik"};
    for (const auto& candidate : candidates) {
        std::error_code error;
        // With the error code, a folder that cannot be examined counts as no match instead of
        // throwing.
        if (std::filesystem::is_regular_file(candidate / "root.json", error)) {
            return candidate;
        }
    }
    return candidates[0];
}

std::filesystem::path defaultStorageDirectory() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // The XDG rules ignore a relative path.
    if (data != nullptr && data[0] == '/') {
        return std::filesystem::path(data) / "tovik";
    }
    const char* home = std::getenv("HOME");
    // With `HOME` unset or empty the result is /tmp/.local/share/tovik.
    const std::filesystem::path base = home != nullptr && home[0] != '\0' ? home : "/tmp";
    return base / ".local" / "share" / "tovik";
}

} // namespace tovik
