#pragma once

#include <functional>
#include <memory>

namespace tovik {

class Application;
class BoosterPrototype;
class IShellAnalytics;

/// Binds every dialog registry key that the game opens to its class; a key whose dialog is not made yet stays
/// unbound, and its callers pass it over.
void bindDialogKeys();

/// Tells the dialogs what they follow of the shell: the screen state, which they may also ask for, and where their
/// analytics go.
void connectDialogServices(Application& application, const std::shared_ptr<IShellAnalytics>& analytics);

/// Opens the booster pack offer; its buy button calls `buy` with the booster.
void offerBoosterPack(const BoosterPrototype& booster, const std::function<void(const BoosterPrototype&)>& buy);

} // namespace tovik
