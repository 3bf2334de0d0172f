#pragma once

namespace tovik {

/// Gives the bubble factory the classes of every special bubble kind: the obstacles, the cactus, the flower, the
/// bonus ball and the boosters. Called once before the first level is built.
void registerBubbleKinds();
/// Takes them back, so that every kind is a plain bubble again.
void unregisterBubbleKinds();

} // namespace tovik
