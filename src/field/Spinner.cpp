/*
 * Casts rays from the cannon to build a route of points, then spaces dots along it and shows them
 * with reused images. A change of direction or reflection count recomputes the route, while
 * advanceTime just shifts the dots along the existing one. After the space has changed, refresh()
 * must be called for the route to follow.
 */
#include "field/Spinner.h"

#include "platform/core/Errors.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/physics/PhysicsShape.h"
#include "platform/physics/PhysicsSpace.h"
#include "platform/render/TextureRoot.h"

#include <cmath>

namespace tovik {

Spinner::Spinner(PhysicsSpace& space, Point origin, InteractionFilter rayFilter, ReflectionTest reflects,
                 DotPictures pictures)
    : space_(space), origin_(origin), rayFilter_(rayFilter), reflects_(std::move(reflects)),
      pictures_(std::move(pictures)), view_(make<Sprite>()) {
    view_->setTouchable(false);
    view_->setVisible(false);
    if (pictures_) {
        picture_ = pictures_(colorKey_);
    }
}

Spinner::~Spinner() {
    view_->dispose();
}

void Spinner::setVisible(bool visible) {
    visible_ = visible;
    view_->setVisible(visible);
}

void Spinner::setDirection(Point direction) {
    // A zero vector would make computeRoute divide by zero, so the last usable direction is kept.
    if (direction.length() == 0 || !std::isfinite(direction.x) || !std::isfinite(direction.y)) {
        return;
    }
    direction_ = direction;
    computeRoute();
}

void Spinner::setNumReflections(int reflections) {
    numReflections_ = reflections;
    computeRoute();
}

void Spinner::setColorType(const std::string& key) {
    // One character from 0 to 5 counts as a colour; other keys, such as "6" or "12", get the
    // default.
    const bool colour = key.size() == 1 && key[0] >= '0' && key[0] <= '5';
    const std::string next = colour ? key : "defaultColorKey";
    if (next == colorKey_) {
        return;
    }
    colorKey_ = next;
    if (pictures_) {
        picture_ = pictures_(colorKey_);
        for (const auto& image : images_) {
            image->setTexture(picture_);
        }
    }
}

void Spinner::computeRoute() {
    route_.clear();
    endsOnTarget_ = false;
    Point origin = origin_;
    route_.push_back(origin);
    Point d = direction_ * (1.0f / direction_.length());
    for (int segment = 0; segment <= numReflections_; ++segment) {
        // Two rays run RADIUS to either side of the centre ray, so the sweep is as wide as the
        // bubble and notices what the centre line would miss.
        const float a = std::atan2(d.y, d.x);
        const Point side{std::cos(a + static_cast<float>(M_PI) / 2) * RADIUS,
                         std::sin(a + static_cast<float>(M_PI) / 2) * RADIUS};
        auto cast = [&](Point from) { return space_.rayCast(from, from + d * LENGTH_LIMIT * 2, rayFilter_); };
        auto hitA = cast(origin + side);
        auto hitB = cast(origin - side);
        auto hitC = cast(origin);
        if (!hitA || !hitB || !hitC) {
            break;
        }
        const bool reflect =
            segment < numReflections_ && reflects_ && reflects_(*hitA->shape) && reflects_(*hitB->shape);
        if (reflect && std::abs(std::cos(a)) > 1e-6f) {
            // The centre turns RADIUS away from an upright wall. If cos(a) is 0.5, the line stops
            // 22 / 0.5 = 44 short: a hit at 300 turns at 256. The test above keeps a vertical aim
            // from dividing by almost zero.
            origin = origin + d * (hitC->distance - std::abs(RADIUS / std::cos(a)));
            const float dot = d.x * hitC->normal.x + d.y * hitC->normal.y;
            // Mirrors the direction in the wall: (0.6, -0.8) against the normal (-1, 0) becomes
            // (-0.6, -0.8).
            d = d - hitC->normal * (2 * dot);
            route_.push_back(origin);
            continue;
        }
        const float nearest = std::min({hitA->distance, hitB->distance, hitC->distance});
        endsOnTarget_ = !(reflects_ && reflects_(*hitA->shape) && reflects_(*hitB->shape) && reflects_(*hitC->shape));
        // The clamp keeps the line from running backwards when the obstacle is closer than RADIUS.
        origin = origin + d * std::max(0.0f, nearest - RADIUS);
        route_.push_back(origin);
        break;
    }
    routeLength_ = 0;
    for (std::size_t i = 1; i < route_.size(); ++i) {
        routeLength_ += std::floor((route_[i] - route_[i - 1]).length());
    }
    routeLength_ = std::min(routeLength_, LENGTH_LIMIT);
    draw();
}

// With segments of 100 and 50, a distance of 130 lies 30 along the second. Distances past the end
// give the last point.
Point Spinner::pointAt(float distance) const {
    if (route_.size() < 2) {
        throw ArgumentError(0, "Route length must have more when 2 points");
    }
    for (std::size_t i = 1; i < route_.size(); ++i) {
        const Point step = route_[i] - route_[i - 1];
        const float length = step.length();
        if (distance <= length || i + 1 == route_.size()) {
            return length > 0 ? route_[i - 1] + step * (std::min(distance, length) / length) : route_[i];
        }
        distance -= length;
    }
    return route_.back();
}

void Spinner::draw() {
    dots_.clear();
    if (route_.size() < 2) {
        return;
    }
    float drawn = routeLength_;
    // After a reflection the dots go at most two intervals past the turn: a route of 500 with a
    // last leg of 300 is drawn to 288. A leg shorter than 88 is drawn whole.
    if (numReflections_ == 1 && route_.size() == 3) {
        const float last = (route_[2] - route_[1]).length();
        drawn = std::min(routeLength_ - last + 2 * INTERVAL, routeLength_);
    }
    for (float at = shift_ + INTERVAL; at <= drawn; at += INTERVAL) {
        dots_.push_back(pointAt(std::floor(at)));
    }
    showDots();
}

void Spinner::showDots() {
    if (!picture_) {
        return;
    }
    while (images_.size() < dots_.size()) {
        auto image = make<Image>(picture_);
        image->setSmoothing(TextureSmoothing::Trilinear);
        image->alignPivotToCentre();
        image->setScale(1.1f);
        image->setTouchable(false);
        view_->addChild(image);
        images_.push_back(std::move(image));
    }
    // Surplus images are hidden, not removed, and serve again when the line grows.
    for (std::size_t i = 0; i < images_.size(); ++i) {
        const bool shown = i < dots_.size();
        images_[i]->setVisible(shown);
        if (shown) {
            images_[i]->setPosition(dots_[i].x, dots_[i].y);
        }
    }
}

void Spinner::advanceTime(double seconds) {
    // Wrapping at INTERVAL is seamless, because a dot that has moved one interval stands where the
    // next one began. From 30, half a second adds 25 and leaves 11.
    shift_ = std::fmod(shift_ + static_cast<float>(seconds) * SPEED, INTERVAL);
    draw();
}

} // namespace tovik
