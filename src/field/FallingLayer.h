#pragma once

#include "platform/display/Sprite.h"

namespace tovik {

/// The layer of falling bubbles, clipped to the field. A win drop lets hundreds fall from far above the field at
/// once; those whose place is more than a bubble's size outside the clip are not drawn at all.
class FallingLayer : public Sprite {
public:
    /// How far outside the clip a child's place may lie and still be drawn: a bubble's drawn size, with room.
    static constexpr float MARGIN = 80;

    void render(Painter& painter) override;
};

} // namespace tovik
