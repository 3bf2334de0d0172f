#pragma once

namespace tovik {

/// Binds the map's dialogs to their keys: the start of a level, its end and the offer of
/// lives.
void registerMapDialogs();

} // namespace tovik
