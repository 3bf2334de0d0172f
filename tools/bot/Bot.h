#pragma once

#include "bot/Board.h"
#include "bot/FieldSnapshot.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tovik {

/// How finely and how far ahead the bot looks.
struct BotSettings {
    /// The step between two aims tried, in degrees.
    double aimStepDegrees = 0.2;
    /// How many of the best first shots are weighed again with the bubble that follows them.
    int lookahead = 10;
    /// A player who aims less well: above 1, the shot is drawn at random from this many of the best weighed, the
    /// ones that settle beside a flower left out. The draw comes from the seed and the snapshot, so that a seed
    /// plays the same game every time.
    int choices = 1;
};

/// The shot that the bot takes.
struct BotChoice {
    /// Tap the heroes first, to bring the second bubble forward.
    bool swap = false;
    /// The aim, a unit vector from the cannon (y down).
    Point direction;
    /// The bubble fired and the cell the bot expects it to settle in.
    std::string type;
    GridCell cell;
    double score = 0;
};

/// A careful player: it sees the snapshot only, tries every aim finely with both bubbles at the cannon, foresees
/// where each settles and what it pops and drops, and takes the shot that brings the ceiling goal nearest while
/// keeping colours together, with room to spare in the aim and never beside a flower. The same snapshot gives the
/// same choice; the seed only turns ties one way or the other, or draws among the better shots (`choices`).
class Bot {
public:
    explicit Bot(std::uint64_t seed = 0, BotSettings settings = {}) : seed_(seed), settings_(settings) {}

    /// None when the cannon has nothing to fire or no aim flies.
    [[nodiscard]] std::optional<BotChoice> choose(const FieldSnapshot& snapshot) const;

    /// One way to land in a cell: the middle of a run of neighbouring aims that all land there.
    struct Option {
        GridCell cell;
        Point direction;
        /// The run's width and the distance from its middle to the nearest aim that ends beside a flower, in degrees.
        double width = 0;
        double flowerMargin = 1e9;
    };
    /// Every cell that some aim reaches, each by its widest run of aims.
    [[nodiscard]] static std::vector<Option> options(const Board& board, double stepDegrees);

private:
    [[nodiscard]] double tieBreak(GridCell cell, const std::string& type) const;
    /// A number from the seed and what the snapshot shows, the same for the same field.
    [[nodiscard]] std::uint64_t draw(const FieldSnapshot& snapshot) const;

    std::uint64_t seed_;
    BotSettings settings_;
};

} // namespace tovik
