#pragma once

namespace tovik {

class Driver;

/// The level map's command, `level N`, which scrolls the map to level N and taps its button, and the `state` member
/// "map": the viewport's corner, height and glide, and the map's scale.
void addMapCommands(Driver& driver);

} // namespace tovik
