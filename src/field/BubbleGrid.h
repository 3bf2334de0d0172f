#pragma once

#include "field/Bubble.h"
#include "field/FieldPhysics.h"
#include "field/LevelFile.h"

#include <map>
#include <vector>

namespace tovik {

class GameScene;

/// A cell of the offset grid in grid coordinates: rows of 11 and 10 cells in turn, 58 apart in a row and 52 between
/// rows, every second row shifted by half a cell.
struct Cell {
    int x = 0;
    int y = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

/// The bubbles that hang from the ceiling, by cell, with the ceiling row, the special bubbles and the obstacle kinds
/// met, and the scroll that keeps the deepest bubble in view. Grid coordinates never move; a body's field y is its
/// grid y plus the ceiling's offset.
class BubbleGrid {
public:
    static constexpr int RADIUS = 29;
    static constexpr int DIAM = 58;
    static constexpr int BUBBLES_VERTICAL_GAP = 52;
    static constexpr int BUBBLE_VISIBILITY_TOP_LINE = -29;

    explicit BubbleGrid(GameScene& scene) : scene_(scene) {}

    [[nodiscard]] static Cell cellAt(int row, int column);
    [[nodiscard]] static int rowOf(int gridY) { return (gridY - RADIUS) / BUBBLES_VERTICAL_GAP; }
    [[nodiscard]] static int cellsInRow(int row);
    /// Whether a grid position is the centre of a cell.
    [[nodiscard]] static bool isCell(Cell cell);
    [[nodiscard]] static int visibleAreaHeight();

    /// Builds the rows of the level; numbered colours join the colour lists as they are met.
    void build(const LevelFile& level);
    /// A new grid bubble at a field position; the cell must be free.
    Ref<PhysicsBody> addStaticBubble(const BallSpec& ball, int x, int y);

    [[nodiscard]] PhysicsBody* bodyAt(Cell cell) const;
    [[nodiscard]] bool isFree(Cell cell) const { return bodyAt(cell) == nullptr; }
    /// The bodies in the six cells around `cell`: same row right and left, the row below right and left, the row
    /// above right and left.
    [[nodiscard]] std::vector<Ref<PhysicsBody>> neighbours(Cell cell) const;
    /// Takes a body out of the map and the ceiling row.
    void remove(PhysicsBody& body);
    [[nodiscard]] bool contains(const PhysicsBody& body) const;
    /// Every body of the map, row by row from the top, left to right.
    [[nodiscard]] std::vector<Ref<PhysicsBody>> bodies() const;
    [[nodiscard]] std::size_t size() const;

    /// Every body that no chain of neighbours joins to the ceiling row.
    [[nodiscard]] std::vector<Ref<PhysicsBody>> detached() const;
    /// The deepest attached bubble, measured again.
    void recomputeDeepest();
    [[nodiscard]] int staticBubblesGroupMaxY() const { return maxY_; }

    [[nodiscard]] std::vector<Ref<PhysicsBody>>& topRow() { return top_; }
    [[nodiscard]] const std::vector<std::string>& obstaclesList() const { return obstacles_; }
    [[nodiscard]] std::vector<std::string>& superAvBallTypes() { return superAv_; }
    [[nodiscard]] std::vector<Bubble*> specials() const;
    void forgetSpecial(const Bubble* bubble);

    /// The ceiling's field y (the bodies' offset) and the grid layer's y (the views' offset, tweened).
    [[nodiscard]] float ceilingY() const { return ceilingY_; }
    [[nodiscard]] float layerY() const { return layerY_; }
    void setLayerY(float y) { layerY_ = y; }
    /// Moves the ceiling and every grid body at once.
    void shiftBodies(float shift);
    /// The ceiling's target after a scroll: min(468 - deepest, 0).
    [[nodiscard]] float scrollTarget() const;
    [[nodiscard]] static bool isBodyInVisibleArea(const PhysicsBody& body);
    void updateBubblesVisibility();

    void clear();

private:
    void registerColours(const Bubble& bubble);

    GameScene& scene_;
    std::map<int, std::map<int, Ref<PhysicsBody>>> cells_;
    std::vector<Ref<PhysicsBody>> top_;
    std::vector<Bubble*> specials_;
    std::vector<std::string> obstacles_;
    std::vector<std::string> superAv_;
    int maxY_ = 0;
    float ceilingY_ = 0;
    float layerY_ = 0;
};

} // namespace tovik
