#pragma once

#include <functional>
#include <memory>
#include <string>

#include "model/controllers/AbstractController.h"

namespace tovik {

class BoosterPrototype;
class IShellAnalytics;
class MoneyData;
class UserData;

/// Spends the player's diamonds and coins on the game's purchases: booster packs, extra shots, a revive, a refill of
/// lives and the booster offers. Each purchase checks the price, takes it, credits what was bought, saves and reports;
/// a price that the player cannot pay changes nothing.
class BuyController final : public AbstractController {
public:
    using Bought = std::function<void(const BoosterPrototype&)>;
    /// Shows the pack offer; its buy button calls `buy` once the player can pay for the pack.
    using OfferPack = std::function<void(const BoosterPrototype& booster, Bought buy)>;

    BuyController(IBaseController* baseController, UserData& god, std::function<void()> save,
                  std::shared_ptr<IShellAnalytics> analytics, OfferPack offerPack);

    /// "penguin", "toad" or "crab": offers a pack when the player holds none of that booster.
    void buyBoosterByBubbleIdent(const std::string& name, Bought callback = {});
    /// The buy step of the pack offer: takes price × pack size, credits the pack, saves, and in a running level uses
    /// one at once.
    void buyBoosterPack(const BoosterPrototype& booster, const Bought& callback = {});
    [[nodiscard]] bool buyBubbles(const MoneyData& price);
    /// False at full lives or without the price; else fills the lives and takes the price.
    [[nodiscard]] bool buyLives(const MoneyData& price);
    [[nodiscard]] bool buyRevive(const MoneyData& price);
    /// Modes "bubbles", "life", "free"; false for any other, or without the mode's price.
    [[nodiscard]] bool buyBoosterPropose(const BoosterPrototype& booster, const std::string& mode);

    /// The booster ident of a name ("penguin" is "11"), or "" for a name outside the table.
    [[nodiscard]] static std::string identOfName(const std::string& name);

private:
    [[nodiscard]] bool check(const MoneyData& price) const;
    void spend(const MoneyData& price, bool commit = true);
    void boost(const BoosterPrototype& booster, int amount);
    [[nodiscard]] double openLevels() const;

    UserData* god_;
    std::function<void()> save_;
    std::shared_ptr<IShellAnalytics> analytics_;
    OfferPack offerPack_;
};

} // namespace tovik
