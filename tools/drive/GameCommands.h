#pragma once

namespace tovik {

class Driver;

/// The commands and `state` members of the whole game: `wait screen STATE`, and the members "screen" (the screen
/// state) and "player" (the player's lives, diamonds, life timer and open levels; null before the player exists).
void addGameCommands(Driver& driver);

} // namespace tovik
