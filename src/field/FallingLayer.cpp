#include "field/FallingLayer.h"

#include "platform/render/Painter.h"

namespace tovik {

void FallingLayer::render(Painter& painter) {
    const auto& clip = clipRect();
    if (!clip) {
        Sprite::render(painter);
        return;
    }
    painter.pushState();
    painter.clip(*clip);
    if (!painter.clippedAway()) {
        for (int i = 0; i < numChildren(); ++i) {
            // Each child is held while it is drawn, since drawing may take it out of the list.
            const auto child = childAt(i)->shared_from_this();
            auto& shown = static_cast<DisplayObject&>(*child);
            if (shown.y() > clip->y - MARGIN && shown.y() < clip->y + clip->height + MARGIN &&
                shown.x() > clip->x - MARGIN && shown.x() < clip->x + clip->width + MARGIN) {
                renderChild(painter, shown);
            } else {
                // Marked as drawn, so that its next move still asks for a drawing.
                shown.clearRequiresRedraw();
            }
        }
    }
    painter.popState();
}

} // namespace tovik
