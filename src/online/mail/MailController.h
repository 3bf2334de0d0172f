#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Value.h"

namespace tovik {

class Event;
class IEnvironmentMediator;
class IServerController;
class LocalStore;
class Timer;
class TimerService;
class UserData;
class UserGiftData;

/// Keeps the player's mail box filled from the game server, sends gifts and gift requests to friends through the
/// social network's request dialog and the game server, and accepts mails: it credits their rewards and, where a
/// mail may be sent back, sends a gift of its kind to its sender.
///
/// A mail is credited once: a mail taken once never comes back into the box, even while the server has not dropped
/// it yet or failed to. With a store the taken mails are remembered across runs too, for as long as the server
/// still lists them. A return gift that was sent is reported to the server as a sent gift.
/// Must be made by `make`.
class MailController final : public Object {
public:
    static constexpr double CHECK_INTERVAL_MS = 180000;
    /// The key of the taken mails' ids in the store.
    static constexpr const char* TAKEN_KEY = "takenMails";

    /// `saveUser` writes the player's whole state.
    MailController(std::shared_ptr<IServerController> server, std::shared_ptr<IEnvironmentMediator> mediator,
                   const std::shared_ptr<UserData>& player, std::function<void()> saveUser,
                   double intervalMs = CHECK_INTERVAL_MS, TimerService* timers = nullptr);

    /// Asks for the mail list; `callback` hears the next answer. A second callback while one waits is an error.
    void check(std::function<void()> callback = {});
    void sendGift(const std::vector<UserData*>& recipients, const std::string& giftType);
    void sendGiftRequest(const std::vector<UserData*>& recipients, const std::string& giftType);
    /// Ignored while a return-gift dialog is open.
    void accept(UserGiftData& mail);
    void acceptAll();

    /// Remembers the taken mails in `store` (not owned), and forgets those that were taken in earlier runs.
    void keepTakenIn(LocalStore* store);

    /// Whether a return-gift dialog is open, so that accepting waits.
    [[nodiscard]] bool accepting() const { return !accepting_.empty(); }

    void dispose() override;

protected:
    void created() override;

private:
    struct Send {
        const char* actionType;
        const char* giftField;
        const char* messageKey;
        bool request;
        const char* subtype;
    };
    using Mails = std::vector<std::shared_ptr<UserGiftData>>;

    void onServerAnswer(Event& event);
    void send(const Send& how, const std::vector<UserData*>& recipients, const std::string& giftType);
    void acceptMails(const Mails& mails);
    void take(const Mails& mails);
    void credit(const UserGiftData& mail, UserData& player);

    std::shared_ptr<IServerController> server_;
    std::shared_ptr<IEnvironmentMediator> mediator_;
    std::weak_ptr<UserData> player_;
    std::function<void()> saveUser_;
    double intervalMs_;
    TimerService* timers_;
    std::shared_ptr<Timer> timer_;
    std::function<void()> checkCallback_;
    std::map<std::string, Mails> accepting_;
    void storeTaken();

    /// The mails taken, by id: in this run, and in earlier ones while the server still lists them.
    std::set<std::string, std::less<>> taken_;
    LocalStore* takenStore_ = nullptr;
};

} // namespace tovik
