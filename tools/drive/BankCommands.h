#pragma once

namespace tovik {

class Driver;

/// The bank's and the offers' part of the driver: the `state` member "busy" (whether the screens' busy indicator
/// shows), and the commands that open the offers, which take arguments that `dialog KEY` cannot give:
/// `propose IDENT MODE` (the booster offer of a booster, "11" to "13", in the mode "free", "life" or "bubbles") and
/// `unlock TYPE VALUE [fireworks] [present]` (the announcement of a booster, obstacle or location).
void addBankCommands(Driver& driver);

} // namespace tovik
