#pragma once

#include "platform/display/Geometry.h"
#include "platform/physics/InteractionFilter.h"

#include <functional>
#include <string>
#include <vector>

namespace tovik {

class PhysicsSpace;
class PhysicsShape;

/// The aim line: a dotted path from the cannon along the aim that follows the walls for one reflection and stops
/// where a bubble of the shot's size would first touch something. Its dots crawl away from the cannon.
class Spinner {
public:
    static constexpr float RADIUS = 22;
    static constexpr float INTERVAL = 44;
    static constexpr float SPEED = 50;
    static constexpr float LENGTH_LIMIT = 2048;

    using ReflectionTest = std::function<bool(const PhysicsShape&)>;

    Spinner(PhysicsSpace& space, Point origin, InteractionFilter rayFilter, ReflectionTest reflects);

    [[nodiscard]] Point direction() const { return direction_; }
    /// Recomputes the route; a zero vector changes nothing.
    void setDirection(Point direction);
    [[nodiscard]] int numReflections() const { return numReflections_; }
    void setNumReflections(int reflections);
    void setColorType(const std::string& key);
    [[nodiscard]] const std::string& colorKey() const { return colorKey_; }
    void advanceTime(double seconds);
    /// Recomputes the route from the space as it is now.
    void refresh() { computeRoute(); }

    [[nodiscard]] bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    [[nodiscard]] const std::vector<Point>& route() const { return route_; }
    [[nodiscard]] float routeLength() const { return routeLength_; }
    /// Whether the route ends where a shot would stop, on a bubble or the ceiling, rather than on a wall that the
    /// line no longer follows.
    [[nodiscard]] bool endsOnTarget() const { return endsOnTarget_; }
    [[nodiscard]] const std::vector<Point>& dots() const { return dots_; }
    /// The point at a distance along the route; needs two points at least.
    [[nodiscard]] Point pointAt(float distance) const;

private:
    void computeRoute();
    void draw();

    PhysicsSpace& space_;
    Point origin_;
    InteractionFilter rayFilter_;
    ReflectionTest reflects_;
    Point direction_{0, -1};
    int numReflections_ = 1;
    std::string colorKey_ = "defaultColorKey";
    float shift_ = 0;
    bool visible_ = false;
    std::vector<Point> route_;
    float routeLength_ = 0;
    bool endsOnTarget_ = false;
    std::vector<Point> dots_;
};

} // namespace tovik
