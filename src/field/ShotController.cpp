/*
 * Carries a shot through its stages: createCannon loads and arms, fireCannonZoneClick launches the
 * physics ball, followBall moves the view along, and a contact, settle or
 * destroyCurrentCannonBubble ends the flight. The flags armed_ and inFlight_ keep the stages from
 * overlapping, so an ending clears inFlight_ before the ball leaves the space. A contact is turned
 * into a grid cell, where processCollision puts a static bubble for the matcher to examine. Flying
 * perks leave these decisions to the booster rules when there are any. The ball moves in field
 * coordinates and cells are in grid coordinates; the two differ by the grid's layerY.
 */
#include "field/ShotController.h"

#include "field/BubbleFactory.h"
#include "field/GameScene.h"
#include "model/settings/ApplicationProperties.h"
#include "platform/core/Random.h"

#include <cmath>
#include <limits>

namespace tovik {

namespace {
constexpr double kPi = 3.14159265358979323846;
// Both limits are compared with the centre x of a candidate cell; a centre on the limit already
// counts as outside the field.
constexpr int kRightLimit = 638;
constexpr int kLeftLimit = 6;
// The sine of the flattest angle that fires, about 4.6 degrees above the horizontal.
constexpr float kMinimumRise = 0.08f;
} // namespace

// The angle tells on which side the touched bubble lies, so the new cell is taken on the opposite
// side. With y down, -pi/2 means the touched bubble is straight above, which gives the cell below
// and to the right; 0 means it is to the right, which gives the cell one DIAM to the left in the
// same row. The four cases for beside and below swap to another cell at a side wall. The two upper
// cells are returned unchecked, so the result must still go through resolveCell.
Cell ShotController::pickCell(Cell touched, double theta) {
    constexpr int R = BubbleGrid::RADIUS;
    constexpr int D = BubbleGrid::DIAM;
    constexpr int G = BubbleGrid::BUBBLES_VERTICAL_GAP;
    if (theta > -3 * kPi / 4 && theta <= -kPi / 2) {
        Cell c{touched.x + R, touched.y + G};
        return c.x >= kRightLimit ? Cell{touched.x - R, touched.y + G} : c;
    }
    if (theta > -kPi / 2 && theta <= -kPi / 4) {
        Cell c{touched.x - R, touched.y + G};
        return c.x <= kLeftLimit ? Cell{touched.x + R, touched.y + G} : c;
    }
    if (theta <= -3 * kPi / 4 || theta >= 3 * kPi / 4) {
        Cell c{touched.x + D, touched.y};
        return c.x >= kRightLimit ? Cell{touched.x + R, touched.y + G} : c;
    }
    if (theta >= -kPi / 4 && theta < kPi / 4) {
        Cell c{touched.x - D, touched.y};
        return c.x <= kLeftLimit ? Cell{touched.x - R, touched.y + G} : c;
    }
    // Angles from 3 * pi / 4 up were taken above, so this covers a touched bubble below and to the
    // left of the ball; the last return covers the one below and to the right.
    if (theta >= kPi / 2) {
        return {touched.x + R, touched.y - G};
    }
    return {touched.x - R, touched.y - G};
}

Cell ShotController::pickCeilingCell(double contactX) {
    // A contact at 2.5 DIAM gives column 2, whose centre is RADIUS + 2 * DIAM. The clamp keeps a
    // contact at or past a side wall within columns 0 to 10.
    int column = static_cast<int>(std::floor(contactX / BubbleGrid::DIAM));
    column = std::clamp(column, 0, 10);
    return {BubbleGrid::RADIUS + BubbleGrid::DIAM * column, BubbleGrid::RADIUS};
}

Cell ShotController::resolveCell(Cell picked, Point ball) const {
    auto& grid = scene_.grid_;
    if (BubbleGrid::isCell(picked) && grid.isFree(picked)) {
        return picked;
    }
    // The nearest free cell that a bubble could hang in: one in the ceiling row or beside a grid bubble.
    const int rows = BubbleGrid::rowOf(grid.staticBubblesGroupMaxY()) + 2;
    std::optional<Cell> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column < BubbleGrid::cellsInRow(row); ++column) {
            const Cell cell = BubbleGrid::cellAt(row, column);
            if (!grid.isFree(cell) || (row > 0 && grid.neighbours(cell).empty())) {
                continue;
            }
            const float distance =
                Point{static_cast<float>(cell.x) - ball.x, static_cast<float>(cell.y) - ball.y}.length();
            // The strict comparison keeps the first of two equally near cells, so the upper row
            // wins, then the left column.
            if (distance < bestDistance) {
                bestDistance = distance;
                best = cell;
            }
        }
    }
    return best.value_or(pickCeilingCell(ball.x));
}

// The level's prepared start balls go first, in order; the cannon queue is asked once they have
// run out. The types of the first two loaded bubbles are handed to the queue as excluded, so the
// list is rebuilt before each draw.
Ref<Bubble> ShotController::getNextBall() {
    auto& start = scene_.startBalls_;
    Ref<Bubble> bubble;
    if (!start.empty()) {
        // Copied, because the erase below destroys the element.
        std::string type = start.front();
        start.erase(start.begin());
        bubble = BubbleFactory::getBallFromXML(BallSpec(type));
    } else {
        auto& cannon = *scene_.cannon_;
        scene_.excluded_.clear();
        for (std::size_t i = 0; i < 2 && i < cannon.numBubbles(); ++i) {
            scene_.excluded_.push_back(cannon.getBubbleAt(i)->data().type());
        }
        scene_.cannonQueue_->setAvailable(&BubbleFactory::AVAILABLE_TYPES);
        scene_.cannonQueue_->setExcluded(&scene_.excluded_);
        bubble = BubbleFactory::getBallFromXML(BallSpec(scene_.cannonQueue_->shift()));
    }
    bubble->setVisible(true);
    return bubble;
}

void ShotController::createCannon() {
    // Safe to call repeatedly: armed_ stays set until the next shot, so a second call neither
    // loads another bubble nor counts another arming.
    if (scene_.gameOverStatus || scene_.cannonBallsCounter_ <= 0 || inFlight_ || armed_) {
        return;
    }
    ++armings_;
    armed_ = true;
    if (!creatingCompleteDispatched_) {
        creatingCompleteDispatched_ = true;
        scene_.dispatch(GameSceneEvent::CREATING_COMPLETE, nullptr, true);
    }
    if (!ApplicationProperties::IS_MOBILE && scene_.level_.boosterAmount &&
        *scene_.level_.boosterAmount == scene_.cannonBallsCounter_) {
        scene_.dispatch(GameSceneEvent::BOOSTER_PROPOSE);
    }
    scene_.blockCannon(false);

    auto& cannon = *scene_.cannon_;
    const bool wasEmpty = cannon.numBubbles() == 0;
    if (wasEmpty) {
        // The counter includes the bubbles already loaded. With 5 left, two are loaded; after a
        // shot the counter is 4 with one bubble in the cannon, and one more is added. At a counter
        // of 1 the remaining bubble is the last, so nothing is added.
        while (static_cast<int>(cannon.numBubbles()) < std::min(scene_.cannonBallsCounter_, 2)) {
            cannon.enqueue(getNextBall());
        }
    } else if (scene_.cannonBallsCounter_ >= 2) {
        cannon.enqueue(getNextBall());
    }
    // Pops may have taken a colour off the available list since these bubbles were loaded, so such
    // a bubble is exchanged. Perks are kept whatever the list says, and a cannon that was empty
    // has just been filled with fresh draws.
    if (!wasEmpty) {
        for (std::size_t i = 0; i < cannon.numBubbles(); ++i) {
            auto bubble = cannon.getBubbleAt(i);
            const auto& type = bubble->data().type();
            if (!BubbleData::isPerk(type) && !BubbleFactory::isAvailable(type)) {
                cannon.replace(bubble, getNextBall());
            }
        }
    }
    scene_.physics_.armCannonBall(scene_.cannonPoint_);
    scene_.particles_.addTrail(*scene_.FIELD_LAYER, scene_.cannonPoint_);
    if (cannon.numBubbles() > 0) {
        setSpinnerColor();
    }
}

void ShotController::setSpinnerColor() {
    if (auto first = scene_.cannon_->first()) {
        scene_.spinner_->setColorType(first->aimColour());
    }
}

void ShotController::changeBubbles() {
    if (scene_.cannon_->numBubbles() < 2 || scene_.cannonBlocked_) {
        return;
    }
    scene_.dispatch(GameSceneEvent::CHANGE_BALLS);
    scene_.playSound("ChangeBall");
    scene_.cannon_->swap();
    setSpinnerColor();
}

// Without a pointer the last one is used again, so the aim can be recomputed after the inversion
// has changed. A pointer that arrives while the cannon is blocked is not remembered, and one
// exactly on the cannon point leaves the direction as it was.
void ShotController::setCannonAngle(std::optional<Point> pointer) {
    if (scene_.cannonBlocked_) {
        return;
    }
    if (pointer) {
        lastPointer_ = pointer;
    }
    if (!lastPointer_) {
        return;
    }
    Point aim = *lastPointer_ - scene_.cannonPoint_;
    // Turns the aim about the cannon point: a pointer 300 below it gives (0, 300), which becomes
    // (0, -300) and can fire.
    if (inverted_) {
        aim = aim * -1.0f;
    }
    if (aim.length() == 0) {
        return;
    }
    direction_ = aim;
    scene_.spinner_->setDirection(aim);
}

// Dividing by the length makes the test independent of the pointer's distance. A direction of
// (100, -5) gives about -0.05 and is refused; (100, -10) gives about -0.1 and fires.
void ShotController::fireCannonZoneClick() {
    if (scene_.cannon_->numBubbles() == 0 || scene_.cannonBlocked_) {
        return;
    }
    // A shot must leave upwards, or it would never meet the ceiling or a bubble; one that barely rises would
    // bounce between the walls for minutes.
    if (direction_.length() == 0 || !(direction_.y / direction_.length() <= -kMinimumRise)) {
        return;
    }
    scene_.blockCannon(true);
    fireCannon(direction_);
}

void ShotController::fireCannon(Point direction) {
    armed_ = false;
    inFlight_ = true;
    unresolved_ = true;
    ++shotsFired_;
    cannonBubble_ = scene_.cannon_->shift();
    scene_.particles_.startTrail(BubbleData::getColorByType(cannonBubble_->data().type()));
    const float speed = static_cast<float>(ApplicationProperties::BALL_SPEED());
    auto* ball = scene_.physics_.cannonBall();
    // The aim's length is divided out, so the pointer's distance does not change the impulse: with
    // a speed of 10, (3, -4) becomes (6, -8). The direction must not be zero, which
    // fireCannonZoneClick has checked.
    ball->applyImpulse(direction * (speed / direction.length()));
    scene_.baskets_.clearSpecialTick();
    cannonBubble_->setMode(BubbleMode::FLY);
    cannonBubble_->setPosition(ball->position().x, ball->position().y);
    scene_.CANNON_FIRED_BUBBLES->addChild(cannonBubble_);
    scene_.setCannonBallsCounter(scene_.cannonBallsCounter_ - 1, true);
    scene_.dispatch(GameSceneEvent::FIRE);
    const auto& type = cannonBubble_->data().type();
    if (!BubbleData::isPerk(type)) {
        scene_.playSound("RandomFire_" + std::to_string(scene_.random().below(5)));
    }
    scene_.physics_.cannonBallShape()->setFilter(
        type == BubbleData::TYPE_PENGUIN ? FieldPhysics::FILTER_CANNONBALL_GHOST : FieldPhysics::FILTER_CANNONBALL);
}

void ShotController::followBall() {
    auto* ball = scene_.physics_.cannonBall();
    if (!inFlight_ || !ball || !cannonBubble_) {
        return;
    }
    // A ball at rest leaves the view where it is and ends the trail, while the perk rules below
    // still run and can end the shot.
    const Point v = ball->velocity();
    if (v.x != 0 || v.y != 0) {
        cannonBubble_->setPosition(ball->position().x, ball->position().y);
        scene_.particles_.moveTrail(ball->position());
    } else {
        scene_.particles_.stopTrail();
    }
    if (auto* rules = scene_.services_.boosters.get(); rules && BubbleData::isPerk(cannonBubble_->data().type())) {
        rules->checkFlight(scene_);
    }
}

void ShotController::handler_collision(const Interaction& interaction) {
    // Two contacts in one step must place one bubble: the first ends the flight.
    if (!inFlight_ || interaction.contacts.empty() || interaction.kind != InteractionKind::Collision) {
        return;
    }
    auto* ball = scene_.physics_.cannonBall();
    const bool perk = BubbleData::isPerk(cannonBubble_->data().type());
    // A perk that bounces on keeps its speed; the rules of its kind decide when it stops.
    if (!perk) {
        ball->setVelocity({0, 0});
    }
    // A crab bounces on through the grid and keeps its trail.
    if (cannonBubble_->data().type() != BubbleData::TYPE_CRAB) {
        scene_.particles_.stopTrail();
    }
    scene_.playSound("Ball_cool_" + std::to_string(scene_.random().below(5)));
    const auto& contact = interaction.contacts.front();
    // Cell search works in grid coordinates: with a layerY of -100, a ball at field y 300 is at
    // grid y 400. The offset is added back when the ball is moved onto its cell.
    const Point ballGrid{ball->position().x, ball->position().y - scene_.grid_.layerY()};
    Cell picked;
    PhysicsBody* touched = interaction.first.body.get();
    if (touched == scene_.physics_.ceiling()) {
        picked = pickCeilingCell(contact.point.x);
    } else {
        const auto& record = recordOf(*touched);
        // The platform's normal points from the touched bubble to the ball; the rule wants the other way.
        const double theta = std::atan2(-contact.normal.y, -contact.normal.x);
        picked = pickCell({record.x, record.y}, theta);
    }
    const Cell cell = resolveCell(picked, ballGrid);
    ball->setPosition({static_cast<float>(cell.x), static_cast<float>(cell.y) + scene_.grid_.layerY()});
    auto& ballRecord = recordOf(*ball);
    ballRecord.x = cell.x;
    ballRecord.y = cell.y;
    // The flight stays open here, since settle and destroyCurrentCannonBubble, with which the
    // rules can end it, do nothing once inFlight_ is false. Without rules a perk is placed like an
    // ordinary bubble.
    if (auto* rules = scene_.services_.boosters.get(); rules && BubbleData::isPerk(cannonBubble_->data().type())) {
        cannonBubble_->setMode(BubbleMode::HIT);
        rules->onContact(scene_, cell.x, cell.y, touched == scene_.physics_.ceiling());
        return;
    }
    inFlight_ = false;
    scene_.physics_.space().remove(*ball);
    auto bubble = cannonBubble_;
    processCollision(bubble, bubble->data().type(), cell, false);
}

// Ordinary bubbles need nothing here; a wall contact matters to the rules of a flying perk.
void ShotController::handler_wallCollision(const Interaction&) {
    if (auto* rules = scene_.services_.boosters.get();
        rules && inFlight_ && cannonBubble_ && BubbleData::isPerk(cannonBubble_->data().type())) {
        rules->onWall(scene_);
    }
}

void ShotController::handler_sensorCollision(const Interaction& interaction) {
    if (auto* rules = scene_.services_.boosters.get();
        rules && inFlight_ && cannonBubble_ && BubbleData::isPerk(cannonBubble_->data().type())) {
        // Sensor contacts with bodies that have no bubble are not passed on.
        if (auto* body = interaction.first.body.get(); body && scene_.bubbleOf(*body)) {
            rules->onSensor(scene_, *body);
        }
    }
}

void ShotController::settle(const std::string& type, Cell cell, bool destroyAfter) {
    if (!inFlight_) {
        return;
    }
    inFlight_ = false;
    scene_.particles_.stopTrail();
    if (auto* ball = scene_.physics_.cannonBall()) {
        scene_.physics_.space().remove(*ball);
    }
    // The requested cell also serves as the ball's position, so when it is taken the search finds
    // the free cell nearest to it. The type placed may differ from that of the bubble fired.
    processCollision(cannonBubble_, type, resolveCell(cell, {static_cast<float>(cell.x), static_cast<float>(cell.y)}),
                     destroyAfter);
}

void ShotController::processCollision(const Ref<Bubble>& bubble, const std::string& type, Cell cell,
                                      bool destroyAfter) {
    bubble->removeFromParent();
    lastCell_ = cell;
    // The grid takes y in field coordinates, so the layer offset is added to the cell's y, cut to
    // a whole number.
    auto body = scene_.grid_.addStaticBubble(BallSpec(type), cell.x, cell.y + static_cast<int>(scene_.grid_.layerY()));
    if (checkSpiderBall(cell)) {
        return;
    }
    // The match runs from the timeline, not inside the contact handler that may have led here. The
    // lambda holds its own reference to the body, but this controller must still exist when it
    // runs.
    scene_.timeline_.after(1, [this, body, destroyAfter] { scene_.matcher_.checkCollapse(body, destroyAfter); });
}

// Touching a flower that is not falling ends the game, and the caller then skips the match. The
// flower is first moved to the top of its parent, and the search stops at the first one found.
bool ShotController::checkSpiderBall(Cell cell) {
    for (const auto& neighbour : scene_.grid_.neighbours(cell)) {
        auto* bubble = scene_.bubbleOf(*neighbour);
        if (bubble && !scene_.baskets_.isFalling(*neighbour) && bubble->data().type() == BubbleData::TYPE_FLOWER) {
            if (auto* parent = bubble->parent()) {
                parent->setChildIndex(bubble, parent->numChildren() - 1);
            }
            scene_.dispatch(GameSceneEvent::GAME_OVER_BUBBLE_FRAG,
                            std::static_pointer_cast<Object>(bubble->shared_from_this()));
            return true;
        }
    }
    return false;
}

// Nothing enters the grid here, so lastCell_ keeps the cell of an earlier shot. The end check
// comes last, once the ball is out of the space.
void ShotController::destroyCurrentCannonBubble(bool checkEnd) {
    if (!inFlight_) {
        return;
    }
    inFlight_ = false;
    if (cannonBubble_) {
        cannonBubble_->setMode(BubbleMode::HIT);
        cannonBubble_->removeFromParent();
    }
    scene_.particles_.stopTrail();
    if (auto* ball = scene_.physics_.cannonBall()) {
        scene_.physics_.space().remove(*ball);
    }
    if (checkEnd) {
        scene_.baskets_.checkEndGame();
    }
}

} // namespace tovik
