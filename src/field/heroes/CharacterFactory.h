#pragma once

#include "field/FieldInterfaces.h"

#include <memory>

namespace tovik {

/// The skin property that picks the heroes at the cannon, and the one value that picks a single character.
inline constexpr const char* CHARACTER_SKIN_KEY = "scene.character";
inline constexpr const char* CHARACTER_OCTOPUS = "Octopus";

/// The hero view of the running skin: the single character when the skin says "Octopus", else the rabbit and the
/// bear. Both take their animations from the registered ones, which must be decoded by now.
[[nodiscard]] std::shared_ptr<ICharacter> createCharacters();

} // namespace tovik
