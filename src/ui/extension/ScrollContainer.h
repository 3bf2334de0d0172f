#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/motion/Animatable.h"

namespace tovik {

class Event;
class Image;
class Scale3Image;

// The controls kit has a scroll container of its own, a control with scroll bars; this one is the game's list area.
namespace extension {

/// A vertical list area that the player drags with a finger. Its drawing is clipped to a window; scrolling moves the
/// container in its parent and the window the other way inside it, so the window stays put while the content slides
/// under it. After the finger lifts the content coasts on by the last drag step, frame by frame, until the speed has
/// decayed. An optional slider (a knob on a three-slice rail) beside the window shows the place and can be dragged or
/// tapped; it lives in the container's parent while the container is on the stage.
class ScrollContainer : public Sprite, public Animatable {
public:
    explicit ScrollContainer(bool needSlider = false, std::string sliderTexture = "gui/scroll_button",
                             std::string railTexture = "gui/scroll_bg");

    // Accepted and not used.
    std::int32_t elasticity = 0;
    std::string horizontalScrollPolicy;
    std::shared_ptr<Image> backgroundSkin;

    void setWidth(float width) override;
    void setHeight(float height) override;
    DisplayObject& addContent(std::shared_ptr<DisplayObject> child);
    std::shared_ptr<DisplayObject> removeContent(DisplayObject* child, bool dispose = false);
    /// Places the knob and rail for the current offset.
    void reflectSlider();
    /// The offset within the scrollable range, 0 to 1.
    [[nodiscard]] double scrollPercent() const;
    void setScrollPercent(double percent);
    /// The content's height: the lowest bottom of its children.
    [[nodiscard]] float fullHeight() const;
    void setSliderHorizontalOffset(float offset);
    void invalidate() {}
    /// The window's top in the container: how far the content has scrolled.
    [[nodiscard]] float offset() const;
    [[nodiscard]] double inertia() const { return inertion_; }
    [[nodiscard]] bool isCoasting() const { return coasting_; }
    [[nodiscard]] const std::shared_ptr<Image>& slider() const { return slider_; }
    [[nodiscard]] const std::shared_ptr<Scale3Image>& sliderRail() const { return rail_; }

    /// One frame of coasting; the time given is not used, the decay counts frames.
    void advanceTime(double seconds) override;
    void dispose() override;

protected:
    void created() override;

private:
    /// Moves the content by the recorded step; `gate` decides at the two ends.
    void stepRect(double gate);
    void moveBy(int step);
    [[nodiscard]] float visibleHeight() const;
    void placeSliderX();
    void startCoasting();
    void stopCoasting();
    void touched(Event& event);
    void sliderTouched(Event& event);
    void railTouched(Event& event);
    void addedToStage();
    void removedFromStage();

    bool needSlider_;
    std::string sliderTexture_;
    std::string railTexture_;
    bool mouseDown_ = false;
    std::int32_t startDragY_ = 0;
    std::int32_t deltaY_ = 0;
    std::int32_t lastTouchTime_ = 0;
    double inertion_ = 0;
    bool coasting_ = false;
    std::shared_ptr<Image> slider_;
    std::shared_ptr<Scale3Image> rail_;
    std::int32_t touchSliderOffsetY_ = 0;
    float sliderHorizontalOffset_ = 0;
    float height_ = std::nanf("");
    Rect clip_{0, 0, 50, 50};
};

} // namespace extension
} // namespace tovik
