#pragma once

namespace tovik {

class Driver;

/// The level map's command: `level N` scrolls the map to level N and taps its button.
void addMapCommands(Driver& driver);

} // namespace tovik
