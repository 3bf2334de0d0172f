/*
 * Holds a size and four corner colours, and hands them to the painter as one untextured quad in
 * its own coordinates.
 */
#include "platform/display/Quad.h"

#include <stdexcept>

#include "platform/render/Painter.h"

namespace tovik {

Quad::Quad(float width, float height, std::uint32_t color)
    : width_(width), height_(height), colors_{color, color, color, color} {}

void Quad::setSize(float width, float height) {
    // An unchanged size asks for no redraw.
    if (width_ != width || height_ != height) {
        width_ = width;
        height_ = height;
        setRequiresRedraw();
    }
}

void Quad::setColor(std::uint32_t color) {
    for (std::uint32_t& corner : colors_) {
        corner = color;
    }
    setRequiresRedraw();
}

void Quad::setCornerColor(int corner, std::uint32_t color) {
    if (corner < 0 || corner > 3) {
        throw std::out_of_range("a quad has the corners 0 to 3");
    }
    colors_[corner] = color;
    setRequiresRedraw();
}

Rect Quad::bounds(const DisplayObject* targetSpace) const {
    // The result is the upright box around the transformed corners, so a 10 by 10 square turned by
    // 45 degrees measures about 14.1 each way.
    return transformationMatrixTo(targetSpace).applyToRect({0, 0, width_, height_});
}

void Quad::render(Painter& painter) {
    // Position and colour must keep the same corner order, left before right and top before
    // bottom.
    const Vertex corners[4] = {{{0, 0}, {}, colors_[0]},
                               {{width_, 0}, {}, colors_[1]},
                               {{0, height_}, {}, colors_[2]},
                               {{width_, height_}, {}, colors_[3]}};
    painter.drawQuad(nullptr, corners);
}

} // namespace tovik
