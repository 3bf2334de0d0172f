#pragma once

namespace tovik {

class Driver;

/// The driver's road to the dialogs: the `state` members `dialogs` (the open dialogs' registry keys, bottom first) and
/// `actions` (every button action that reached the stage, in order), a finder that names an open dialog by its key,
/// and `dialog KEY`, which opens a dialog by its key at once with no arguments, as a developer would to look at it.
void addDialogCommands(Driver& driver);

} // namespace tovik
