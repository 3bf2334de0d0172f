#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "model/controllers/AbstractController.h"
#include "platform/core/Value.h"
#include "shell/services/ICrossPromoController.h"

namespace tovik {

class AnimationClock;
class EventDispatcher;
class HttpClient;
struct HttpReply;
class Random;
class UserCrossPromoData;
class UserData;

/// Decides whether a banner for another game opens after a level, from the slots that the game server configures:
/// each trigger has a slot (the platform tag and the trigger) with a chance and exclusive bounds on the player's open
/// levels. A slot's dialog opens at most once a run, one at a time, 30 frames after its trigger; a slot that fails
/// the check may open at a later trigger. The configuration is asked for at the start and again at a trigger that
/// finds none; a reply that is not a JSON object with a list of "items" changes nothing.
class CrossPromoController final : public AbstractController, public ICrossPromoController {
public:
    static constexpr const char* DIALOG_KEY = "crossPormoDialog";
    static constexpr int CHECK_DELAY_FRAMES = 30;
    /// A longer configuration is not read.
    static constexpr std::size_t MAX_CONFIG_BYTES = 64u << 10;

    /// Opens the dialog of a slot and gives what raises its "close", or none when it cannot open.
    using OpenDialog = std::function<std::shared_ptr<EventDispatcher>(const std::shared_ptr<UserCrossPromoData>&)>;

    struct Hooks {
        /// None: the configuration is never loaded.
        HttpClient* http = nullptr;
        /// Whether the device has a network the game may use; true when not given.
        std::function<bool()> hasNetwork;
        /// The player; `UserData::current()` when not given.
        std::function<UserData*()> player;
        /// The dialog manager's "crossPormoDialog" when not given.
        OpenDialog openDialog;
        /// The game's frame clock and chance when not given.
        AnimationClock* frames = nullptr;
        Random* random = nullptr;
    };

    CrossPromoController(IBaseController* baseController, Hooks hooks);

    void tryShowCrossPromo(const std::string& type) override;

    [[nodiscard]] bool locked() const { return locked_; }
    [[nodiscard]] bool isLoading() const { return loading_; }
    /// The slots whose dialog has opened in this run.
    [[nodiscard]] const std::set<std::string>& oldItems() const { return oldItems_; }

    void dispose() override;

protected:
    void created() override;

private:
    void loadConfig();
    void onConfig(const HttpReply& reply);
    /// Hands a configuration that came to the player, once there is one.
    void applyConfig();
    void check(const std::string& slotId);
    void onDialogClosed();
    [[nodiscard]] UserData* player() const;

    Hooks hooks_;
    bool loading_ = false;
    bool locked_ = false;
    std::set<std::string> oldItems_;
    std::optional<Value> pending_;
    std::shared_ptr<EventDispatcher> dialog_;
};

} // namespace tovik
