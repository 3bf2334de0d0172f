#pragma once

#include "platform/display/Geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tovik {

class GameScene;
class Cannon;
class DisplayObject;
class PhysicsBody;

/// A circle in field units.
struct Circle {
    Point centre;
    float radius = 0;
};

/// How a sound that is already playing takes a new start: left alone, started again from its beginning, or joined
/// by a second one that overlaps it.
enum class SoundStart { Once, Restart, Overlap };

/// Plays the field's sounds by key; a key without a sound plays nothing.
class IFieldSounds {
public:
    virtual ~IFieldSounds() = default;
    virtual void play(const std::string& key, SoundStart start = SoundStart::Once, int repetitions = 1) = 0;
    /// Stops a playing key at once, or fading it out over `fadeSeconds`.
    virtual void stop(const std::string& /*key*/, double /*fadeSeconds*/ = 0) {}
};

/// The level's background picture. `init` loads it and calls `ready` once it knows its fill colour, never inside
/// the call; `clear` lets the picture go.
class IGameBackground {
public:
    virtual ~IGameBackground() = default;
    virtual void init(std::function<void()> ready) = 0;
    virtual void clear(bool dropFile) = 0;
    [[nodiscard]] virtual unsigned fillColour() const { return 0xFFFFFF; }
    /// What the field puts at the bottom of its background layer; none for a background that draws nothing.
    [[nodiscard]] virtual std::shared_ptr<DisplayObject> view() { return nullptr; }
};

/// The hero view at the cannon: it shows the queued bubbles and throws the leftover shots.
class ICharacter {
public:
    virtual ~ICharacter() = default;
    virtual void bind(Cannon& cannon) = 0;
    virtual void beginThrowBalls() = 0;
    /// The still pose, as play goes on after a revive.
    virtual void idle() {}
    /// What the field puts into its heroes' layer at the cannon; none for heroes that draw nothing.
    [[nodiscard]] virtual std::shared_ptr<DisplayObject> view() { return nullptr; }
    /// In field units, for the zone whose tap swaps the bubbles.
    [[nodiscard]] virtual Rect bounds() const = 0;
    virtual void dispose() {}
};

/// The flies over the field: one comes after every shot that popped something, all leave after a miss.
class IFlies {
public:
    virtual ~IFlies() = default;
    virtual void addFly(int type, Point at) = 0;
    virtual void removeFly() = 0;
    /// Where each fly's shape stands, for what must not pass it unseen.
    [[nodiscard]] virtual std::vector<Circle> flyShapes() const { return {}; }
    virtual void dispose() {}
};

/// The field's record of one in-field booster: its bubble type, and whether it can be used now. `count` is the
/// field's own stock, used only when the field is given no `IBoosterStock`.
struct Booster {
    std::string type;
    int count = 0;
    bool enabled = true;
};

/// The player's stock of the in-field boosters. The field reads it afresh on every press and spends from it, so that
/// a purchase or a spend elsewhere shows at once.
class IBoosterStock {
public:
    virtual ~IBoosterStock() = default;
    /// How many of that booster type ("penguin", "toad", "crab") the player holds.
    [[nodiscard]] virtual int amount(const std::string& type) const = 0;
    /// One fewer of that booster type, kept.
    virtual void spend(const std::string& type) = 0;
};

/// What the boosters do on the field: the scene hands them the use of a booster and every contact of a shot whose
/// bubble is a perk ("penguin", "toad", "crab"). A perk shot ends through `ShotController::destroyCurrentCannonBubble`
/// or, for a perk that settles, through `ShotController::settle`.
class IBoosterRules {
public:
    virtual ~IBoosterRules() = default;
    virtual void usePerk(GameScene& scene, const std::string& type) = 0;
    /// The ball touched a grid bubble or the ceiling and stands on the picked free cell (grid coordinates).
    virtual void onContact(GameScene& scene, int cellX, int cellY, bool ceiling) = 0;
    /// The ball's sensor touched a grid body.
    virtual void onSensor(GameScene&, PhysicsBody&) {}
    /// The ball met a wall, the floor or the ceiling.
    virtual void onWall(GameScene&) {}
    /// Each frame of the flight, before the physics step: a perk may end itself here.
    virtual void checkFlight(GameScene&) {}
};

} // namespace tovik
