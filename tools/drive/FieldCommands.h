#pragma once

#include "platform/core/Value.h"
#include "platform/display/Geometry.h"

namespace tovik {

class Driver;
class GameScene;

/// The play field as a script sees it: the running field, its points in window pixels, its shots through the
/// pointer's road, and the `field` member of the `state` line.
namespace drive_field {

/// The running field, or none outside a level.
[[nodiscard]] GameScene* running();
/// Whether the cannon can fire: armed, not blocked, nothing in flight, the touch zones listening.
[[nodiscard]] bool armed(GameScene& scene);
/// Whether the field is at rest: the cannon armed with nothing falling, or the level ended. (A field that waits for
/// its owner after a shot, out of shots or stopped by a flower, is at rest too; `fire` hears that from its events.)
[[nodiscard]] bool atRest(GameScene& scene);
/// A point of the field (field units) in window pixels.
[[nodiscard]] Point toWindow(Driver& driver, GameScene& scene, Point field);
/// Presses at the point and holds it there, as a finger that aims: the aim line shows where a release would send
/// the shot.
void aim(Driver& driver, Point field);
/// Presses at the point, moves on it and lets go, as a finger aims and fires; then runs until the shot is at rest,
/// a dialog opens or the level ends. Throws `DriveError` when the cannon is not armed, when no shot leaves it, or
/// when the shot does not come to rest within the driver's wait.
void fire(Driver& driver, Point field);
/// `{"rows", "queue", "shots", "points", "goal", "stars", "status"}`, or null outside a level; "stars" are the
/// level's thresholds in points.
[[nodiscard]] Value state();
/// The shown star bar: `{"fill", "marks": [{"at", "lit"}]}`, the fill and each mark's place in percent of the bar
/// from its bottom end; null when none shows.
[[nodiscard]] Value starBar(const Driver& driver);

} // namespace drive_field

/// `fire X Y`, `aim X Y`, `wait armed` and the `field` and `starBar` members of `state`.
void addFieldCommands(Driver& driver);

} // namespace tovik
