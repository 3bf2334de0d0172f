#pragma once

/// The events that the device layer raises on the stage when the game gains or loses the device's attention (it goes
/// to the background, another window takes the keyboard). While away, no key or touch arrives.
namespace tovik::activation_events {

inline constexpr const char* ACTIVATE = "activate";
inline constexpr const char* DEACTIVATE = "deactivate";

} // namespace tovik::activation_events
