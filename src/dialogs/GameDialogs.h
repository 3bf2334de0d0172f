#pragma once

namespace tovik {

/// Binds the registry keys of the dialogs in this folder to their classes: the loading, message, info,
/// extra-bubbles, revive, tutorial and booster purchase dialogs, the mobile options panel, and the interface kit's
/// sample window.
void registerGameDialogs();

} // namespace tovik
