#pragma once

#include <vector>

#include "shell/components/AbstractComponent.h"

namespace tovik {

/// The screen components of the layers above the shell, by their registry names: what "map", "mapInterface" and
/// "gamePrototype" are made of. A screen whose layer is not there yet is left out.
[[nodiscard]] std::vector<ComponentRegistration> componentBindings();

} // namespace tovik
