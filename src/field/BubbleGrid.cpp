/*
 * Keeps the hanging bubbles in a map from grid y to grid x, beside their physics bodies and views.
 * `build` feeds each ball of the level through `addStaticBubble`, which enters it in the map, the
 * physics space, the scene's bubble table and the colour lists. `neighbours` reads the map by
 * fixed offsets, and `detached` uses it to find what has lost its hold on the ceiling row. The
 * map's keys stay put during a scroll: `shiftBodies` moves the bodies, while the views follow the
 * layer's own offset. After removals `recomputeDeepest` has to run before `scrollTarget` can give
 * a new value.
 */
#include "field/BubbleGrid.h"

#include "field/BubbleFactory.h"
#include "field/GameScene.h"
#include "model/settings/ConfigBubbles.h"

#include <algorithm>
#include <deque>
#include <set>

namespace tovik {

Cell BubbleGrid::cellAt(int row, int column) {
    // Row 1, column 2 gives x = 29 + 116 + 29 = 174 and y = 29 + 52 = 81.
    return {RADIUS + DIAM * column + RADIUS * (row % 2), RADIUS + BUBBLES_VERTICAL_GAP * row};
}

int BubbleGrid::cellsInRow(int row) {
    // Rows count from 0, so the even indices are the first, third and further odd lines of the
    // setting's name.
    return static_cast<int>(row % 2 == 0 ? ConfigBubbles::ballLine_oddNumber().value()
                                         : ConfigBubbles::ballLine_evenNumber().value());
}

bool BubbleGrid::isCell(Cell cell) {
    // The lower bound is needed because a remainder can be 0 for negative values too: y = -23
    // gives -52 % 52 = 0.
    if (cell.y < RADIUS || (cell.y - RADIUS) % BUBBLES_VERTICAL_GAP != 0) {
        return false;
    }
    const int row = rowOf(cell.y);
    // Takes off the half-cell shift of odd rows. At y = 81, x = 87 leaves 29, which is no multiple
    // of 58, so no cell is centred there.
    const int offset = cell.x - RADIUS - RADIUS * (row % 2);
    if (offset < 0 || offset % DIAM != 0) {
        return false;
    }
    return offset / DIAM < cellsInRow(row);
}

int BubbleGrid::visibleAreaHeight() {
    return static_cast<int>(ConfigBubbles::ballLine_stageVisibleLines().value()) * BUBBLES_VERTICAL_GAP;
}

void BubbleGrid::build(const LevelFile& level) {
    for (std::size_t r = 0; r < level.rows.size(); ++r) {
        const int row = static_cast<int>(r);
        const auto& balls = level.rows[r];
        // Balls beyond the row's width are dropped.
        const auto count = std::min<std::size_t>(balls.size(), static_cast<std::size_t>(cellsInRow(row)));
        for (std::size_t c = 0; c < count; ++c) {
            const auto& ball = balls[c];
            auto type = ball.get("type");
            if (!type) {
                // The cell stays empty, but the column still counts, so later balls keep their
                // places.
                continue;
            }
            if (BubbleData::isSimpleType(*type) && !BubbleFactory::isAvailable(*type)) {
                // Done before the bubble is made, so that a "rand" ball further on can already
                // draw this colour.
                BubbleFactory::addAvailable(*type);
                if (std::find(superAv_.begin(), superAv_.end(), *type) == superAv_.end()) {
                    superAv_.push_back(*type);
                }
            }
            const Cell cell = cellAt(row, static_cast<int>(c));
            // Grid y becomes field y here, and `addStaticBubble` takes the same whole-number
            // offset off again. With the layer at -104, row 0 is passed as -75 and stored as 29.
            addStaticBubble(ball, cell.x, cell.y + static_cast<int>(layerY_));
        }
    }
    // Colour bubbles first, so that the other kinds are drawn over them.
    scene_._ballsGraphicsContainer->sortChildren([](const DisplayObject& a, const DisplayObject& b) {
        auto simple = [](const DisplayObject& o) {
            // A child that is not a bubble counts as not simple and sorts behind the colours.
            auto* bubble = dynamic_cast<const Bubble*>(&o);
            return bubble && bubble->isSimpleType();
        };
        return simple(a) && !simple(b);
    });
}

// The ball needs a type, since the factory throws without one; `build` skips such balls
// beforehand. The body is made first because its serial is the key under which the scene keeps the
// view.
Ref<PhysicsBody> BubbleGrid::addStaticBubble(const BallSpec& ball, int x, int y) {
    auto body = FieldPhysics::makeStaticBubble({static_cast<float>(x), static_cast<float>(y)});
    const int gridY = y - static_cast<int>(layerY_);
    cells_[gridY][x] = body;
    auto& record = recordOf(*body);
    record.x = x;
    record.y = gridY;
    record.points = ball.integer("points", 0);
    scene_.physics_.space().add(body);
    body->addCallbackType(scene_.physics_.staticBubbleType);
    if (gridY == RADIUS) {
        top_.push_back(body);
    }

    auto bubble = BubbleFactory::getBallFromXML(ball);
    scene_.bubbles_[body->serial()] = bubble;
    bubble->setBody(body);
    if (bubble->data().isSpecial()) {
        // A plain pointer: the scene's table holds the view, so `forgetSpecial` must be called
        // before the view goes away.
        specials_.push_back(bubble.get());
    }
    // The view gets grid y, as its layer adds the scroll, while the body was placed at field y.
    bubble->setPosition(static_cast<float>(x), static_cast<float>(gridY));
    const auto& type = bubble->data().type();
    if (BubbleData::isObstacle(type) && std::find(obstacles_.begin(), obstacles_.end(), type) == obstacles_.end()) {
        obstacles_.push_back(type);
    }
    // Only grows here; a removal does not lower it.
    maxY_ = std::max(maxY_, gridY);
    scene_._ballsGraphicsContainer->addChild(bubble);
    registerColours(*bubble);
    return body;
}

// Adds what a new bubble brings to the colours on the field and to those met in the level. A morph
// bubble with colours "1" and "4" makes both available, but only "4" can join the second list.
void BubbleGrid::registerColours(const Bubble& bubble) {
    std::string last = bubble.data().type();
    // The type is a colour already on the field, so it brings nothing new.
    if (BubbleFactory::isAvailable(last)) {
        return;
    }
    const auto colours = bubble.fieldColours();
    for (const auto& colour : colours) {
        BubbleFactory::addAvailable(colour);
    }
    // A morph bubble offers the bonus balls its second colour; a bonus bubble, whose kind is no colour, none.
    if (last == BubbleData::TYPE_MORPH && !colours.empty()) {
        last = colours.back();
    }
    if (BubbleData::isSimpleType(last) && std::find(superAv_.begin(), superAv_.end(), last) == superAv_.end()) {
        superAv_.push_back(last);
    }
}

PhysicsBody* BubbleGrid::bodyAt(Cell cell) const {
    auto row = cells_.find(cell.y);
    if (row == cells_.end()) {
        return nullptr;
    }
    auto it = row->second.find(cell.x);
    return it == row->second.end() ? nullptr : it->second.get();
}

std::vector<Ref<PhysicsBody>> BubbleGrid::neighbours(Cell cell) const {
    // The vertical 52 must equal the row gap. From (87, 29) the cell below right is (116, 81),
    // which is row 1, column 1. The order here is also the order of the result.
    static constexpr std::array<Cell, 6> kAround{
        {{DIAM, 0}, {-DIAM, 0}, {RADIUS, 52}, {-RADIUS, 52}, {RADIUS, -52}, {-RADIUS, -52}}};
    std::vector<Ref<PhysicsBody>> result;
    for (auto offset : kAround) {
        auto row = cells_.find(cell.y + offset.y);
        if (row == cells_.end()) {
            continue;
        }
        auto it = row->second.find(cell.x + offset.x);
        if (it != row->second.end()) {
            result.push_back(it->second);
        }
    }
    return result;
}

// Leaves the physics space, the scene's view and the special list untouched; those are the
// caller's to update.
void BubbleGrid::remove(PhysicsBody& body) {
    const auto& record = recordOf(body);
    auto row = cells_.find(record.y);
    if (row != cells_.end()) {
        auto it = row->second.find(record.x);
        // The identity check keeps a different body that now holds the same cell.
        if (it != row->second.end() && it->second.get() == &body) {
            row->second.erase(it);
            if (row->second.empty()) {
                cells_.erase(row);
            }
        }
    }
    top_.erase(std::remove_if(top_.begin(), top_.end(), [&](const Ref<PhysicsBody>& b) { return b.get() == &body; }),
               top_.end());
}

bool BubbleGrid::contains(const PhysicsBody& body) const {
    auto* self = const_cast<PhysicsBody*>(&body);
    const auto& record = recordOf(*self);
    return bodyAt({record.x, record.y}) == &body;
}

std::vector<Ref<PhysicsBody>> BubbleGrid::bodies() const {
    std::vector<Ref<PhysicsBody>> all;
    for (const auto& [y, row] : cells_) {
        for (const auto& [x, body] : row) {
            all.push_back(body);
        }
    }
    return all;
}

std::size_t BubbleGrid::size() const {
    std::size_t count = 0;
    for (const auto& [y, row] : cells_) {
        count += row.size();
    }
    return count;
}

std::vector<Ref<PhysicsBody>> BubbleGrid::detached() const {
    // A flood fill from the ceiling row gives the same groups as a scan that links them row by row.
    std::set<std::uint64_t> attached;
    std::deque<PhysicsBody*> open;
    for (const auto& body : top_) {
        // A body listed in the ceiling row but no longer in the map holds nothing up.
        if (contains(*body) && attached.insert(body->serial()).second) {
            open.push_back(body.get());
        }
    }
    while (!open.empty()) {
        // Plain pointers are enough in the queue, because the map holds a reference to each body
        // during the search.
        auto* body = open.front();
        open.pop_front();
        const auto& record = recordOf(*body);
        for (const auto& next : neighbours({record.x, record.y})) {
            // Marked when queued, not when visited, so a body reached from several sides enters
            // the queue once.
            if (attached.insert(next->serial()).second) {
                open.push_back(next.get());
            }
        }
    }
    std::vector<Ref<PhysicsBody>> loose;
    for (const auto& body : bodies()) {
        if (!attached.count(body->serial())) {
            loose.push_back(body);
        }
    }
    return loose;
}

void BubbleGrid::recomputeDeepest() {
    // An empty grid ends at 0.
    maxY_ = 0;
    for (const auto& body : bodies()) {
        maxY_ = std::max(maxY_, recordOf(*body).y);
    }
}

std::vector<Bubble*> BubbleGrid::specials() const {
    // A copy, so a caller can walk it while `forgetSpecial` changes the original.
    return specials_;
}

void BubbleGrid::forgetSpecial(const Bubble* bubble) {
    specials_.erase(std::remove(specials_.begin(), specials_.end(), bubble), specials_.end());
}

// The stored grid positions and the layer's y are not changed, so cell lookups work the same
// before and after.
void BubbleGrid::shiftBodies(float shift) {
    ceilingY_ += shift;
    if (auto* ceiling = scene_.physics_.ceiling()) {
        ceiling->setPosition({ceiling->position().x, ceilingY_});
    }
    for (const auto& body : bodies()) {
        auto p = body->position();
        body->setPosition({p.x, p.y + shift});
    }
}

float BubbleGrid::scrollTarget() const {
    // With a visible height of 468, a deepest bubble at 601 gives -133; one at 29 would give 439
    // and is held at 0, so the ceiling never drops below its start.
    return std::min(static_cast<float>(visibleAreaHeight() - maxY_), 0.0f);
}

bool BubbleGrid::isBodyInVisibleArea(const PhysicsBody& body) {
    // Compares the ball's lower edge: a centre at -58 gives -29 and is hidden, one at -57 is
    // shown.
    return body.position().y + RADIUS > BUBBLE_VISIBILITY_TOP_LINE;
}

void BubbleGrid::updateBubblesVisibility() {
    for (const auto& body : bodies()) {
        if (auto* bubble = scene_.bubbleOf(*body)) {
            bubble->setVisible(isBodyInVisibleArea(*body));
        }
    }
}

// The colour and obstacle lists, the deepest value and both offsets keep their values.
void BubbleGrid::clear() {
    cells_.clear();
    top_.clear();
    specials_.clear();
}

} // namespace tovik
