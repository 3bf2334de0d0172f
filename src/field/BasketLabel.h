#pragma once

#include "field/FrameTimeline.h"

#include <string>

namespace tovik {

class DisplayObjectContainer;

/// The running total of points over one basket: it rises when the first body lands and disappears 180 frames after
/// the last one, ready to count afresh.
class BasketLabel {
public:
    BasketLabel(float x, float startY, FrameTimeline& timeline) : x_(x), startY_(startY), timeline_(timeline) {}

    void addPoints(int value);
    [[nodiscard]] const std::string& text() const { return text_; }
    [[nodiscard]] float x() const { return x_; }
    [[nodiscard]] float y() const { return y_; }
    [[nodiscard]] bool shown() const { return shown_; }

private:
    void reset();

    float x_;
    float startY_;
    float y_ = startY_;
    std::string text_ = "0";
    bool shown_ = false;
    FrameTimeline& timeline_;
    FrameTimeline::Id rise_ = 0;
    FrameTimeline::Id pendingReset_ = 0;
};

} // namespace tovik
