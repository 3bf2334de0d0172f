#pragma once

/// The event types that the device raises on itself.
namespace tovik::device_events {

/// The game has the player's attention again: it runs and draws.
inline constexpr const char* ACTIVATE = "activate";
/// The window lost the focus or was minimised: the game stops stepping and drawing, the last picture stays.
inline constexpr const char* DEACTIVATE = "deactivate";
/// The window is being closed. Cancelable: a listener that prevents the default keeps the game running.
inline constexpr const char* EXITING = "exiting";
/// The network type changed; the data is the new type's name.
inline constexpr const char* NETWORK_CHANGE = "networkChange";

} // namespace tovik::device_events
