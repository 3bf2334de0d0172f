#pragma once

/// The event types that the display list raises.
namespace tovik::display_events {

/// Bubbles from an object that was just given a parent.
inline constexpr const char* ADDED = "added";
/// Bubbles from an object that is about to lose its parent.
inline constexpr const char* REMOVED = "removed";
/// Reaches every object of a subtree that has just joined the stage, each before its descendants.
inline constexpr const char* ADDED_TO_STAGE = "addedToStage";
/// Reaches every object of a subtree that is about to leave the stage.
inline constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
/// Reaches every object on the stage once a frame; the data is the frame's passed time in seconds.
inline constexpr const char* ENTER_FRAME = "enterFrame";
/// Raised on the stage when the screen changes size.
inline constexpr const char* RESIZE = "resize";

} // namespace tovik::display_events
