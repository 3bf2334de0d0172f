#include "LevelSource.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fmt/format.h>
#include <map>
#include <set>

#include "ContentError.h"
#include "field/LevelFile.h"

// A level text (levels/NNN.lvl) is a short header of "key: value" lines, then the line "grid:" and the field's
// rows, top row first, one character to a cell and a space between cells. Rows 1, 3, 5... hold 10 cells and are
// indented by one space, so that the text shows the field as it is played:
//
//     ; Level 3: pop three. A ";" starts a comment, anywhere.
//     shots: 25
//     stars: 4000 12000 22000
//     background: 01_houses
//     start: r b              the cannon's first bubbles, at most 11 colours
//     legend: m morph r b     a character of the author's own for a cell with attributes
//     grid:
//     r r r r b b b g g g g
//      r r . b b b . g g g
//     . . . . m . . . . . .
//
// Header keys (each once, but "legend" as often as needed):
//
//     shots: 9-90                 required: the cannon's shots
//     stars: A B C                required: the three thresholds, whole points, strictly rising
//     background: IDENT           required: one of the fourteen lands' pictures ("01_houses" ...)
//     start: COLOURS              the first bubbles of the cannon; each must be a colour on the field
//     booster: ID AMOUNT          a booster offer: ID 11, 12 or 13, AMOUNT the shots left (0-9) when it is offered
//     flies-at-start: 1-20        flies that are out when play starts
//     points: A B                 points per popped bubble and per streak step (15 5)
//     flies: MAX P1 P2 P3         the most flies at once and the points of each kind (8 25 50 0)
//     music: IDENT                (GameMusic_1)
//     coins: TEXT                 (100)
//
// Cells:
//
//     .  empty                    r b g y v o  red, blue, green, yellow, violet, orange
//     ?  a colour met earlier     R B G Y V O  the same, frozen
//     #  honeycomb                *  cactus           c  cloud          f  flower
//     h  hive (3)                 z  bumblebee (3)    x  game-over flower (5)
//
// A legend line gives one more character (any printable one not above, nor ":") and what it stands for:
//
//     legend: CHAR morph C1 C2                  two different colours; it matches as the first
//     legend: CHAR present C COUNTER CHANCE     colour, shots it adds (1-10), chance in percent (1-100)
//     legend: CHAR hive N | bumblebee N         a countdown of 0-3
//     legend: CHAR game_over N                  a countdown of 1-9
//
// The field must be playable: 6 to 100 rows (as many as the game reads); at least 6 top cells filled, and at most 5 of
// them bubbles that never pop, or the ceiling goal is met at once or never; every bubble joined to the top row; a
// colour before the first "?" in reading order; and every start colour on the field.
namespace tovik::pack {
namespace {

constexpr int minRows = 6;
constexpr int ceilingGoal = 6;
constexpr std::size_t startMax = 11;
constexpr std::string_view colourLetters = "rbgyvo";
constexpr std::string_view frozenLetters = "RBGYVO";

constexpr std::array backgrounds = {"01_houses", "02_candies",    "03_iceland",    "04_farm",         "05_oasis",
                                    "06_japan",  "07_trees",      "08_park",       "09_tibet",        "10_vestern",
                                    "11_canyon", "12_flowerland", "13_wonderland", "14_mushroom_town"};

/// Kinds that stay where they are until the level ends.
const std::set<std::string> unpoppable = {"honeycomb", "cloud", "hive", "bumblebee", "flower", "game_over"};

int cellsInRow(std::size_t row) {
    return row % 2 == 0 ? 11 : 10;
}

std::string trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto start = text.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) {
            break;
        }
        const auto end = std::min(text.find_first_of(" \t", start), text.size());
        out.emplace_back(text.substr(start, end - start));
        at = end;
    }
    return out;
}

/// The colour type ("0" to "5") of a colour letter, or nothing.
std::optional<std::string> colourOf(std::string_view letter) {
    if (letter.size() != 1) {
        return std::nullopt;
    }
    const auto at = colourLetters.find(letter.front());
    return at == std::string_view::npos ? std::nullopt : std::optional(std::to_string(at));
}

class Reader {
public:
    explicit Reader(std::string shown) : shown_(std::move(shown)) {}

    Level read(std::string_view text) {
        if (text.starts_with("\xEF\xBB\xBF")) {
            text.remove_prefix(3);
        }
        std::size_t number = 0;
        std::size_t at = 0;
        bool inGrid = false;
        while (at <= text.size()) {
            const auto end = std::min(text.find('\n', at), text.size());
            std::string line(text.substr(at, end - at));
            at = end + 1;
            ++number;
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            if (const auto comment = line.find(';'); comment != std::string::npos) {
                line.erase(comment);
                if (trim(line).empty()) {
                    continue;
                }
            }
            if (inGrid) {
                gridLine(line, number);
            } else if (!trim(line).empty()) {
                inGrid = headerLine(line, number);
            }
            if (end == text.size()) {
                break;
            }
        }
        finish(inGrid);
        return std::move(level_);
    }

private:
    [[noreturn]] void fail(std::size_t line, const std::string& problem) const {
        throw ContentError(shown_, line == 0 ? "" : fmt::format("line {}", line), problem);
    }

    int integer(const std::string& word, int low, int high, std::size_t line, const std::string& what) const {
        int value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size()) {
            fail(line, fmt::format("{} must be a whole number, not \"{}\"", what, word));
        }
        if (value < low || value > high) {
            fail(line, fmt::format("{} must be {} to {}, not {}", what, low, high, value));
        }
        return value;
    }

    std::string colour(const std::string& word, std::size_t line, const std::string& what) const {
        const auto type = colourOf(word);
        if (!type) {
            fail(line, fmt::format("{} must be a colour (r, b, g, y, v, o), not \"{}\"", what, word));
        }
        return *type;
    }

    void count(const std::vector<std::string>& values, std::size_t n, std::size_t line, const std::string& key,
               const std::string& form) const {
        if (values.size() != n) {
            fail(line, fmt::format("\"{}\" is written \"{}: {}\"", key, key, form));
        }
    }

    /// Reads one header line; true when it opens the grid.
    bool headerLine(const std::string& line, std::size_t number) {
        const auto colon = line.find(':');
        if (colon == std::string::npos) {
            fail(number, "a header line is \"key: value\"; the rows follow a line \"grid:\"");
        }
        const std::string key = trim(std::string_view(line).substr(0, colon));
        const std::string value = trim(std::string_view(line).substr(colon + 1));
        const auto v = words(value);
        if (key != "legend" && !seen_.emplace(key, number).second) {
            fail(number, fmt::format("\"{}\" is given twice, first on line {}", key, seen_[key]));
        }
        if (key == "grid") {
            if (!value.empty()) {
                fail(number, "the rows begin on the line after \"grid:\"");
            }
            return true;
        }
        if (key == "shots") {
            count(v, 1, number, key, "N");
            level_.shots = integer(v[0], 9, 90, number, "the shots");
        } else if (key == "stars") {
            count(v, 3, number, key, "A B C");
            for (const std::string& w : v) {
                level_.stars.push_back(integer(w, 1, 10'000'000, number, "a star's points"));
            }
            if (level_.stars[0] >= level_.stars[1] || level_.stars[1] >= level_.stars[2]) {
                fail(number, "the stars' points must rise strictly, the first lowest");
            }
        } else if (key == "background") {
            count(v, 1, number, key, "IDENT");
            if (std::find(backgrounds.begin(), backgrounds.end(), v[0]) == backgrounds.end()) {
                fail(number,
                     fmt::format("\"{}\" is no land's background (\"01_houses\" to \"14_mushroom_town\")", v[0]));
            }
            level_.background = v[0];
        } else if (key == "start") {
            if (v.empty() || v.size() > startMax) {
                fail(number, "\"start\" gives 1 to 11 colours, such as \"start: r b g\"");
            }
            for (const std::string& w : v) {
                level_.start.push_back(colour(w, number, "a start bubble"));
            }
            startLine_ = number;
        } else if (key == "booster") {
            count(v, 2, number, key, "ID AMOUNT");
            if (v[0] != "11" && v[0] != "12" && v[0] != "13") {
                fail(number, fmt::format("\"{}\" is no booster; they are 11, 12 and 13", v[0]));
            }
            level_.booster = LevelBooster{v[0], integer(v[1], 0, 9, number, "the booster's shots left")};
        } else if (key == "flies-at-start") {
            count(v, 1, number, key, "N");
            level_.startFlies = integer(v[0], 1, 20, number, "the flies at the start");
        } else if (key == "points") {
            count(v, 2, number, key, "A B");
            level_.pointsA = integer(v[0], 0, 1000, number, "the points of a bubble");
            level_.pointsB = integer(v[1], 0, 1000, number, "the points of a streak step");
        } else if (key == "flies") {
            count(v, 4, number, key, "MAX P1 P2 P3");
            level_.flyMax = integer(v[0], 0, 50, number, "the most flies");
            for (std::size_t i = 0; i < 3; ++i) {
                level_.flyPoints[i] = integer(v[i + 1], 0, 10000, number, "a fly's points");
            }
        } else if (key == "music") {
            count(v, 1, number, key, "IDENT");
            level_.music = printable(v[0], number, "the music's ident");
        } else if (key == "coins") {
            level_.coins = printable(value, number, "the coins");
        } else if (key == "legend") {
            legendLine(v, number);
        } else {
            fail(number, fmt::format("\"{}\" is no header key", key));
        }
        return false;
    }

    /// A text value that goes into the level file as it stands: printable ASCII only, as the file's XML may hold.
    std::string printable(const std::string& text, std::size_t number, const char* what) {
        for (const char c : text) {
            if (c < ' ' || c > '~') {
                fail(number, fmt::format("{} may hold printable ASCII characters only", what));
            }
        }
        return text;
    }

    void legendLine(const std::vector<std::string>& v, std::size_t number) {
        if (v.size() < 2 || v[0].size() != 1) {
            fail(number, "a legend line is \"legend: CHAR KIND ...\", such as \"legend: m morph r b\"");
        }
        const char key = v[0].front();
        if (builtIn(key) || key == ':' || key < '!' || key > '~') {
            fail(number, fmt::format("\"{}\" already stands for a cell, or cannot be one; choose another", key));
        }
        if (legend_.contains(key)) {
            fail(number, fmt::format("\"{}\" is given twice in the legend", key));
        }
        const std::string& kind = v[1];
        LevelCell cell;
        cell.attributes.emplace_back("type", kind);
        if (kind == "morph") {
            count(v, 4, number, "legend", "CHAR morph C1 C2");
            const std::string first = colour(v[2], number, "a morph's colour");
            const std::string second = colour(v[3], number, "a morph's colour");
            if (first == second) {
                fail(number, "a morph's two colours must differ");
            }
            cell.attributes.emplace_back("colorType1", first);
            cell.attributes.emplace_back("colorType2", second);
        } else if (kind == "present") {
            if (v.size() != 5) {
                fail(number, "a present needs its colour, counter and chance: \"legend: CHAR present C COUNTER "
                             "CHANCE\"");
            }
            cell.attributes.emplace_back("colorType", colour(v[2], number, "a present's colour"));
            cell.attributes.emplace_back("counter",
                                         std::to_string(integer(v[3], 1, 10, number, "a present's counter")));
            cell.attributes.emplace_back("chanceOfAppearance",
                                         std::to_string(integer(v[4], 1, 100, number, "a present's chance")));
        } else if (kind == "hive" || kind == "bumblebee" || kind == "game_over") {
            count(v, 3, number, "legend", "CHAR " + kind + " N");
            const int high = kind == "game_over" ? 9 : 3;
            cell.attributes.emplace_back("counter", std::to_string(integer(v[2], kind == "game_over" ? 1 : 0, high,
                                                                           number, "a " + kind + "'s counter")));
        } else {
            fail(number, fmt::format("\"{}\" is no kind for the legend; it gives morph, present, hive, bumblebee "
                                     "and game_over",
                                     kind));
        }
        legend_.emplace(key, std::move(cell));
    }

    static bool builtIn(char c) {
        return c == '.' || colourLetters.find(c) != std::string_view::npos ||
               frozenLetters.find(c) != std::string_view::npos ||
               std::string_view("?#*cfhzx").find(c) != std::string_view::npos;
    }

    /// The cell that a built-in character stands for.
    static LevelCell cellOf(char c) {
        LevelCell cell;
        auto add = [&](const char* name, std::string value) { cell.attributes.emplace_back(name, std::move(value)); };
        if (const auto at = colourLetters.find(c); at != std::string_view::npos) {
            add("type", std::to_string(at));
        } else if (const auto frozen = frozenLetters.find(c); frozen != std::string_view::npos) {
            add("type", std::to_string(frozen));
            add("freeze", "true");
        } else if (c == '?') {
            add("type", "rand");
        } else if (c == '#') {
            add("type", "honeycomb");
        } else if (c == '*') {
            add("type", "cactus");
        } else if (c == 'c') {
            add("type", "cloud");
        } else if (c == 'f') {
            add("type", "flower");
        } else if (c == 'h') {
            add("type", "hive");
            add("counter", "3");
        } else if (c == 'z') {
            add("type", "bumblebee");
            add("counter", "3");
        } else if (c == 'x') {
            add("type", "game_over");
            add("counter", "5");
        }
        return cell;
    }

    void gridLine(const std::string& line, std::size_t number) {
        if (trim(line).empty()) {
            if (!level_.rows.empty() && blankAfterRows_ == 0) {
                blankAfterRows_ = number;
            }
            return;
        }
        if (blankAfterRows_ != 0) {
            fail(blankAfterRows_, "a blank line inside the grid; an empty row is written with \".\"");
        }
        if (line.find('\t') != std::string::npos) {
            fail(number, "the grid is laid out with spaces, not tabs");
        }
        const std::size_t row = level_.rows.size();
        const bool offset = row % 2 == 1;
        const std::size_t indent = line.find_first_not_of(' ');
        if (indent != (offset ? 1u : 0u)) {
            fail(number, offset ? fmt::format("row {} is an offset row: indent it by one space", row)
                                : fmt::format("row {} starts at the margin, without indent", row));
        }
        const auto cells = words(line);
        for (const std::string& w : cells) {
            if (w.size() != 1) {
                fail(number,
                     fmt::format("row {}: \"{}\": a cell is one character, with a space between cells", row, w));
            }
        }
        const int want = cellsInRow(row);
        if (static_cast<int>(cells.size()) != want) {
            fail(number, fmt::format("row {} has {} cells; {} row has {}", row, cells.size(),
                                     offset ? "an offset" : "a full", want));
        }
        std::vector<LevelCell> out;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const char ch = cells[c].front();
            if (builtIn(ch)) {
                out.push_back(cellOf(ch));
            } else if (const auto it = legend_.find(ch); it != legend_.end()) {
                out.push_back(it->second);
            } else {
                fail(number,
                     fmt::format("row {}, cell {}: \"{}\" stands for no cell and is not in the legend", row, c, ch));
            }
        }
        level_.rows.push_back(std::move(out));
        rowLines_.push_back(number);
    }

    void finish(bool inGrid) {
        for (const char* key : {"shots", "stars", "background"}) {
            if (!seen_.contains(key)) {
                fail(0, fmt::format("the header needs \"{}\"", key));
            }
        }
        if (!inGrid) {
            fail(0, "no grid: the rows follow a line \"grid:\"");
        }
        if (level_.rows.size() < static_cast<std::size_t>(minRows)) {
            fail(rowLines_.empty() ? seen_["grid"] : rowLines_.back(),
                 fmt::format("the grid has {} rows; a level has at least {}", level_.rows.size(), minRows));
        }
        if (level_.rows.size() > LevelFile::MAX_ROWS) {
            fail(rowLines_.back(), fmt::format("the grid has {} rows; the game reads at most {}", level_.rows.size(),
                                               LevelFile::MAX_ROWS));
        }
        checkField();
    }

    void checkField() const {
        const auto& rows = level_.rows;
        const auto& top = rows.front();
        const auto filled = std::count_if(top.begin(), top.end(), [](const LevelCell& c) { return !c.empty(); });
        if (filled < ceilingGoal) {
            fail(rowLines_[0], fmt::format("{} top cells are filled; the ceiling goal of {} would be met at once",
                                           filled, ceilingGoal));
        }
        const auto fixed = std::count_if(
            top.begin(), top.end(), [](const LevelCell& c) { return !c.empty() && unpoppable.contains(c.type()); });
        if (top.size() - fixed < static_cast<std::size_t>(ceilingGoal)) {
            fail(rowLines_[0], fmt::format("{} top cells hold bubbles that never pop; the ceiling goal could never be "
                                           "met",
                                           fixed));
        }

        std::set<std::string> colours;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                const LevelCell& cell = rows[r][c];
                if (cell.empty()) {
                    continue;
                }
                if (cell.type() == "rand" && colours.empty()) {
                    fail(rowLines_[r], fmt::format("row {}, cell {}: a \"?\" takes a colour met before it, and there "
                                                   "is none yet",
                                                   r, c));
                }
                for (const auto& [name, value] : cell.attributes) {
                    const bool colourType = name == "type" && value.size() == 1 && value[0] >= '0' && value[0] <= '5';
                    if (colourType || name == "colorType1" || name == "colorType2" || name == "colorType") {
                        colours.insert(value);
                    }
                }
            }
        }
        for (std::size_t i = 0; i < level_.start.size(); ++i) {
            if (!colours.contains(level_.start[i])) {
                fail(startLine_, fmt::format("start bubble {} is of colour \"{}\", which is on no cell of the field",
                                             i + 1, colourLetters[std::stoi(level_.start[i])]));
            }
        }
        checkJoined();
    }

    /// Every bubble must hang from the top row through its neighbours, or it falls at the first shot.
    void checkJoined() const {
        const auto& rows = level_.rows;
        std::vector<std::vector<bool>> held(rows.size());
        std::vector<std::pair<int, int>> open;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            held[r].assign(rows[r].size(), false);
        }
        for (std::size_t c = 0; c < rows[0].size(); ++c) {
            if (!rows[0][c].empty()) {
                held[0][c] = true;
                open.emplace_back(0, static_cast<int>(c));
            }
        }
        while (!open.empty()) {
            const auto [r, c] = open.back();
            open.pop_back();
            // Offset rows sit half a cell to the right, so their neighbours above and below are c and c + 1.
            const int shift = r % 2 == 1 ? 0 : -1;
            const std::array<std::pair<int, int>, 6> around = {{{r, c - 1},
                                                                {r, c + 1},
                                                                {r - 1, c + shift},
                                                                {r - 1, c + shift + 1},
                                                                {r + 1, c + shift},
                                                                {r + 1, c + shift + 1}}};
            for (const auto& [nr, nc] : around) {
                if (nr < 0 || nr >= static_cast<int>(rows.size()) || nc < 0 ||
                    nc >= static_cast<int>(rows[nr].size()) || held[nr][nc] || rows[nr][nc].empty()) {
                    continue;
                }
                held[nr][nc] = true;
                open.emplace_back(nr, nc);
            }
        }
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                if (!rows[r][c].empty() && !held[r][c]) {
                    fail(rowLines_[r], fmt::format("row {}, cell {}: this bubble is not joined to the top row and "
                                                   "would fall at the first shot",
                                                   r, c));
                }
            }
        }
    }

    std::string shown_;
    Level level_;
    std::map<std::string, std::size_t> seen_;
    std::map<char, LevelCell> legend_;
    std::vector<std::size_t> rowLines_;
    std::size_t startLine_ = 0;
    std::size_t blankAfterRows_ = 0;
};

} // namespace

Level readLevel(std::string_view text, const std::string& shown) {
    return Reader(shown).read(text);
}

} // namespace tovik::pack
