#pragma once

#include "platform/display/DisplayObject.h"

namespace tovik::testing {

/// A leaf that covers a fixed rectangle of its own space and draws nothing.
class Box : public DisplayObject {
public:
    explicit Box(Rect area) : area_(area) {}
    [[nodiscard]] Rect bounds(const DisplayObject* targetSpace) const override {
        return transformationMatrixTo(targetSpace).applyToRect(area_);
    }
    void render(Painter&) override {}

private:
    Rect area_;
};

} // namespace tovik::testing
