/*
 * Simulates the bubble field on a copy of a snapshot, to tell what a shot would do. A landing
 * point is turned into a cell by cellAt or resolve, and settle then places the bubble there and
 * plays out explosions, pops, thawing and falling. The grid in cells_ is the source of truth, and
 * occupied_ is a list derived from it. Since put changes only the grid, index must run before
 * anything reads that list again. A settled shot stays on the board, so comparing several shots
 * from one position takes a fresh copy for each.
 */
#include "bot/Board.h"

#include "field/BubbleData.h"

#include <algorithm>
#include <deque>
#include <limits>

namespace tovik {

namespace {
bool listed(const std::vector<GridCell>& list, GridCell cell) {
    return std::find(list.begin(), list.end(), cell) != list.end();
}

// The kinds that sleep until a pop beside them wakes them, and then act every turn.
bool wakes(const std::string& type) {
    return type == BubbleData::TYPE_CLOUD || type == BubbleData::TYPE_HIVE || type == BubbleData::TYPE_BUMBLEBEE ||
           type == BubbleData::TYPE_GAME_OVER;
}
} // namespace

// Cells that the snapshot does not report stay empty.
Board::Board(const FieldSnapshot& snapshot) : geometry_(snapshot.geometry) {
    // Room below the deepest bubble for the cells that a shot may fill.
    const int rows = static_cast<int>(snapshot.rows.size()) + 3;
    cells_.resize(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        auto& line = cells_[static_cast<std::size_t>(row)];
        line.resize(static_cast<std::size_t>(geometry_.cellsInRow(row)));
        for (int column = 0; column < static_cast<int>(line.size()); ++column) {
            if (const auto* seen = snapshot.at(row, column)) {
                line[static_cast<std::size_t>(column)] = *seen;
            }
        }
    }
    index();
}

// Lists the filled cells from the top row down, an order that deepestRow relies on when it reads
// the last entry.
void Board::index() {
    occupied_.clear();
    for (int row = 0; row < rows(); ++row) {
        const auto& line = cells_[static_cast<std::size_t>(row)];
        for (int column = 0; column < static_cast<int>(line.size()); ++column) {
            if (line[static_cast<std::size_t>(column)]) {
                occupied_.push_back({row, column});
            }
        }
    }
}

// Sets no lower limit on the field: a row below the stored ones is valid, at reports it as empty,
// and put creates it when needed.
bool Board::valid(GridCell cell) const {
    return cell.row >= 0 && cell.column >= 0 && cell.column < geometry_.cellsInRow(cell.row);
}

const SeenBubble* Board::at(GridCell cell) const {
    if (!valid(cell) || cell.row >= rows()) {
        return nullptr;
    }
    const auto& slot = cells_[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)];
    return slot ? &*slot : nullptr;
}

// The cell must be valid, as nothing here checks it. Adding rows can move the grid in memory, so a
// pointer obtained from at should not be kept across a call that may grow it.
void Board::put(GridCell cell, std::optional<SeenBubble> bubble) {
    while (cell.row >= rows()) {
        cells_.emplace_back(static_cast<std::size_t>(geometry_.cellsInRow(rows())));
    }
    cells_[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)] = std::move(bubble);
}

std::vector<GridCell> Board::neighbours(GridCell cell) const {
    // Every second row is shifted right by half a cell, so the columns above and below depend on the row.
    const int shift = cell.row % 2;
    // For cell (2, 4) the cells below are columns 4 and 3 of row 3; for (3, 4) they are columns 5
    // and 4 of row 4.
    const GridCell around[6] = {{cell.row, cell.column + 1},         {cell.row, cell.column - 1},
                                {cell.row + 1, cell.column + shift}, {cell.row + 1, cell.column + shift - 1},
                                {cell.row - 1, cell.column + shift}, {cell.row - 1, cell.column + shift - 1}};
    std::vector<GridCell> result;
    for (auto next : around) {
        // Only filled cells are returned, which is why callers use the result of at for them
        // without a null test.
        if (at(next)) {
            result.push_back(next);
        }
    }
    return result;
}

// Gives 0 both for an empty board and for one with bubbles in the ceiling row only.
int Board::deepestRow() const {
    return occupied_.empty() ? 0 : occupied_.back().row;
}

int Board::emptyCeilingCells() const {
    int empty = 0;
    for (int column = 0; column < geometry_.cellsInRow(0); ++column) {
        empty += at({0, column}) ? 0 : 1;
    }
    return empty;
}

// Looks for groups of at least two touching bubbles of one colour, which one more of that colour
// would bring to the three that settle needs for a pop. The result is the largest number of
// ceiling cells in one such group: two at the ceiling and one below them give 2.
int Board::ceilingPromise() const {
    int best = 0;
    std::vector<GridCell> seen;
    for (int column = 0; column < geometry_.cellsInRow(0); ++column) {
        const GridCell start{0, column};
        const auto* first = at(start);
        // A start cell already in an earlier group is skipped, since it would only yield that same
        // group again.
        if (!first || first->frozen || !first->colour || listed(seen, start)) {
            continue;
        }
        std::vector<GridCell> group{start};
        // The group serves as its own queue. The loop goes by index because push_back may move the
        // elements.
        for (std::size_t i = 0; i < group.size(); ++i) {
            for (auto next : neighbours(group[i])) {
                const auto* bubble = at(next);
                if (!bubble->frozen && bubble->colour == first->colour && !listed(group, next)) {
                    group.push_back(next);
                }
            }
        }
        seen.insert(seen.end(), group.begin(), group.end());
        if (group.size() >= 2) {
            const auto top = std::count_if(group.begin(), group.end(), [](GridCell c) { return c.row == 0; });
            best = std::max(best, static_cast<int>(top));
        }
    }
    return best;
}

// Reverses gridCentre, accepting only points that lie on a cell centre to within a thousandth of
// the pitch: a row value of 2.0005 gives row 2, while 2.4 gives nothing. The row comes first
// because the column offset depends on it.
std::optional<GridCell> Board::cellAt(Point grid) const {
    const float rowF = (grid.y - geometry_.cellRadius) / geometry_.rowPitch;
    const int row = static_cast<int>(std::lround(rowF));
    if (std::abs(rowF - static_cast<float>(row)) > 1e-3f || row < 0) {
        return std::nullopt;
    }
    const float columnF = (grid.x - geometry_.gridCentre(row, 0).x) / geometry_.cellPitch;
    const int column = static_cast<int>(std::lround(columnF));
    if (std::abs(columnF - static_cast<float>(column)) > 1e-3f || !valid({row, column})) {
        return std::nullopt;
    }
    return GridCell{row, column};
}

// Keeps the picked cell if it is free, and otherwise takes the empty cell nearest to the ball
// among those where a bubble could hold.
GridCell Board::resolve(std::optional<GridCell> picked, Point ballGrid) const {
    if (picked && free(*picked)) {
        return *picked;
    }
    // No cell further down than one row below the deepest bubble can touch one, so this range
    // covers all candidates.
    const int lastRow = deepestRow() + 2;
    std::optional<GridCell> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (int row = 0; row <= lastRow; ++row) {
        for (int column = 0; column < geometry_.cellsInRow(row); ++column) {
            const GridCell cell{row, column};
            // A bubble needs a neighbour to hang on, except in row 0, where the ceiling holds it.
            if (at(cell) || (row > 0 && neighbours(cell).empty())) {
                continue;
            }
            const Point centre = geometry_.gridCentre(row, column);
            const float distance = (centre - ballGrid).length();
            // On equal distances the first cell found stays, so the higher row wins, then the left
            // column.
            if (distance < bestDistance) {
                bestDistance = distance;
                best = cell;
            }
        }
    }
    if (best) {
        return *best;
    }
    const int column =
        std::clamp(static_cast<int>(std::floor(ballGrid.x / geometry_.cellPitch)), 0, geometry_.cellsInRow(0) - 1);
    return {0, column};
}

// Collects in bombs what a cactus takes with it, and runs again for each cactus it touches.
// Nothing is removed here, only thawed; settle does the removal.
void Board::explode(GridCell cactus, std::vector<GridCell>& bombs, std::vector<GridCell>& exploded) {
    // Marked before its neighbours are visited, or two adjacent cacti would set each other off
    // without end.
    exploded.push_back(cactus);
    auto around = neighbours(cactus);
    // The cactus joins its own surroundings so that it is taken too.
    around.push_back(cactus);
    for (auto cell : around) {
        auto* bubble = at(cell);
        if (!bubble) {
            continue;
        }
        if (bubble->type == BubbleData::TYPE_CACTUS && !listed(exploded, cell)) {
            explode(cell, bombs, exploded);
        }
        const bool taken = BubbleData::isSimpleType(bubble->type) || cell == cactus ||
                           bubble->type == BubbleData::TYPE_PRESENT || bubble->type == BubbleData::TYPE_MORPH;
        if (!taken) {
            continue;
        }
        // Ice absorbs one explosion. A frozen bubble beside two exploding cacti is thawed by the
        // first and taken by the second.
        if (bubble->frozen) {
            auto thawed = *bubble;
            thawed.frozen = false;
            put(cell, thawed);
        } else if (!listed(bombs, cell)) {
            bombs.push_back(cell);
        }
    }
}

// Plays out one shot on this board and returns what it caused. The cell must be valid, and the
// steps depend on their order: cacti, colour group, removal, goal check, then falling.
Settling Board::settle(GridCell cell, const std::string& type) {
    Settling result;
    result.ceilingBefore = emptyCeilingCells();
    const bool colour = BubbleData::isSimpleType(type);
    // For a simple type the type name is also the colour; other types have none and so form no
    // colour group.
    put(cell, SeenBubble{type, colour ? std::optional<std::string>(type) : std::nullopt, false});
    const auto around = neighbours(cell);
    for (auto next : around) {
        // A flower beside the landing cell ends the shot here, with the new bubble in place and
        // nothing popped.
        if (at(next)->type == BubbleData::TYPE_FLOWER) {
            result.flower = true;
            index();
            result.ceilingAfter = emptyCeilingCells();
            return result;
        }
    }

    // The group of the new bubble's colour, and the cacti that it sets off.
    std::vector<GridCell> group{cell};
    std::vector<GridCell> bombs;
    std::vector<GridCell> exploded;
    for (auto next : around) {
        const auto* bubble = at(next);
        // Cacti go off whatever the type of the shot. They do so before the colour search, so
        // bubbles thawed by an explosion can still join the group.
        if (bubble->type == BubbleData::TYPE_CACTUS && !bubble->frozen && !listed(exploded, next)) {
            explode(next, bombs, exploded);
        }
    }
    if (colour) {
        std::deque<GridCell> open{cell};
        while (!open.empty()) {
            const GridCell from = open.front();
            open.pop_front();
            for (auto next : neighbours(from)) {
                const auto* bubble = at(next);
                if (!bubble->frozen && bubble->colour == type && !listed(group, next)) {
                    group.push_back(next);
                    open.push_back(next);
                }
            }
        }
    }
    // A group of two is left out, but bombs are destroyed regardless of the group's size. The test
    // below keeps a cell that is in both from counting twice.
    std::vector<GridCell> destroyed = group.size() >= 3 ? group : std::vector<GridCell>{};
    for (auto bomb : bombs) {
        if (!listed(destroyed, bomb)) {
            destroyed.push_back(bomb);
        }
    }
    if (destroyed.empty()) {
        result.groupSize = static_cast<int>(group.size());
        for (auto next : around) {
            // Counts the neighbours of another colour that the new bubble now blocks. A shot
            // without a colour counts all its neighbours.
            result.covered += at(next)->colour == std::optional<std::string>(type) ? 0 : 1;
        }
        index();
        result.ceilingAfter = emptyCeilingCells();
        return result;
    }
    // A pop thaws the frozen bubbles beside it and wakes the obstacles that act each turn.
    std::vector<GridCell> woken;
    for (auto gone : destroyed) {
        // The type must be read before the cell is emptied on the lines below.
        if (const auto* bubble = at(gone)) {
            result.bonusShots += bubble->type == BubbleData::TYPE_PRESENT ? 1 : 0;
            result.obstaclesCleared += BubbleData::isSimpleType(bubble->type) ? 0 : 1;
        }
        put(gone, std::nullopt);
        result.clearedRowsSum += gone.row;
        // Sees the board with this cell already empty. A frozen obstacle next to two destroyed
        // cells is thawed by the first and woken by the second.
        for (auto next : neighbours(gone)) {
            const auto* bubble = at(next);
            if (bubble->frozen) {
                auto thawed = *bubble;
                thawed.frozen = false;
                put(next, thawed);
            } else if (wakes(bubble->type) && !listed(woken, next)) {
                woken.push_back(next);
            }
        }
    }
    result.popped = static_cast<int>(destroyed.size());
    // The falling step reads the type of each listed cell, so the list must no longer hold the
    // popped ones.
    index();
    // This count stays right after the fall, because a bubble in the ceiling row never falls.
    result.ceilingAfter = emptyCeilingCells();
    // Reaching the goal ends the shot, so falling and waking are not worked out in that case.
    if (result.ceilingAfter >= geometry_.goalCells) {
        result.goal = true;
        return result;
    }
    // What no chain of neighbours joins to the ceiling row falls.
    std::vector<std::vector<char>> attached(cells_.size());
    for (std::size_t row = 0; row < cells_.size(); ++row) {
        attached[row].assign(cells_[row].size(), 0);
    }
    // A search that starts from all ceiling bubbles at once and ignores colour and ice, since a
    // bubble of any kind holds up its neighbours.
    std::deque<GridCell> open;
    for (int column = 0; column < geometry_.cellsInRow(0); ++column) {
        if (at({0, column})) {
            attached[0][static_cast<std::size_t>(column)] = 1;
            open.push_back({0, column});
        }
    }
    while (!open.empty()) {
        const GridCell from = open.front();
        open.pop_front();
        for (auto next : neighbours(from)) {
            auto& mark = attached[static_cast<std::size_t>(next.row)][static_cast<std::size_t>(next.column)];
            if (!mark) {
                mark = 1;
                open.push_back(next);
            }
        }
    }
    // Emptying a cell leaves occupied_ unchanged, so the loop can go through it while bubbles
    // fall.
    for (auto occupiedCell : occupied_) {
        if (!attached[static_cast<std::size_t>(occupiedCell.row)][static_cast<std::size_t>(occupiedCell.column)]) {
            result.obstaclesCleared += BubbleData::isSimpleType(at(occupiedCell)->type) ? 0 : 1;
            put(occupiedCell, std::nullopt);
            result.clearedRowsSum += occupiedCell.row;
            ++result.fallen;
        }
    }
    // An obstacle woken by the pop may have fallen since, so only those still on the board count.
    for (auto cell : woken) {
        if (const auto* bubble = at(cell)) {
            ++result.woken;
            result.countersWoken += bubble->type == BubbleData::TYPE_GAME_OVER ? 1 : 0;
        }
    }
    index();
    return result;
}

} // namespace tovik
