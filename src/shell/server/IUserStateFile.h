#pragma once

#include <optional>
#include <string>

namespace tovik {

/// The local file that holds the player's saved state, as the game-server client reads and writes it. The shell
/// supplies it: seeded from the packaged copy, written atomically in the background, the last save winning.
class IUserStateFile {
public:
    virtual ~IUserStateFile() = default;
    /// The saved text, read now; none when there is no usable file, "" for an empty one.
    [[nodiscard]] virtual std::optional<std::string> read() = 0;
    /// Replaces the whole file with `text` without waiting for the disk.
    virtual void write(std::string text) = 0;
};

} // namespace tovik
