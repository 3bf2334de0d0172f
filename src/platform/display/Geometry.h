#pragma once

#include <algorithm>
#include <cmath>

namespace tovik {

/// A point or a vector, in whatever space its user states.
struct Point {
    float x = 0;
    float y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Point a, Point b) = default;
    [[nodiscard]] float length() const { return std::hypot(x, y); }
};

/// An axis-aligned rectangle: its top left corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    [[nodiscard]] float left() const { return x; }
    [[nodiscard]] float top() const { return y; }
    [[nodiscard]] float right() const { return x + width; }
    [[nodiscard]] float bottom() const { return y + height; }
    [[nodiscard]] bool isEmpty() const { return width <= 0 || height <= 0; }
    /// The right and bottom edges are outside.
    [[nodiscard]] bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    [[nodiscard]] bool intersects(const Rect& o) const {
        return o.x < right() && o.right() > x && o.y < bottom() && o.bottom() > y;
    }
    [[nodiscard]] Rect intersection(const Rect& o) const {
        const float l = std::max(x, o.x), t = std::max(y, o.y);
        const float r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        return r > l && b > t ? Rect{l, t, r - l, b - t} : Rect{};
    }
    /// The smallest rectangle holding both; an empty one adds nothing.
    [[nodiscard]] Rect united(const Rect& o) const {
        if (o.isEmpty()) {
            return *this;
        }
        if (isEmpty()) {
            return o;
        }
        const float l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    friend bool operator==(const Rect& a, const Rect& b) = default;
};

/// A 2D affine transform that maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    [[nodiscard]] Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// First this transform, then `then`.
    [[nodiscard]] Matrix followedBy(const Matrix& then) const {
        return {a * then.a + b * then.c,
                a * then.b + b * then.d,
                c * then.a + d * then.c,
                c * then.b + d * then.d,
                tx * then.a + ty * then.c + then.tx,
                tx * then.b + ty * then.d + then.ty};
    }
    [[nodiscard]] Matrix inverted() const {
        const float det = a * d - b * c;
        if (det == 0) {
            return {0, 0, 0, 0, -tx, -ty};
        }
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
    /// The bounds of a rectangle after this transform.
    [[nodiscard]] Rect applyToRect(const Rect& r) const {
        const Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                            apply({r.right(), r.bottom()})};
        float l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (const Point& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
    [[nodiscard]] bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
    friend bool operator==(const Matrix& x, const Matrix& y) = default;
};

} // namespace tovik
