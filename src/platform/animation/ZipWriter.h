#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// Zip archives written in memory, for the animation archives that the content build makes.
namespace tovik::zip_writer {

/// Files by name.
using Files = std::map<std::string, std::vector<std::uint8_t>>;

/// An archive of the files, in name order with a fixed date, so that the same files give the same bytes. Names
/// ending in ".png" are stored as they are, the rest compressed.
[[nodiscard]] std::vector<std::uint8_t> write(const Files& files);

} // namespace tovik::zip_writer
