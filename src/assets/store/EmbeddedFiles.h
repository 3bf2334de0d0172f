#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/io/Bytes.h"

namespace tovik {

/// The files that the application carries with it: pictures, particle configurations, animation archives, fonts,
/// sound effects and the skin properties. They lie in the folder "embedded" of the application directory, where the
/// content build puts them, and are read whole on first use and kept; each has a member name by which the game asks
/// for it.
class EmbeddedFiles final {
public:
    EmbeddedFiles() = delete;

    struct Entry {
        std::string_view member;
        /// Relative to the application directory.
        std::string_view path;
    };

    static constexpr std::string_view SKIN = "skin";
    static constexpr std::string_view SAMPLE_STATE = "sampleState";

    /// Every embedded file but the sound effects, whose files the sound table names.
    [[nodiscard]] static std::span<const Entry> entries();
    [[nodiscard]] static std::optional<std::string_view> pathOf(std::string_view member);
    /// The path of an embedded sound effect by its file's name without extension ("ball_collision_1").
    [[nodiscard]] static std::string soundPath(std::string_view file);

    /// The file's bytes, read on first use and kept; none, with `error` naming the member and the file, when the
    /// member is unknown or its file cannot be read.
    [[nodiscard]] static std::shared_ptr<const Bytes> bytes(std::string_view member, std::string* error = nullptr);
    [[nodiscard]] static std::optional<std::string> text(std::string_view member, std::string* error = nullptr);
    /// The same for a path relative to the application directory.
    [[nodiscard]] static std::shared_ptr<const Bytes> bytesAt(std::string_view path, std::string* error = nullptr);

    /// Forgets what was read, so that the next use reads the files again.
    static void forget();
};

} // namespace tovik
