/*
 * Builds circles and convex polygons, and keeps the engine's fixture in line with a shape's
 * material and filter. The factories check the geometry before they construct anything, and `box`
 * goes through `polygon`, which merges close vertices, takes their hull and refuses slivers.
 * Setters store the value first and then touch the fixture, which exists only while the shape's
 * body is in a space. A new material also makes the body work out its mass again.
 */
#include "platform/physics/PhysicsShape.h"

#include "platform/core/Errors.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsInternal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tovik {

namespace {

bool finite(Point p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Sums the cross products of neighbouring vertices, which gives twice the signed area; the
// absolute value makes the winding irrelevant. A 4 by 3 box at the origin sums to 0 + 12 + 12 + 0
// = 24, so 12. Doubles limit the loss when large products cancel.
float polygonArea(const std::vector<Point>& vertices) {
    double twice = 0;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Point a = vertices[i];
        const Point b = vertices[(i + 1) % vertices.size()];
        twice += double(a.x) * b.y - double(b.x) * a.y;
    }
    return float(std::abs(twice) / 2);
}

// Orders the hull of the points anticlockwise (monotone chain), dropping the points inside and on its edges.
std::vector<Point> convexHull(std::vector<Point> points) {
    // Too few points for a hull come back as they are; `polygon` refuses them by their number.
    if (points.size() < 3) {
        return points;
    }
    std::sort(points.begin(), points.end(), [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Positive when o, a, b turn anticlockwise with y pointing up, 0 when they lie on a line.
    // Popping on `<= 0` therefore drops points on an edge too.
    const auto cross = [](Point o, Point a, Point b) {
        return (double(a.x) - o.x) * (double(b.y) - o.y) - (double(a.y) - o.y) * (double(b.x) - o.x);
    };
    std::vector<Point> hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) {
            --k;
        }
        hull[k++] = points[i];
    }
    // The upper chain runs back from the last point but one to the first. `lower` keeps the pops
    // from eating into the finished lower chain.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) {
            --k;
        }
        hull[k++] = points[i];
    }
    // The upper chain ends on the starting point again, so the last entry is dropped: the corners
    // of a unit square leave k at 5 and a hull of 4.
    hull.resize(k > 0 ? k - 1 : 0);
    return hull;
}

Point mean(const std::vector<Point>& points) {
    Point sum;
    for (Point p : points) {
        sum = sum + p;
    }
    return points.empty() ? sum : sum * (1.0f / float(points.size()));
}

} // namespace

Ref<PhysicsShape> PhysicsShape::circle(float radius, Point centre, const PhysicsMaterial& material,
                                       const InteractionFilter& filter) {
    if (!(radius > 0) || !std::isfinite(radius) || !finite(centre)) {
        throw ArgumentError(0, "a circle needs a positive, finite radius and a finite centre");
    }
    return make<PhysicsShape>(Passkey{}, Kind::Circle, radius, centre, std::vector<Point>{}, material, filter);
}

Ref<PhysicsShape> PhysicsShape::box(Point corner, Point oppositeCorner, const PhysicsMaterial& material,
                                    const InteractionFilter& filter) {
    // Any two opposite corners will do, since the hull puts the vertices in order.
    return polygon({corner, {oppositeCorner.x, corner.y}, oppositeCorner, {corner.x, oppositeCorner.y}}, material,
                   filter);
}

Ref<PhysicsShape> PhysicsShape::polygon(std::vector<Point> vertices, const PhysicsMaterial& material,
                                        const InteractionFilter& filter) {
    // Counts the vertices as given, so nine throw even when some of them coincide.
    if (vertices.size() > kMaxVertices) {
        throw ArgumentError(0, "a polygon has at most 8 vertices");
    }
    // Has to come before the hull, because a NaN would break the ordering that the sort relies on.
    if (!std::all_of(vertices.begin(), vertices.end(), finite)) {
        throw ArgumentError(0, "a polygon's vertices must be finite");
    }
    // The engine welds vertices closer than half its slop (0.125 units) and would put a box of its own in place of a
    // polygon left with fewer than three.
    std::vector<Point> distinct;
    for (Point p : vertices) {
        // Compares with the kept points only: of x = 0, 0.1 and 0.2 on one line, 0.1 goes and 0.2
        // stays.
        if (std::none_of(distinct.begin(), distinct.end(), [p](Point q) { return (p - q).length() < 0.125f; })) {
            distinct.push_back(p);
        }
    }
    const std::vector<Point> hull = convexHull(distinct);
    // Points on one line leave a hull of two and fail the first test. The second refuses thin
    // shapes, such as a right triangle with legs 1 and 1.5, whose area is 0.75.
    if (hull.size() < 3 || polygonArea(hull) < 1.0f) {
        throw ArgumentError(0, "a polygon needs at least three vertices around some area");
    }
    const Point centre = mean(hull);
    return make<PhysicsShape>(Passkey{}, Kind::Polygon, 0.0f, centre, hull, material, filter);
}

// Checks nothing itself; the private `Passkey` keeps outside callers to the factories, which do.
PhysicsShape::PhysicsShape(Passkey, Kind kind, float radius, Point centre, std::vector<Point> vertices,
                           const PhysicsMaterial& material, const InteractionFilter& filter)
    : kind_(kind), radius_(radius), centre_(centre), vertices_(std::move(vertices)), material_(material),
      filter_(filter), serial_(physics_internal::nextSerial()) {}

PhysicsShape::~PhysicsShape() = default;

float PhysicsShape::area() const {
    return kind_ == Kind::Circle ? std::numbers::pi_v<float> * radius_ * radius_ : polygonArea(vertices_);
}

void PhysicsShape::setMaterial(const PhysicsMaterial& material) {
    material_ = material;
    if (fixture_ != nullptr) {
        fixture_->SetRestitution(material.elasticity);
        fixture_->SetFriction(material.dynamicFriction);
        fixture_->SetDensity(material.density * physics_internal::kEngineDensityPerDensity);
    }
    // Has to follow `SetDensity`, as the engine's mass is computed from the fixtures' densities.
    if (body_ != nullptr) {
        body_->massChanged();
    }
}

void PhysicsShape::setFilter(const InteractionFilter& filter) {
    filter_ = filter;
    refilter();
}

void PhysicsShape::setSensor(bool sensor) {
    // The fixture itself stays solid; this flag takes effect through the interaction rule when the
    // engine filters again.
    sensor_ = sensor;
    refilter();
}

void PhysicsShape::addCallbackType(CallbackType type) {
    if (!hasCallbackType(type)) {
        callbackTypes_.push_back(type);
        refilter();
    }
}

void PhysicsShape::removeCallbackType(CallbackType type) {
    if (std::erase(callbackTypes_, type) > 0) {
        refilter();
    }
}

// Flags the existing contacts for another filter test and lets pairs refused earlier be tried
// again, which the engine does in a later step. Without a fixture there is nothing to redo.
void PhysicsShape::refilter() {
    if (fixture_ != nullptr) {
        fixture_->Refilter();
    }
}

bool PhysicsShape::hasCallbackType(CallbackType type) const {
    return std::find(callbackTypes_.begin(), callbackTypes_.end(), type) != callbackTypes_.end();
}

} // namespace tovik
