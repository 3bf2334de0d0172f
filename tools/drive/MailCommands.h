#pragma once

namespace tovik {

class Driver;

/// The `state` members of the mail box and the banner: "mail" (the mails in the player's box; null before the
/// player exists), "boosters" (the player's stock by booster ident), "busy" (whether the busy animation covers the
/// screen) and "link" (the last link the game opened, which the driver records instead of opening);
/// `daily JSON`, which fills the world's daily bonus record as a web server's start would; and `try COMMAND`,
/// which runs a command and passes over its failure.
void addMailCommands(Driver& driver);

} // namespace tovik
