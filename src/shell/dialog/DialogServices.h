#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/EventDispatcher.h"

namespace tovik {

class IEnvironmentMediator;
class IPurchaseController;
class MoneyData;
class UserData;

/// One analytics event as the dialogs send it: a name, the level value (usually the player's unlocked levels), a
/// value and up to three sub-types.
struct DialogAnalytics {
    std::string name;
    std::optional<double> level;
    std::optional<double> value;
    std::string st1, st2, st3;
};

/// What the dialogs and the panels need from the rest of the game, filled in by the application once the objects
/// behind it exist: analytics, the screen state, the social synchronisation and invitation, the purchase of a
/// booster, the bank's store and the gateway that posts stories. Every slot may stay empty (a test, a game without a
/// network): analytics then go nowhere, the screen state reads "", the account reads as never synchronised, and
/// nothing is bought or posted.
///
/// The shell reports the screen state and the synchronisation's signals here; they are raised again as events on
/// `events()` for the panels that follow them.
class DialogServices {
public:
    static constexpr const char* SCREEN_STATE_CHANGE = "screenStateChange";
    static constexpr const char* SYNC_START = "syncStart";
    static constexpr const char* SYNC_END = "syncEnd";
    /// A visible run succeeded or failed; silent runs are not reported.
    static constexpr const char* SYNC_SUCCESS = "syncSuccess";
    static constexpr const char* SYNC_FAIL = "syncFail";

    DialogServices() = delete;

    static void track(const DialogAnalytics& event);
    static void setTracker(std::function<void(const DialogAnalytics&)> tracker);
    /// The player's unlocked levels, the usual level value of analytics; 0 without a player.
    [[nodiscard]] static double unlockedLevels();
    /// The player, or none.
    [[nodiscard]] static UserData* player();
    /// Whether the player holds at least `price` of its money type.
    [[nodiscard]] static bool canPay(const MoneyData& price);

    [[nodiscard]] static const std::string& screenState();
    /// Reports a new screen state; raises SCREEN_STATE_CHANGE only when it really changes.
    static void setScreenState(const std::string& state);
    /// Asks the shell for a screen state (the loading dialog asks for "loading"); without a shell the state is set
    /// here directly.
    static void requestScreenState(const std::string& state);
    static void setScreenStateSetter(std::function<void(const std::string&)> setter);

    /// Opens the bank at once over the caller, when the game has one.
    static void openBank();

    struct Social {
        std::function<bool()> isSynchronized;
        std::function<bool()> isProcessing;
        /// Starts a visible run; true when one is in progress afterwards.
        std::function<bool()> synchronize;
    };
    static void setSocial(Social social);
    /// How a run that tells nobody of its outcome, only of its start and end, is started.
    static void setQuietSync(std::function<bool()> synchronize);
    [[nodiscard]] static bool isSynchronized();
    [[nodiscard]] static bool isProcessing();
    static bool synchronize();
    static bool synchronizeSilently();
    /// The shell's relay of the synchronisation's signals; `visible` is false for silent runs.
    static void syncStarted();
    static void syncEnded();
    static void syncSucceeded(bool visible);
    static void syncFailed(bool visible);

    /// The social network's own invitation box.
    static void showInviteBox(const std::string& title, const std::string& message);
    static void setInviteBox(std::function<void(const std::string& title, const std::string& message)> show);
    /// Uses or buys a booster outside a level (by bubble type: "penguin", "toad", "crab"): the buy controller's road.
    static void buyBooster(const std::string& type);
    static void setBoosterBuyer(std::function<void(const std::string& type)> buy);

    /// The bank's catalogue and purchases; none when the game has no store.
    [[nodiscard]] static std::shared_ptr<IPurchaseController> purchases();
    static void setPurchases(std::weak_ptr<IPurchaseController> purchases);
    /// The one gateway to the social network's stories and to analytics; none in a game without one.
    [[nodiscard]] static std::shared_ptr<IEnvironmentMediator> mediator();
    static void setMediator(std::weak_ptr<IEnvironmentMediator> mediator);

    /// Where the changes above are raised.
    [[nodiscard]] static EventDispatcher& events();

    /// Empties every slot (for tests).
    static void reset();
};

} // namespace tovik
