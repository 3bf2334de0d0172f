/*
 * Reads a running scene into plain data for the bot, and turns an aim direction into a point that
 * a finger can touch. The geometry is filled first, because the column of each bubble is worked
 * out from its pitch and radius. The snapshot owns its data and describes one moment, so it has to
 * be taken again once the field changes.
 */
#include "bot/FieldSnapshot.h"

#include "field/GameScene.h"
#include "model/settings/ApplicationProperties.h"
#include "model/settings/ConfigBubbles.h"

#include <algorithm>

namespace tovik {

// The pointer refers to the snapshot's own rows and lasts only as long as they do; a short row, a
// bad index and an empty cell all give null.
const SeenBubble* FieldSnapshot::at(int row, int column) const {
    if (row < 0 || column < 0 || row >= static_cast<int>(rows.size())) {
        return nullptr;
    }
    const auto& line = rows[static_cast<std::size_t>(row)];
    if (column >= static_cast<int>(line.size()) || !line[static_cast<std::size_t>(column)]) {
        return nullptr;
    }
    return &*line[static_cast<std::size_t>(column)];
}

std::optional<Point> FieldGeometry::touchPoint(Point direction) const {
    const float length = direction.length();
    if (length == 0 || direction.y >= 0) {
        return std::nullopt;
    }
    const Point d = direction * (1.0f / length);
    // Kept off the zone's edges by this much, so that rounding to a pixel stays inside.
    constexpr float inset = 2;
    const float top = aimZone.top() + inset;
    const float bottom = aimZone.bottom() - inset;
    const float left = aimZone.left() + inset;
    const float right = aimZone.right() - inset;
    // far is the distance at which the ray leaves the zone, by the top or a side, whichever comes
    // first; near is where it enters over the bottom edge. With the default measures an aim
    // straight up has far 758 and near 42, and touches (320, 2). An aim with a rise of 0.08 passes
    // the side at about 319, before it would enter at 525, so it has no point.
    float far = (top - cannon.y) / d.y;
    if (d.x > 0) {
        far = std::min(far, (right - cannon.x) / d.x);
    } else if (d.x < 0) {
        far = std::min(far, (left - cannon.x) / d.x);
    }
    const float near = std::max(0.0f, (bottom - cannon.y) / d.y);
    if (far <= near) {
        return std::nullopt;
    }
    return cannon + d * far;
}

FieldSnapshot snapshotOf(GameScene& scene) {
    FieldSnapshot snapshot;
    auto& g = snapshot.geometry;
    g.cellPitch = BubbleGrid::DIAM;
    g.rowPitch = BubbleGrid::BUBBLES_VERTICAL_GAP;
    g.cellRadius = BubbleGrid::RADIUS;
    g.ballRadius = static_cast<float>(ConfigBubbles::ballSize_mathRadius().value());
    g.leftWall = 0;
    g.rightWall = static_cast<float>(ApplicationProperties::GAME_FIELD_WIDTH());
    g.ceilingY = scene.grid().layerY();
    g.cannon = scene.cannonPoint();
    g.evenRowCells = BubbleGrid::cellsInRow(0);
    g.oddRowCells = BubbleGrid::cellsInRow(1);
    g.goalCells = static_cast<int>(ConfigBubbles::ballLine_winBubbleCount().value());
    // The upper firing zone ends 40 above the cannon.
    g.aimZone = Rect{g.leftWall, 0, g.rightWall - g.leftWall, g.cannon.y - 40};

    for (const auto& body : scene.grid().bodies()) {
        auto* bubble = scene.bubbleOf(*body);
        if (!bubble || scene.baskets().isFalling(*body)) {
            continue;
        }
        const auto& record = recordOf(*body);
        const int row = BubbleGrid::rowOf(record.y);
        // The cast drops the fraction: with a pitch of 58 and a radius of 29, a record x of 87 in
        // row 0 gives (87 - 29) / 58 = 1.
        const int column = static_cast<int>((static_cast<float>(record.x) - g.gridCentre(row, 0).x) / g.cellPitch);
        if (row < 0 || column < 0) {
            continue;
        }
        if (static_cast<int>(snapshot.rows.size()) <= row) {
            snapshot.rows.resize(static_cast<std::size_t>(row) + 1);
        }
        auto& line = snapshot.rows[static_cast<std::size_t>(row)];
        if (static_cast<int>(line.size()) <= column) {
            line.resize(static_cast<std::size_t>(column) + 1);
        }
        line[static_cast<std::size_t>(column)] =
            SeenBubble{bubble->data().type(), bubble->matchColour(), bubble->data().isFreeze()};
    }
    auto& cannon = scene.cannon();
    for (std::size_t i = 0; i < 2 && i < cannon.numBubbles(); ++i) {
        snapshot.queue.push_back(cannon.getBubbleAt(i)->data().type());
    }
    snapshot.shots = scene.cannonBallsCounter();
    return snapshot;
}

} // namespace tovik
