#pragma once

#include "platform/display/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace tovik {

class GameScene;

/// One bubble of the grid as a player sees it: its kind, the colour it matches as, and the frost on it.
struct SeenBubble {
    /// "0" to "5" for the colours, else the kind's name ("cactus", "flower", ...).
    std::string type;
    /// The colour that a shot of that colour joins, if any.
    std::optional<std::string> colour;
    bool frozen = false;
    friend bool operator==(const SeenBubble&, const SeenBubble&) = default;
};

/// The fixed measures of the field that a player learns by looking, in field units (x to the right, y down).
struct FieldGeometry {
    float cellPitch = 58;
    float rowPitch = 52;
    /// Half a cell: a bubble's drawn radius and the shift of every second row.
    float cellRadius = 29;
    /// The radius with which a bubble meets another or a wall.
    float ballRadius = 22;
    float leftWall = 0;
    float rightWall = 640;
    /// Where the ceiling line is now: the grid's scroll, 0 or less.
    float ceilingY = 0;
    Point cannon{320, 760};
    int evenRowCells = 11;
    int oddRowCells = 10;
    /// The sine of the flattest aim that fires.
    float minimumRise = 0.08f;
    /// Empty cells in the ceiling row that win the level.
    int goalCells = 6;
    /// Where a finger aims: the firing zone above the cannon, as far as the field reaches across.
    Rect aimZone{0, 0, 640, 720};

    [[nodiscard]] int cellsInRow(int row) const { return row % 2 == 0 ? evenRowCells : oddRowCells; }
    /// A cell's centre on the grid, whose ceiling is at 0.
    [[nodiscard]] Point gridCentre(int row, int column) const {
        return {cellRadius + cellPitch * static_cast<float>(column) + (row % 2 == 1 ? cellRadius : 0.0f),
                cellRadius + rowPitch * static_cast<float>(row)};
    }
    /// The point of the aim zone where a finger aims along `direction` from the cannon, as far from the cannon as
    /// the zone allows, so that a small slip turns the aim least; none when the aim passes outside the zone.
    [[nodiscard]] std::optional<Point> touchPoint(Point direction) const;
    /// The same cell where it shows on the field now.
    [[nodiscard]] Point fieldCentre(int row, int column) const {
        Point p = gridCentre(row, column);
        return {p.x, p.y + ceilingY};
    }
};

/// Everything that the bot may know of a field at rest: the grid by row from the ceiling down (a row may be shorter
/// than its cells; what is missing is empty), the two bubbles at the cannon, the shots left and the geometry.
struct FieldSnapshot {
    std::vector<std::vector<std::optional<SeenBubble>>> rows;
    /// The next bubble first, then the one a swap brings forward.
    std::vector<std::string> queue;
    int shots = 0;
    FieldGeometry geometry;

    [[nodiscard]] const SeenBubble* at(int row, int column) const;
};

/// What `scene` shows now.
[[nodiscard]] FieldSnapshot snapshotOf(GameScene& scene);

} // namespace tovik
