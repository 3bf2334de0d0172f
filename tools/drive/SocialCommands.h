#pragma once

namespace tovik {

class Driver;

/// The driver's view of the friends: the `state` member `ranking`, the entries that the topmost start-level or
/// end-level window shows in its friends ranking (each with its place, name and points), or null without one; and
/// `brag level|score FRIEND_ID LEVEL`, which opens the brag window over that friend on that level of the player's.
void addSocialCommands(Driver& driver);

} // namespace tovik
