#pragma once

#include <cstdint>

#include "platform/display/DisplayObject.h"

namespace tovik {

/// A rectangle of one colour, or of one colour per corner.
class Quad : public DisplayObject {
public:
    Quad(float width, float height, std::uint32_t color = 0xFFFFFF);

    /// Resizes the quad itself; the scale stays.
    void setSize(float width, float height);
    [[nodiscard]] std::uint32_t color() const { return colors_[0]; }
    void setColor(std::uint32_t color);
    /// Corners 0 to 3: top left, top right, bottom left, bottom right.
    void setCornerColor(int corner, std::uint32_t color);

    [[nodiscard]] Rect bounds(const DisplayObject* targetSpace) const override;
    void render(Painter& painter) override;

protected:
    [[nodiscard]] float quadWidth() const { return width_; }
    [[nodiscard]] float quadHeight() const { return height_; }
    [[nodiscard]] std::uint32_t cornerColor(int corner) const { return colors_[corner]; }

private:
    float width_;
    float height_;
    std::uint32_t colors_[4];
};

} // namespace tovik
