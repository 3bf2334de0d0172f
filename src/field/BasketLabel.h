#pragma once

#include "field/FrameTimeline.h"

#include <memory>
#include <string>

namespace tovik {

class BitmapFont;
class BitmapText;
class DisplayObjectContainer;

/// The running total of points over one basket: it rises when the first body lands and disappears 180 frames after
/// the last one, ready to count afresh.
class BasketLabel {
public:
    /// The text's box, centred on the label's place.
    static constexpr float WIDTH = 100;
    static constexpr float HEIGHT = 30;
    /// The bitmap face of the basket totals.
    static constexpr const char* FONT = "DR Agu 28";

    BasketLabel(float x, float startY, FrameTimeline& timeline) : x_(x), startY_(startY), timeline_(timeline) {}

    /// Shows the total in a text of this font on `layer` while it counts; without a call it is counted unseen.
    void showOn(const std::shared_ptr<DisplayObjectContainer>& layer, std::shared_ptr<const BitmapFont> font);
    void addPoints(int value);
    [[nodiscard]] const std::string& text() const { return text_; }
    [[nodiscard]] float x() const { return x_; }
    [[nodiscard]] float y() const { return y_; }
    [[nodiscard]] bool shown() const { return shown_; }

private:
    void reset();
    void place();

    float x_;
    float startY_;
    float y_ = startY_;
    std::string text_ = "0";
    bool shown_ = false;
    FrameTimeline& timeline_;
    FrameTimeline::Id rise_ = 0;
    FrameTimeline::Id pendingReset_ = 0;
    std::weak_ptr<DisplayObjectContainer> layer_;
    std::shared_ptr<BitmapText> view_;
};

} // namespace tovik
