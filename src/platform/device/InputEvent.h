#pragma once

#include <string>
#include <variant>

#include "platform/display/Geometry.h"

namespace tovik {

/// The player's input as the device hands it on once a step, positions in stage units.
struct PointerInput {
    enum class Phase { Down, Move, Up };
    Phase phase = Phase::Move;
    Point position;
    /// 1 the primary button, 2 the middle one, 3 the secondary one; 0 for a move.
    int button = 0;
};

struct WheelInput {
    Point position;
    /// Lines; positive scrolls up.
    float delta = 0;
};

struct KeyInput {
    bool down = true;
    /// The key's name as the keyboard's layout gives it, such as "H", "Space" or "Left Shift".
    std::string name;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    /// A held key repeating.
    bool repeat = false;
};

/// Typed text, UTF-8.
struct TextInput {
    std::string text;
};

using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TextInput>;

} // namespace tovik
