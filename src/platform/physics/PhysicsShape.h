#pragma once

#include "platform/core/Object.h"
#include "platform/display/Geometry.h"
#include "platform/physics/CallbackType.h"
#include "platform/physics/InteractionFilter.h"
#include "platform/physics/PhysicsMaterial.h"

#include <vector>

class b2Fixture;

namespace tovik {

class PhysicsBody;

/// A circle or a convex polygon fixed to a body, in the body's frame and in field units, with the material it is made
/// of and the filter that says what it meets. A sensor reports the shapes it senses instead of pushing them.
class PhysicsShape : public Object {
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    enum class Kind { Circle, Polygon };
    static constexpr std::size_t kMaxVertices = 8;

    /// Throws `ArgumentError` for a radius that is not positive and finite.
    [[nodiscard]] static Ref<PhysicsShape> circle(float radius, Point centre = {}, const PhysicsMaterial& material = {},
                                                  const InteractionFilter& filter = {});
    /// The box between two opposite corners.
    [[nodiscard]] static Ref<PhysicsShape> box(Point corner, Point oppositeCorner, const PhysicsMaterial& material = {},
                                               const InteractionFilter& filter = {});
    /// The convex hull of 3 to 8 vertices. Throws `ArgumentError` for too many vertices or no area.
    [[nodiscard]] static Ref<PhysicsShape> polygon(std::vector<Point> vertices, const PhysicsMaterial& material = {},
                                                   const InteractionFilter& filter = {});

    PhysicsShape(Passkey, Kind kind, float radius, Point centre, std::vector<Point> vertices,
                 const PhysicsMaterial& material, const InteractionFilter& filter);
    ~PhysicsShape() override;

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] bool isPolygon() const { return kind_ == Kind::Polygon; }
    /// The circle's radius; 0 for a polygon.
    [[nodiscard]] float radius() const { return radius_; }
    /// The circle's centre; for a polygon, the mean of its vertices.
    [[nodiscard]] Point centre() const { return centre_; }
    /// The polygon's vertices around its hull; empty for a circle.
    [[nodiscard]] const std::vector<Point>& vertices() const { return vertices_; }
    /// In square field units.
    [[nodiscard]] float area() const;

    [[nodiscard]] const PhysicsMaterial& material() const { return material_; }
    void setMaterial(const PhysicsMaterial& material);
    [[nodiscard]] const InteractionFilter& filter() const { return filter_; }
    void setFilter(const InteractionFilter& filter);
    [[nodiscard]] bool sensor() const { return sensor_; }
    void setSensor(bool sensor);

    void addCallbackType(CallbackType type);
    void removeCallbackType(CallbackType type);
    [[nodiscard]] bool hasCallbackType(CallbackType type) const;

    /// The body that the shape was added to, if any.
    [[nodiscard]] PhysicsBody* body() const { return body_; }
    /// Distinguishes shapes for as long as the program runs.
    [[nodiscard]] std::uint64_t serial() const { return serial_; }

private:
    friend class PhysicsBody;
    friend class PhysicsSpace;

    /// Has the engine decide afresh what the shape meets.
    void refilter();

    Kind kind_;
    float radius_;
    Point centre_;
    std::vector<Point> vertices_;
    PhysicsMaterial material_;
    InteractionFilter filter_;
    bool sensor_ = false;
    std::vector<CallbackType> callbackTypes_;
    PhysicsBody* body_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    std::uint64_t serial_;
};

} // namespace tovik
