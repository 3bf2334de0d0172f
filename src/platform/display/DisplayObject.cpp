/*
 * Holds the transform, appearance and tree links that display objects share. Setters store a value
 * and, where the picture depends on it, mark the object and its ancestors for redraw. Transforms
 * are not cached: transformationMatrix builds one from the current fields, and conversions between
 * spaces chain these matrices up the parent links. Sizes and the default hit test rest on bounds,
 * which each concrete class supplies.
 */
#include "platform/display/DisplayObject.h"

#include <cmath>
#include <numbers>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

namespace tovik {
namespace {
// The remainder lies within one full turn either way, so a single correction is enough: 270
// degrees becomes -90, and -270 becomes 90. Setters call this before comparing, so that equivalent
// angles do not ask for a redraw.
float normalisedAngle(float radians) {
    constexpr float twoPi = 2 * std::numbers::pi_v<float>;
    radians = std::fmod(radians, twoPi);
    if (radians < -std::numbers::pi_v<float>) {
        radians += twoPi;
    } else if (radians > std::numbers::pi_v<float>) {
        radians -= twoPi;
    }
    return radians;
}
} // namespace

DisplayObject::~DisplayObject() = default;

void DisplayObject::setX(float x) {
    if (x_ != x) {
        x_ = x;
        setRequiresRedraw();
    }
}

void DisplayObject::setY(float y) {
    if (y_ != y) {
        y_ = y;
        setRequiresRedraw();
    }
}

void DisplayObject::setPosition(float x, float y) {
    setX(x);
    setY(y);
}

void DisplayObject::setPivotX(float pivotX) {
    if (pivotX_ != pivotX) {
        pivotX_ = pivotX;
        setRequiresRedraw();
    }
}

void DisplayObject::setPivotY(float pivotY) {
    if (pivotY_ != pivotY) {
        pivotY_ = pivotY;
        setRequiresRedraw();
    }
}

void DisplayObject::setPivot(float pivotX, float pivotY) {
    setPivotX(pivotX);
    setPivotY(pivotY);
}

// Position is left alone, so the picture shifts: with bounds of 100 by 40 from the origin the
// pivot becomes (50, 20), and that point now lands on the object's x and y.
void DisplayObject::alignPivotToCentre() {
    const Rect own = bounds(this);
    setPivot(own.x + own.width / 2, own.y + own.height / 2);
}

void DisplayObject::setScaleX(float scaleX) {
    if (scaleX_ != scaleX) {
        scaleX_ = scaleX;
        setRequiresRedraw();
    }
}

void DisplayObject::setScaleY(float scaleY) {
    if (scaleY_ != scaleY) {
        scaleY_ = scaleY;
        setRequiresRedraw();
    }
}

void DisplayObject::setScale(float scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setSkewX(float skewX) {
    skewX = normalisedAngle(skewX);
    if (skewX_ != skewX) {
        skewX_ = skewX;
        setRequiresRedraw();
    }
}

void DisplayObject::setSkewY(float skewY) {
    skewY = normalisedAngle(skewY);
    if (skewY_ != skewY) {
        skewY_ = skewY;
        setRequiresRedraw();
    }
}

void DisplayObject::setRotation(float radians) {
    radians = normalisedAngle(radians);
    if (rotation_ != radians) {
        rotation_ = radians;
        setRequiresRedraw();
    }
}

void DisplayObject::setAlpha(float alpha) {
    // Clamped before the comparison, so setting 1.5 on an opaque object changes nothing.
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (alpha_ != alpha) {
        alpha_ = alpha;
        setRequiresRedraw();
    }
}

void DisplayObject::setVisible(bool visible) {
    if (visible_ != visible) {
        visible_ = visible;
        setRequiresRedraw();
    }
}

void DisplayObject::setTouchable(bool touchable) {
    // Asks for no redraw, since this flag affects hit testing and not the picture.
    touchable_ = touchable;
}

void DisplayObject::setBlendMode(BlendMode mode) {
    if (blendMode_ != mode) {
        blendMode_ = mode;
        setRequiresRedraw();
    }
}

void DisplayObject::setFilter(std::shared_ptr<Filter> filter) {
    filter_ = std::move(filter);
    setRequiresRedraw();
}

Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (top->parent_ != nullptr) {
        top = top->parent_;
    }
    // Only the topmost ancestor can be the stage; for a tree that is off stage the cast gives
    // null.
    return const_cast<Stage*>(dynamic_cast<const Stage*>(top));
}

DisplayObject* DisplayObject::root() const {
    const DisplayObject* current = this;
    while (current->parent_ != nullptr && dynamic_cast<const Stage*>(current->parent_) == nullptr) {
        current = current->parent_;
    }
    return const_cast<DisplayObject*>(current);
}

void DisplayObject::removeFromParent(bool dispose) {
    if (parent_ != nullptr) {
        // The parent does the disposal along with the removal; the branch below covers an object
        // without a parent, so that `dispose` is honoured either way.
        parent_->removeChild(this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

Matrix DisplayObject::transformationMatrix() const {
    Matrix m;
    if (skewX_ == 0 && skewY_ == 0) {
        if (rotation_ == 0) {
            // Shortcut without trigonometry. The pivot lands on the position: with x 100, pivot 10
            // and scale 2 the offset is 80, and local 10 maps to 10 * 2 + 80 = 100.
            m = {scaleX_, 0, 0, scaleY_, x_ - pivotX_ * scaleX_, y_ - pivotY_ * scaleY_};
            return m;
        }
        const float cos = std::cos(rotation_), sin = std::sin(rotation_);
        m = {scaleX_ * cos, scaleX_ * sin, -scaleY_ * sin, scaleY_ * cos, 0, 0};
    } else {
        m = {scaleX_ * std::cos(skewY_ + rotation_),
             scaleX_ * std::sin(skewY_ + rotation_),
             -scaleY_ * std::sin(skewX_ + rotation_),
             scaleY_ * std::cos(skewX_ + rotation_),
             0,
             0};
    }
    // Needs the four factors set above, as the pivot must be scaled and turned before it is
    // subtracted.
    m.tx = x_ - pivotX_ * m.a - pivotY_ * m.c;
    m.ty = y_ - pivotX_ * m.b - pivotY_ * m.d;
    return m;
}

Matrix DisplayObject::transformationMatrixTo(const DisplayObject* targetSpace) const {
    if (targetSpace == this) {
        return {};
    }
    // The null check matters for a topmost object asked for the null space: it must get the
    // identity from the loop below, not its own transform.
    if (targetSpace == parent_ && parent_ != nullptr) {
        return transformationMatrix();
    }
    Matrix toTop;
    for (const DisplayObject* node = this; node->parent_ != nullptr; node = node->parent_) {
        toTop = toTop.followedBy(node->transformationMatrix());
    }
    if (targetSpace == nullptr) {
        return toTop;
    }
    // Goes up to the top and back down into the target, so both objects must share a topmost
    // ancestor for the result to mean anything. The top's own transform is left out of both
    // chains.
    Matrix targetToTop;
    for (const DisplayObject* node = targetSpace; node->parent_ != nullptr; node = node->parent_) {
        targetToTop = targetToTop.followedBy(node->transformationMatrix());
    }
    return toTop.followedBy(targetToTop.inverted());
}

Point DisplayObject::localToGlobal(Point local) const {
    return transformationMatrixTo(nullptr).apply(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    return transformationMatrixTo(nullptr).inverted().apply(global);
}

Rect DisplayObject::boundsInParent() const {
    return bounds(parent_);
}

float DisplayObject::width() const {
    return boundsInParent().width;
}
float DisplayObject::height() const {
    return boundsInParent().height;
}

void DisplayObject::setWidth(float width) {
    // Recovers the size at scale 1: a width of 100 at scale 2 gives 50, so asking for 150 sets
    // scale 3. A negative scale keeps its sign, and so its mirroring. At scale 0 there is nothing
    // to measure, and the scale returns to 1.
    const float unscaled = scaleX_ != 0 ? this->width() / scaleX_ : 0;
    setScaleX(unscaled != 0 ? width / unscaled : 1);
}

void DisplayObject::setHeight(float height) {
    const float unscaled = scaleY_ != 0 ? this->height() / scaleY_ : 0;
    setScaleY(unscaled != 0 ? height / unscaled : 1);
}

bool DisplayObject::hitsShape(Point local) const {
    return bounds(this).contains(local);
}

DisplayObject* DisplayObject::hitTest(Point local) {
    if (!visible_ || !touchable_) {
        return nullptr;
    }
    return hitsShape(local) ? this : nullptr;
}

void DisplayObject::setRequiresRedraw() {
    // An object left marked while hidden must still pass its next change up.
    requiresRedraw_ = true;
    // Stops at the first marked ancestor, which is taken to have passed its mark on already, so
    // repeated changes between frames stay cheap.
    for (DisplayObject* node = parent_; node != nullptr && !node->requiresRedraw_; node = node->parent_) {
        node->requiresRedraw_ = true;
    }
}

EventDispatcher* DisplayObject::bubbleParent() const {
    return parent_;
}

void DisplayObject::dispose() {
    filter_.reset();
    EventDispatcher::dispose();
}

} // namespace tovik
