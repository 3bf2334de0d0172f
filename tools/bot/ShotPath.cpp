/*
 * Follows a shot as a ball moving along a ray and finds the cell it would settle in. Each pass
 * takes the nearest of three distances: to a bubble, the ceiling or a wall. A wall mirrors the ray
 * and starts another pass; the other two end the flight, and the board resolves the snap rule's
 * pick into a cell.
 */
#include "bot/ShotPath.h"

#include "field/ShotController.h"

#include <cmath>
#include <limits>

namespace tovik {

namespace {
// A flight that turns back more often than this has flown flatter than any aim the cannon allows.
constexpr int kMostBounces = 40;
} // namespace

// The centres are worked out once, with the ceiling where it is now. The board is held by
// reference, so it must outlive the path and stay unchanged.
ShotPath::ShotPath(const Board& board) : board_(board) {
    const auto& g = board.geometry();
    for (auto cell : board.occupied()) {
        bubbles_.emplace_back(cell, g.fieldCentre(cell.row, cell.column));
    }
}

std::optional<Landing> ShotPath::trace(Point direction) const {
    const auto& g = board_.geometry();
    const float length = direction.length();
    // The negated test also refuses a NaN direction, for which the comparison is false.
    if (length == 0 || !(direction.y / length <= -g.minimumRise)) {
        return std::nullopt;
    }
    Point d = direction * (1.0f / length);
    Point p = g.cannon;
    // Contact is reckoned for the ball's centre: with a radius of 22 it meets a bubble at a
    // distance of 44, and between walls at 0 and 640 it turns at x 22 and 618.
    const float reach = 2 * g.ballRadius;
    const float left = g.leftWall + g.ballRadius;
    const float right = g.rightWall - g.ballRadius;
    const float ceiling = g.ceilingY + g.ballRadius;
    for (int bounce = 0; bounce <= kMostBounces; ++bounce) {
        float best = std::numeric_limits<float>::max();
        std::optional<GridCell> touched;
        Point touchedCentre;
        for (const auto& [cell, centre] : bubbles_) {
            // The first t at which |p + t d - centre| = reach.
            const Point m = p - centre;
            const float b = m.x * d.x + m.y * d.y;
            const float c = m.x * m.x + m.y * m.y - reach * reach;
            // A ball clear of a bubble and moving away from it cannot meet it. For a bubble 100
            // units straight ahead and a reach of 44, b is -100, c is 8064 and disc is 1936, so t
            // is 100 - 44 = 56.
            if (b > 0 && c > 0) {
                continue;
            }
            const float disc = b * b - c;
            if (disc < 0) {
                continue;
            }
            // A ball that already overlaps a bubble gets a negative root, raised to 0, so it stops
            // where it is.
            const float t = std::max(0.0f, -b - std::sqrt(disc));
            if (t < best) {
                best = t;
                touched = cell;
                touchedCentre = centre;
            }
        }
        const float tCeiling = d.y < 0 ? (ceiling - p.y) / d.y : std::numeric_limits<float>::max();
        const float tWall = d.x > 0   ? (right - p.x) / d.x
                            : d.x < 0 ? (left - p.x) / d.x
                                      : std::numeric_limits<float>::max();
        // On equal distances a bubble wins over the ceiling, and the ceiling over a wall.
        if (touched && best <= tCeiling && best <= tWall) {
            const Point ball = p + d * best;
            const Point gridBall{ball.x, ball.y - g.ceilingY};
            const Point gridTouched = g.gridCentre(touched->row, touched->column);
            // The angle from the ball towards the bubble it met, y down, as the snap rule wants it.
            const double theta = std::atan2(touchedCentre.y - ball.y, touchedCentre.x - ball.x);
            const Cell picked =
                ShotController::pickCell({static_cast<int>(gridTouched.x), static_cast<int>(gridTouched.y)}, theta);
            const auto pickedCell = board_.cellAt({static_cast<float>(picked.x), static_cast<float>(picked.y)});
            return Landing{board_.resolve(pickedCell, gridBall), touched, ball, bounce};
        }
        if (tCeiling <= tWall) {
            const Point ball = p + d * tCeiling;
            const Point gridBall{ball.x, ball.y - g.ceilingY};
            const Cell picked = ShotController::pickCeilingCell(ball.x);
            const auto pickedCell = board_.cellAt({static_cast<float>(picked.x), static_cast<float>(picked.y)});
            return Landing{board_.resolve(pickedCell, gridBall), std::nullopt, ball, bounce};
        }
        p = p + d * tWall;
        d.x = -d.x;
    }
    return std::nullopt;
}

} // namespace tovik
