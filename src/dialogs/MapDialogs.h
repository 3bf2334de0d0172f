#pragma once

namespace tovik {

/// Binds the map's dialogs to their keys: the start of a level and its end.
void registerMapDialogs();

} // namespace tovik
