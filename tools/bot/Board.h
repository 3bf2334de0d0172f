#pragma once

#include "bot/FieldSnapshot.h"

#include <optional>
#include <string>
#include <vector>

namespace tovik {

/// A cell of the grid by row from the ceiling down and column from the left.
struct GridCell {
    int row = 0;
    int column = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

/// What one bubble settling in a cell does, as the bot reckons it.
struct Settling {
    /// A flower beside the cell ends the level there and then.
    bool flower = false;
    int popped = 0;
    int fallen = 0;
    /// The group that the new bubble joins when nothing pops, the new bubble included.
    int groupSize = 1;
    /// Neighbours that the new bubble covers without joining them.
    int covered = 0;
    /// Empty ceiling cells before and after.
    int ceilingBefore = 0;
    int ceilingAfter = 0;
    /// The cells emptied, popped or fallen, with their rows summed, for a taste of height.
    int clearedRowsSum = 0;
    int bonusShots = 0;
    /// Bubbles of the other kinds among those popped or fallen.
    int obstaclesCleared = 0;
    /// Obstacles that a pop beside them woke and that still hang: the game-over counters among them apart.
    int woken = 0;
    int countersWoken = 0;
    bool goal = false;
};

/// The bot's own copy of the grid with the rules of matching, cacti and falling, on which it tries its shots.
class Board {
public:
    Board(const FieldSnapshot& snapshot);

    [[nodiscard]] const FieldGeometry& geometry() const { return geometry_; }
    [[nodiscard]] int rows() const { return static_cast<int>(cells_.size()); }
    [[nodiscard]] bool valid(GridCell cell) const;
    [[nodiscard]] const SeenBubble* at(GridCell cell) const;
    [[nodiscard]] bool free(GridCell cell) const { return valid(cell) && !at(cell); }
    /// The occupied cells around `cell`, in the order in which a match spreads.
    [[nodiscard]] std::vector<GridCell> neighbours(GridCell cell) const;
    /// Every occupied cell, row by row.
    [[nodiscard]] const std::vector<GridCell>& occupied() const { return occupied_; }
    [[nodiscard]] int deepestRow() const;
    [[nodiscard]] int emptyCeilingCells() const;
    /// The most ceiling cells that one more bubble of a colour would empty: the ceiling cells of the largest
    /// ceiling group of two or more.
    [[nodiscard]] int ceilingPromise() const;
    /// The cell whose centre is at this grid position, if any.
    [[nodiscard]] std::optional<GridCell> cellAt(Point grid) const;

    /// Where a shot that met something settles: the cell picked, or when it is taken or off the grid, the free cell
    /// nearest the ball (grid units) that hangs from the ceiling or a bubble.
    [[nodiscard]] GridCell resolve(std::optional<GridCell> picked, Point ballGrid) const;

    /// Puts a bubble of `type` into the free cell and plays out the pops and falls.
    Settling settle(GridCell cell, const std::string& type);

private:
    void put(GridCell cell, std::optional<SeenBubble> bubble);
    void explode(GridCell cactus, std::vector<GridCell>& bombs, std::vector<GridCell>& exploded);
    void index();

    FieldGeometry geometry_;
    std::vector<std::vector<std::optional<SeenBubble>>> cells_;
    std::vector<GridCell> occupied_;
};

} // namespace tovik
