#pragma once

#include "platform/display/DisplayObjectContainer.h"

namespace tovik {

/// The root of the display list: its size is the logical screen in stage units, its colour fills the background.
/// It cannot be moved, and a touch that meets nothing else is on the stage.
class Stage final : public DisplayObjectContainer {
public:
    Stage(float width, float height, unsigned color = 0x000000);

    [[nodiscard]] float stageWidth() const { return width_; }
    [[nodiscard]] float stageHeight() const { return height_; }
    /// Sets the logical size and raises "resize" with the new size as data.
    void setStageSize(float width, float height);
    [[nodiscard]] unsigned color() const { return color_; }
    void setColor(unsigned color);

    /// Raises "enterFrame" on every object of the stage that listens, with the passed time in seconds.
    void advanceTime(double seconds);

    [[nodiscard]] DisplayObject* hitTest(Point local) override;
    [[nodiscard]] float width() const override { return width_; }
    [[nodiscard]] float height() const override { return height_; }

private:
    float width_;
    float height_;
    unsigned color_;
};

} // namespace tovik
