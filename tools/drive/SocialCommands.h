#pragma once

namespace tovik {

class Driver;

/// The driver's view of the friends: the `state` member `ranking`, the entries that the topmost start-level or
/// end-level window shows in its friends ranking (each with its place, name and points), or null without one.
void addSocialCommands(Driver& driver);

} // namespace tovik
