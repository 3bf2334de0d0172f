#pragma once

#include "platform/controls/Layout.h"

namespace tovik {

/// Places each control by the anchors of its layout data, against the container's edges and centre: a distance from
/// the left or right edge, or an offset of its centre from the container's centre; with distances from both edges it
/// stretches between them. A share in percent sizes it against the container. Items without anchors on an axis keep
/// their own position on it. Measured, the container is as large as its anchored items need.
class AnchorLayout final : public Layout {
public:
    LayoutResult layout(const std::vector<DisplayObject*>& items, const LayoutBounds& bounds) override;
};

} // namespace tovik
