#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tovik {

/// One `ball` element: its attributes as written, or one made in memory with only a type.
class BallSpec {
public:
    BallSpec() = default;
    explicit BallSpec(std::string type) { set("type", std::move(type)); }

    void set(std::string name, std::string value) { attributes_[std::move(name)] = std::move(value); }
    [[nodiscard]] bool has(std::string_view name) const { return attributes_.find(name) != attributes_.end(); }
    /// The attribute's text, or none.
    [[nodiscard]] std::optional<std::string> get(std::string_view name) const;
    /// The attribute's leading integer, or `fallback` when it is absent or not a number.
    [[nodiscard]] int integer(std::string_view name, int fallback = 0) const;
    /// The attribute as a number, or none when it is absent or not a number.
    [[nodiscard]] std::optional<double> number(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> attributes_;
};

/// A level file that cannot be played: the message names the file and the fault.
class LevelFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One level, read from its XML document. Every value sits in an attribute; elements are found by name anywhere
/// below the root, the first one counting:
///
///     <xml>
///       <config>
///         <points pointsA="15" pointsB="5"/>          optional: pop points and combo step
///         <stars star1="3000" star2="10000" star3="20000"/>   required, star1 at least
///         <flys maxNum="8" flyPoints1="25" flyPoints2="50" flyPoints3="0"/>   optional
///         <cannon balls="30"/>                        required: the shots of the level
///         <background ident="01_houses"/>             optional
///         <booster boosterId="11" bubbleAmount="3"/>  optional, read as config/booster
///       </config>
///       <flyBooster value="0"/>                       optional
///       <startballs><line><ball type="3"/>...</line></startballs>   optional: the cannon's first bubbles
///       <balls><line><ball type="0"/><ball/>...</line>...</balls>   required: the rows, top row first
///     </xml>
///
/// A `ball` without `type` is an empty cell; its other attributes (`freeze`, `counter`, `colorType1`, `colorType2`,
/// `colorType`, `chanceOfAppearance`, `points`) belong to the kinds that read them.
///
/// A file holds at most `MAX_ROWS` rows of at most `MAX_CELLS` balls, and the cannon at most `MAX_CELLS` first bubbles;
/// what lies beyond is dropped with a warning.
struct LevelFile {
    /// Five times the tallest level made so far (20 rows), and as many as the field sets up and arms in a moment.
    static constexpr std::size_t MAX_ROWS = 100;
    /// A row shows 11 or 10 cells; a few more are read and cut by the grid, as the rows were written.
    static constexpr std::size_t MAX_CELLS = 32;

    std::string fileName;
    std::optional<int> pointsA;
    std::optional<int> pointsB;
    /// The star thresholds by index, `star0` to `star9`, in index order.
    std::vector<std::pair<int, double>> stars;
    int cannonBalls = 0;
    std::string background;
    std::map<std::string, int, std::less<>> flys;
    std::optional<int> boosterAmount;
    std::string boosterId;
    int flyBooster = 0;
    std::vector<std::string> startBalls;
    /// The rows as written, before a row is cut to its cell count.
    std::vector<std::vector<BallSpec>> rows;

    /// The first star threshold, the least points that win.
    [[nodiscard]] double star1() const;

    /// Reads a document; throws `LevelFileError` for text that is not XML or lacks a required element.
    [[nodiscard]] static LevelFile parse(std::string_view text, const std::string& fileName);
    /// Reads a file from disk, with the same refusals and one for a file that cannot be read.
    [[nodiscard]] static LevelFile load(const std::string& path);
};

} // namespace tovik
