#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The file handling of the content build: whole reads, writes that never leave half a file, and content hashes.
namespace tovik::pack::files {

namespace fs = std::filesystem;

/// The file's bytes; throws `ContentError` naming `shown` when it cannot be read.
[[nodiscard]] std::vector<std::uint8_t> readBytes(const fs::path& file, const std::string& shown);
[[nodiscard]] std::string readText(const fs::path& file, const std::string& shown);

/// Writes beside the target and renames over it, making the folders; throws `std::runtime_error` naming the file.
void write(const fs::path& file, std::span<const std::uint8_t> bytes);
void write(const fs::path& file, std::string_view text);

/// A 64-bit FNV-1a hash, written as 16 hexadecimal digits.
[[nodiscard]] std::string hash(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::string hash(std::string_view text);

/// The files below `folder` whose names end in `suffix`, relative to it with forward slashes, in name order.
[[nodiscard]] std::vector<std::string> listFiles(const fs::path& folder, std::string_view suffix);

} // namespace tovik::pack::files
