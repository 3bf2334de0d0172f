#pragma once

#include <filesystem>

namespace tovik {

/// The running program's own file.
[[nodiscard]] std::filesystem::path executablePath();

/// The application directory found from the program's place: the first of `content` beside it, its own folder and
/// `share/tovik` beside its parent that holds root.json; `content` beside it when none does.
[[nodiscard]] std::filesystem::path findApplicationDirectory(const std::filesystem::path& executable);

/// `tovik` under the XDG data folder ($XDG_DATA_HOME, else ~/.local/share).
[[nodiscard]] std::filesystem::path defaultStorageDirectory();

} // namespace tovik
