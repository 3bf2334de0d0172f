#pragma once

#include <functional>
#include <memory>
#include <string>

#include "shell/dialog/DialogParams.h"
#include "shell/dialog/LayoutDialog.h"

namespace tovik {

class BoosterPrototype;
class MoneyData;
class UserLevelData;

/// The offer of a booster pack with a free extra, at a special price, tied to the player's attempts at a level (see
/// `BoosterProposeMode`): one more booster ("free"), one life ("life") or extra shots ("bubbles"). Its buy button
/// buys through the buy controller, or opens the bank over it when the diamonds are short; the opener hears the
/// outcome once, as the offer closes.
class BoosterProposeDialog : public LayoutDialog {
public:
    static constexpr const char* LAYOUT_KEY = "freeBoosterWindow";
    static constexpr const char* BUY_ACTION = "buy";
    /// Told once as the offer closes: the booster, the mode and whether it was bought.
    using Callback =
        std::function<void(const std::shared_ptr<BoosterPrototype>& booster, const std::string& mode, bool bought)>;
    /// Spends the mode's price on the booster and its extra; false when the player cannot pay.
    using Buy = std::function<bool(const BoosterPrototype& booster, const std::string& mode)>;

    /// Built from (level: UserLevelData*, booster: shared BoosterPrototype, mode, callback); a fifth argument, a
    /// `Buy`, stands in for the game's buy controller.
    explicit BoosterProposeDialog(const DialogParams& params);
    /// Throws std::invalid_argument "Unknown booster" for a booster other than "11", "12" and "13", and "Unknown
    /// mode" for a mode other than "free", "life" and "bubbles".
    BoosterProposeDialog(UserLevelData* level, std::shared_ptr<BoosterPrototype> booster, std::string mode,
                         Callback callback, Buy buy = {});

    /// The offer's price, the booster's price of its mode; none when the catalogue gives none.
    [[nodiscard]] const std::shared_ptr<MoneyData>& price() const;
    /// What the extra adds: one booster or life, or the tunable number of extra shots.
    [[nodiscard]] int rightCount() const;
    /// The offer's text key in the branch "booster_proposal", such as "toads_life".
    [[nodiscard]] std::string infoKey() const;
    [[nodiscard]] bool bought() const { return bought_; }
    [[nodiscard]] const std::string& mode() const { return mode_; }

    void close() override;

protected:
    void initLayoutContent() override;
    void addLayoutToContainer() override;

private:
    void buy();
    void addPicture(const char* holder, const std::string& key);
    [[nodiscard]] double levelNumber() const;

    UserLevelData* level_;
    std::shared_ptr<BoosterPrototype> booster_;
    std::string mode_;
    Callback callback_;
    Buy buy_;
    bool bought_ = false;
};

} // namespace tovik
