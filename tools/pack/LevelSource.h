#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A level as its author writes it, a row of characters to a row of bubbles, read into the values of the game's
/// level file and written out as that file. The text format is described above its reader in LevelSource.cpp.
namespace tovik::pack {

/// One cell of the field: a bubble with its attributes, the type first, or nothing at all.
struct LevelCell {
    /// Attribute name and value in the order written; empty for an empty cell.
    std::vector<std::pair<std::string, std::string>> attributes;

    [[nodiscard]] bool empty() const { return attributes.empty(); }
    [[nodiscard]] const std::string& type() const { return attributes.front().second; }
};

struct LevelBooster {
    std::string id;
    int bubbleAmount = 0;
};

struct Level {
    int shots = 0;
    /// The three point thresholds of the stars, strictly rising.
    std::vector<int> stars;
    std::string background;
    int pointsA = 15;
    int pointsB = 5;
    /// The most flies at once, and the points of a fly of each of the three kinds.
    int flyMax = 8;
    std::vector<int> flyPoints = {25, 50, 0};
    std::string music = "GameMusic_1";
    std::string coins = "100";
    std::optional<LevelBooster> booster;
    /// Flies that are out when play starts.
    std::optional<int> startFlies;
    /// The cannon's first bubbles, as colour types "0" to "5"; at most 11.
    std::vector<std::string> start;
    /// The rows top first: 11 cells in rows 0, 2, 4..., 10 in rows 1, 3, 5...
    std::vector<std::vector<LevelCell>> rows;
};

/// Reads a level text; throws `ContentError` naming `shown`, the line ("line 7") and the fault.
[[nodiscard]] Level readLevel(std::string_view text, const std::string& shown);

/// The level file of the game, the same bytes for the same level.
[[nodiscard]] std::string levelXml(const Level& level);

} // namespace tovik::pack
