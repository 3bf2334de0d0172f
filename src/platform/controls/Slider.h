#pragma once

#include <memory>

#include "platform/controls/Control.h"

namespace tovik {

class TouchEvent;

namespace slider_events {
/// When the player takes hold of the thumb (or the track), and when the touch lets go.
inline constexpr const char* DRAG_START = "dragStart";
inline constexpr const char* DRAG_END = "dragEnd";
} // namespace slider_events

/// A horizontal slider: a thumb that the player drags along a track to choose a value between a minimum and a
/// maximum, in steps from the minimum (a step of 0 allows any value). A touch on the track moves the thumb there and
/// drags on from that point. The thumb's centre travels from half its width to the track's width less that, so the
/// thumb never leaves the track. An optional fill skin covers the track from its left end to the thumb's centre.
///
/// "change" follows every change of the value: while dragging, or only when the touch lets go when live dragging is
/// off; and when the value is set from code or moved by a new minimum, maximum or step.
class Slider : public Control {
public:
    [[nodiscard]] float value() const { return value_; }
    /// Kept within the range and on a step; not a number is refused.
    void setValue(float value);
    [[nodiscard]] float minimum() const { return minimum_; }
    void setMinimum(float minimum);
    [[nodiscard]] float maximum() const { return maximum_; }
    void setMaximum(float maximum);
    [[nodiscard]] float step() const { return step_; }
    void setStep(float step);
    [[nodiscard]] bool liveDragging() const { return liveDragging_; }
    void setLiveDragging(bool live) { liveDragging_ = live; }
    [[nodiscard]] bool isDragging() const { return touchId_ >= 0; }

    [[nodiscard]] const std::shared_ptr<DisplayObject>& thumbSkin() const { return thumb_; }
    void setThumbSkin(std::shared_ptr<DisplayObject> skin);
    [[nodiscard]] const std::shared_ptr<DisplayObject>& trackSkin() const { return track_; }
    void setTrackSkin(std::shared_ptr<DisplayObject> skin);
    [[nodiscard]] const std::shared_ptr<DisplayObject>& fillSkin() const { return fill_; }
    void setFillSkin(std::shared_ptr<DisplayObject> skin);

    void setEnabled(bool enabled) override;
    [[nodiscard]] std::string_view styleKind() const override { return "Slider"; }
    [[nodiscard]] DisplayObject* hitTest(Point local) override;

protected:
    void created() override;
    void draw() override;

private:
    void touched(Event& event);
    /// The value at which the thumb's centre would stand at x.
    [[nodiscard]] float valueAt(float x) const;
    [[nodiscard]] float snapped(float value) const;
    void setValueInternal(float value, bool announce);
    void swap(std::shared_ptr<DisplayObject>& slot, std::shared_ptr<DisplayObject> skin, Point& natural, int index);

    float value_ = 0;
    float minimum_ = 0;
    float maximum_ = 1;
    float step_ = 0;
    bool liveDragging_ = true;
    std::shared_ptr<DisplayObject> thumb_;
    std::shared_ptr<DisplayObject> track_;
    std::shared_ptr<DisplayObject> fill_;
    Point thumbNatural_;
    Point trackNatural_;
    Point fillNatural_;
    int touchId_ = -1;
    // Where on the thumb the touch took hold, from its centre.
    float grabOffset_ = 0;
    bool changedWhileDragging_ = false;
};

} // namespace tovik
