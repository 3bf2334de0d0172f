#pragma once

#include "bot/Board.h"

#include <optional>
#include <vector>

namespace tovik {

/// Where a shot's flight ends: what it met and the cell it settles in.
struct Landing {
    GridCell cell;
    /// The grid bubble met, or none for the ceiling.
    std::optional<GridCell> touched;
    /// The ball's centre at the meeting, in field units.
    Point ball;
    int bounces = 0;
};

/// The flight of the cannon's bubble as the field's physics flies it: a straight line from the cannon that turns
/// back off the side walls without loss until the ball meets a grid bubble or the ceiling, then the field's snap
/// rule. Made once for a board; `trace` may then be asked for many aims.
class ShotPath {
public:
    explicit ShotPath(const Board& board);

    /// The flight along `direction` (y up is negative); none for an aim the cannon refuses or a flight that never
    /// ends.
    [[nodiscard]] std::optional<Landing> trace(Point direction) const;

private:
    const Board& board_;
    std::vector<std::pair<GridCell, Point>> bubbles_;
};

} // namespace tovik
