/*
 * Turns addresses and relative paths into full paths under one of two root folders, leaving the
 * parsing to the address helpers and reporting a refusal as no path with an optional message.
 */
#include "platform/io/Directories.h"

#include "platform/io/Address.h"

namespace tovik {

Directories::Directories(std::filesystem::path application, std::filesystem::path storage)
    : application_(std::move(application)), storage_(std::move(storage)) {}

std::optional<std::filesystem::path> Directories::packaged(std::string_view address, std::string* error) const {
    auto resolved = address::resolve(address, error);
    if (!resolved) {
        return std::nullopt;
    }
    if (resolved->kind != address::Kind::Packaged) {
        if (error != nullptr) {
            *error = "The address " + address::redact(address) + " is not a packaged file";
        }
        return std::nullopt;
    }
    // An empty target names the application folder itself; joining an empty path would add a
    // trailing separator.
    return resolved->target.empty() ? application_ : application_ / resolved->target;
}

std::optional<std::filesystem::path> Directories::stored(std::string_view relative, std::string* error) const {
    auto path = address::normalisePath(relative, error);
    if (!path) {
        return std::nullopt;
    }
    // An empty path would name the storage folder itself and not a file in it.
    if (path->empty()) {
        if (error != nullptr) {
            *error = "The storage path is empty";
        }
        return std::nullopt;
    }
    return storage_ / *path;
}

} // namespace tovik
