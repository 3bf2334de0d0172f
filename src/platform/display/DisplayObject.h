#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Geometry.h"

namespace tovik {

class DisplayObjectContainer;
class Filter;
class Painter;
class Stage;

/// How a drawn object's colours combine with what lies below it. `None` takes the parent's mode.
enum class BlendMode : unsigned char { Normal, Add, Multiply, Screen, Erase, None };

/// Anything that can stand in the display list: a transform relative to its parent (position, pivot, scale, skew and
/// rotation), opacity, visibility, whether it takes touches, an optional filter, and its place in the tree. Events
/// bubble from it to its parent. Leaves draw themselves in `render`; containers draw their children.
class DisplayObject : public EventDispatcher {
public:
    ~DisplayObject() override;

    [[nodiscard]] float x() const { return x_; }
    [[nodiscard]] float y() const { return y_; }
    void setX(float x);
    void setY(float y);
    void setPosition(float x, float y);
    [[nodiscard]] float pivotX() const { return pivotX_; }
    [[nodiscard]] float pivotY() const { return pivotY_; }
    void setPivotX(float pivotX);
    void setPivotY(float pivotY);
    void setPivot(float pivotX, float pivotY);
    /// Puts the pivot at the centre of the object's own bounds.
    void alignPivotToCentre();
    [[nodiscard]] float scaleX() const { return scaleX_; }
    [[nodiscard]] float scaleY() const { return scaleY_; }
    void setScaleX(float scaleX);
    void setScaleY(float scaleY);
    void setScale(float scale);
    [[nodiscard]] float skewX() const { return skewX_; }
    [[nodiscard]] float skewY() const { return skewY_; }
    void setSkewX(float skewX);
    void setSkewY(float skewY);
    /// In radians, kept within -pi to pi.
    [[nodiscard]] float rotation() const { return rotation_; }
    void setRotation(float radians);

    [[nodiscard]] float alpha() const { return alpha_; }
    void setAlpha(float alpha);
    [[nodiscard]] bool visible() const { return visible_; }
    void setVisible(bool visible);
    [[nodiscard]] bool touchable() const { return touchable_; }
    void setTouchable(bool touchable);
    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode mode);
    /// A filter draws the object and its descendants through an effect; the object owns it.
    [[nodiscard]] const std::shared_ptr<Filter>& filter() const { return filter_; }
    void setFilter(std::shared_ptr<Filter> filter);

    [[nodiscard]] DisplayObjectContainer* parent() const { return parent_; }
    /// The stage this object stands on, or none.
    [[nodiscard]] Stage* stage() const;
    /// The topmost ancestor below the stage, or the topmost ancestor when the object is off stage.
    [[nodiscard]] DisplayObject* root() const;
    [[nodiscard]] bool isOnStage() const { return stage() != nullptr; }
    /// Takes the object out of its parent; with `dispose` also disposes of it.
    void removeFromParent(bool dispose = false);

    /// The transform from this object's space into its parent's.
    [[nodiscard]] Matrix transformationMatrix() const;
    /// The transform from this object's space into `targetSpace` (none: the stage or the topmost ancestor).
    [[nodiscard]] Matrix transformationMatrixTo(const DisplayObject* targetSpace) const;
    [[nodiscard]] Point localToGlobal(Point local) const;
    [[nodiscard]] Point globalToLocal(Point global) const;

    /// The bounds of the object in the space of `targetSpace` (none: the stage's or the topmost ancestor's).
    [[nodiscard]] virtual Rect bounds(const DisplayObject* targetSpace) const = 0;
    /// The bounds in the parent's space.
    [[nodiscard]] Rect boundsInParent() const;
    /// Width and height in the parent's space. Setting one scales the object to match.
    [[nodiscard]] virtual float width() const;
    [[nodiscard]] virtual float height() const;
    virtual void setWidth(float width);
    virtual void setHeight(float height);

    /// The object hit at a point in this object's space, or none. Invisible and untouchable objects are never hit.
    [[nodiscard]] virtual DisplayObject* hitTest(Point local);

    /// Draws the object. The painter's state already holds this object's transform, opacity and blend mode.
    virtual void render(Painter& painter) = 0;

    /// Whether the object or anything below it changed since it was last drawn.
    [[nodiscard]] bool requiresRedraw() const { return requiresRedraw_; }
    /// Notes a change that needs a new picture; passes up to the stage.
    void setRequiresRedraw();
    /// Called by the renderer once the object has been drawn.
    void clearRequiresRedraw() { requiresRedraw_ = false; }

    void dispose() override;

protected:
    DisplayObject() = default;
    [[nodiscard]] EventDispatcher* bubbleParent() const override;
    /// Whether the point lies on the object itself; the default tests the own bounds.
    [[nodiscard]] virtual bool hitsShape(Point local) const;

private:
    friend class DisplayObjectContainer;
    DisplayObjectContainer* parent_ = nullptr;
    float x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0, scaleX_ = 1, scaleY_ = 1, skewX_ = 0, skewY_ = 0, rotation_ = 0;
    float alpha_ = 1;
    bool visible_ = true;
    bool touchable_ = true;
    bool requiresRedraw_ = true;
    // As the parent, so that a container's mode reaches the children drawn inside it.
    BlendMode blendMode_ = BlendMode::None;
    std::string name_;
    std::shared_ptr<Filter> filter_;
};

} // namespace tovik
