#pragma once

namespace tovik {

/// Binds the registry keys of the dialogs in this folder to their classes: the loading, message, info,
/// extra-bubbles, revive, tutorial and booster purchase dialogs and the mobile options panel.
void registerGameDialogs();

} // namespace tovik
