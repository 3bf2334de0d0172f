#pragma once

#include "field/Bubble.h"
#include "field/BubbleGrid.h"
#include "platform/display/Geometry.h"
#include "platform/physics/Interaction.h"

#include <optional>
#include <string>
#include <vector>

namespace tovik {

class GameScene;

/// One shot from the cannon up to the moment the fired bubble has become a grid bubble: re-arming the queue,
/// aiming, firing the one cannon-ball body, the contact handlers and the snap into a cell.
class ShotController {
public:
    explicit ShotController(GameScene& scene) : scene_(scene) {}

    /// The snap rule: the cell that a contact with a grid bubble at `touched` picks, given the angle of the contact
    /// normal from the flying bubble towards it (y down).
    [[nodiscard]] static Cell pickCell(Cell touched, double theta);
    /// The ceiling cell under a contact at x.
    [[nodiscard]] static Cell pickCeilingCell(double contactX);

    /// The picked cell, or when it is taken or off the grid the free cell nearest the ball (grid coordinates) that
    /// touches a bubble or the ceiling.
    [[nodiscard]] Cell resolveCell(Cell picked, Point ballGrid) const;

    void createCannon();
    void changeBubbles();
    void fireCannonZoneClick();
    void setCannonAngle(std::optional<Point> pointer = std::nullopt);
    void setInverted(bool inverted) { inverted_ = inverted; }
    /// Places a bubble of `type` at a cell where the shot settles, and goes on with the flower test and the match;
    /// `destroyAfter` removes it again unless it completes a group of three.
    void settle(const std::string& type, Cell cell, bool destroyAfter);
    /// Ends the shot without a snap; only the first call of a shot acts.
    /// A perk that has set off a destruction run passes `checkEnd` false: the run's end checks the shot's end.
    void destroyCurrentCannonBubble(bool checkEnd = true);

    /// The frame step's part before physics: the view follows the ball.
    void followBall();
    void handler_collision(const Interaction& interaction);
    void handler_wallCollision(const Interaction& interaction);
    void handler_sensorCollision(const Interaction& interaction);

    [[nodiscard]] Point direction() const { return direction_; }
    [[nodiscard]] bool inFlight() const { return inFlight_; }
    /// From the fire until the shot's after-chain has run; basket decisions wait while it lasts.
    [[nodiscard]] bool unresolved() const { return unresolved_; }
    void setResolved() { unresolved_ = false; }
    [[nodiscard]] const Ref<Bubble>& cannonBubble() const { return cannonBubble_; }
    [[nodiscard]] std::uint64_t shotsFired() const { return shotsFired_; }
    [[nodiscard]] std::uint64_t armings() const { return armings_; }
    /// The cell where the last shot settled, in grid coordinates.
    [[nodiscard]] std::optional<Cell> lastCell() const { return lastCell_; }

private:
    [[nodiscard]] Ref<Bubble> getNextBall();
    void setSpinnerColor();
    void fireCannon(Point direction);
    void processCollision(const Ref<Bubble>& bubble, const std::string& type, Cell cell, bool destroyAfter);
    [[nodiscard]] bool checkSpiderBall(Cell cell);

    GameScene& scene_;
    Point direction_{0, -1};
    std::optional<Point> lastPointer_;
    bool inverted_ = false;
    bool inFlight_ = false;
    bool unresolved_ = false;
    bool armed_ = false;
    bool creatingCompleteDispatched_ = false;
    Ref<Bubble> cannonBubble_;
    std::uint64_t shotsFired_ = 0;
    std::uint64_t armings_ = 0;
    std::optional<Cell> lastCell_;
};

} // namespace tovik
