#pragma once

#include "platform/display/Geometry.h"
#include "platform/physics/InteractionFilter.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tovik {

class Image;
class PhysicsSpace;
class PhysicsShape;
class Sprite;
class Texture;

/// The aim line: a dotted path from the cannon along the aim that follows the walls for one reflection and stops
/// where a bubble of the shot's size would first touch something. Its dots crawl away from the cannon.
class Spinner {
public:
    static constexpr float RADIUS = 22;
    static constexpr float INTERVAL = 44;
    static constexpr float SPEED = 50;
    static constexpr float LENGTH_LIMIT = 2048;

    using ReflectionTest = std::function<bool(const PhysicsShape&)>;
    /// The dot picture of a colour key ("0" to "5", "defaultColorKey" for white); none draws no dots.
    using DotPictures = std::function<std::shared_ptr<Texture>(const std::string& colorKey)>;

    Spinner(PhysicsSpace& space, Point origin, InteractionFilter rayFilter, ReflectionTest reflects,
            DotPictures pictures = {});
    ~Spinner();
    Spinner(const Spinner&) = delete;
    Spinner& operator=(const Spinner&) = delete;

    /// The dots as drawn, one image each, for the field's layer.
    [[nodiscard]] const std::shared_ptr<Sprite>& view() const { return view_; }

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
    void setVisible(bool visible);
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
    void showDots();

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
    DotPictures pictures_;
    std::shared_ptr<Texture> picture_;
    std::shared_ptr<Sprite> view_;
    // Kept from frame to frame: the line moves every frame and would otherwise make its images anew each time.
    std::vector<std::shared_ptr<Image>> images_;
};

} // namespace tovik
