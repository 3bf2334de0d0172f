#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/input/GestureEvent.h"

namespace tovik {

class DisplayObject;

/// A touch as a gesture sees it: stage position, the clock's `runMs`, and the device pixels per stage unit of the
/// screen it came from.
struct GestureTouch {
    int id = 0;
    Point global;
    std::int64_t time = 0;
    float deviceScale = 1;
};

/// A recogniser of one kind of gesture on a display object. It hears every touch that begins on its target or
/// below it, alongside the touch events, and before them: so a drag that moves the target has moved it before the
/// objects under the finger hear that touch. Several gestures may follow one touch; the one nearest the touched
/// object hears it first, and when one of them begins or is recognised, the others that are still possible fail,
/// unless either of the two recognises simultaneously.
///
/// A gesture is made by `make<T>(target, owner)` and stays attached until it is disposed or its owner or its target
/// dies or is disposed (no owner: the target owns it). Keep a reference to read it or to dispose of it early.
class Gesture : public EventDispatcher {
public:
    ~Gesture() override;

    [[nodiscard]] std::shared_ptr<DisplayObject> target() const { return target_.lock(); }
    [[nodiscard]] GestureState state() const { return state_; }
    /// Began or Changed: a continuous gesture under way.
    [[nodiscard]] bool isActive() const { return state_ == GestureState::Began || state_ == GestureState::Changed; }

    /// A disabled gesture takes no touches; disabling one under way cancels it.
    [[nodiscard]] bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    [[nodiscard]] bool recognizesSimultaneously() const { return simultaneous_; }
    void setRecognizesSimultaneously(bool simultaneous) { simultaneous_ = simultaneous; }

    [[nodiscard]] int touchCount() const { return static_cast<int>(touches_.size()); }
    /// The middle of the gesture's touches in stage units, as at its last change.
    [[nodiscard]] Point location() const { return location_; }
    [[nodiscard]] Point locationIn(const DisplayObject& space) const;

    /// Lets go of the touches: a gesture under way is cancelled, a possible one fails; then it is possible again.
    void cancel();
    void dispose() override;

protected:
    Gesture(DisplayObject& target, const Object* owner);
    void created() override;

    /// One of the gesture's touches, from where it began to where it is.
    struct Tracked {
        int id = 0;
        Point start;
        Point previous;
        Point current;
        std::int64_t startTime = 0;
        std::int64_t time = 0;
    };
    [[nodiscard]] const std::vector<Tracked>& tracked() const { return touches_; }
    [[nodiscard]] const Tracked* trackedTouch(int id) const;
    [[nodiscard]] Point centroid() const;
    [[nodiscard]] float deviceScale() const { return deviceScale_; }

    /// The hooks, called only while the gesture is possible or under way. A touch is in `tracked()` during
    /// `touchBegan` and `touchMoved`, and already gone during `touchEnded`.
    virtual void touchBegan(const Tracked& touch) = 0;
    virtual void touchMoved(const Tracked& touch) = 0;
    virtual void touchEnded(const Tracked& touch) = 0;
    /// Back to Possible: forget whatever the last recognition kept.
    virtual void resetState() {}

    /// Enters a state and raises its event (Changed is raised each time it is set).
    void setState(GestureState state);

private:
    friend class GestureManager;
    /// Whether the owner and the target are still there.
    [[nodiscard]] bool attached() const;
    void feedBegan(const GestureTouch& touch);
    void feedMoved(const GestureTouch& touch);
    void feedEnded(const GestureTouch& touch, bool cancelled);
    [[nodiscard]] bool holds(int id) const { return trackedTouch(id) != nullptr; }
    void resetIfIdle();
    /// The gestures attached to `object` and to each of its ancestors, the nearest first.
    [[nodiscard]] static std::vector<std::shared_ptr<Gesture>> attachedAlong(DisplayObject& object);
    /// Disposes of the gestures that lost their owner or target; returns the others.
    static std::vector<std::shared_ptr<Gesture>> dropDetached();

    std::weak_ptr<DisplayObject> target_;
    const DisplayObject* targetAddress_;
    std::weak_ptr<const Object> owner_;
    bool ownedByTarget_;
    GestureState state_ = GestureState::Possible;
    /// Counts the times the gesture began or was recognised, so that its manager can tell it just did.
    int activations_ = 0;
    bool enabled_ = true;
    bool simultaneous_ = false;
    float deviceScale_ = 1;
    Point location_;
    std::vector<Tracked> touches_;
};

} // namespace tovik
