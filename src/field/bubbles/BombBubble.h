#pragma once

#include "field/Bubble.h"

namespace tovik {

/// The cactus: a shot that settles beside it, or a booster that touches it, blows it up, and it takes its colour,
/// bonus and morph neighbours with it, thawing the frozen ones instead; neighbouring cacti go off in a chain.
class BombBubble : public Bubble {
public:
    using Bubble::Bubble;

    /// Lists itself and what it takes in the field's bomb list; the field destroys them afterwards.
    void explode() override;
    /// Set by `explode`, never cleared.
    bool _isExploded = false;
};

} // namespace tovik
