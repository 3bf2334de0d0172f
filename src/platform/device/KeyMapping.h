#pragma once

namespace tovik {

/// The window system's key symbols (SDL's) and the key codes of the keyboard events, both ways. 0 where a key has no
/// counterpart.
[[nodiscard]] int keyCodeOfSymbol(int symbol);
[[nodiscard]] int symbolOfKeyCode(int keyCode);

} // namespace tovik
