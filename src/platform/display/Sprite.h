#pragma once

#include <optional>

#include "platform/display/DisplayObjectContainer.h"

namespace tovik {

/// The ordinary container, which may clip what it draws and what it can be hit by to a rectangle in its own space.
class Sprite : public DisplayObjectContainer {
public:
    [[nodiscard]] const std::optional<Rect>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Rect> clip);

    [[nodiscard]] Rect bounds(const DisplayObject* targetSpace) const override;
    [[nodiscard]] DisplayObject* hitTest(Point local) override;
    void render(Painter& painter) override;

private:
    std::optional<Rect> clipRect_;
};

} // namespace tovik
