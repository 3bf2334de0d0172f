#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/dialog/DialogParams.h"
#include "shell/dialog/LayoutDialog.h"

namespace tovik {

class MoneyData;
class UserData;

/// The offer of a full set of lives for diamonds, or to ask friends for lives. Short of diamonds, the bank opens over
/// it; a refill calls the opener's callback (to start or restart the level the player wanted) and closes it.
class GetMoreLivesDialog : public LayoutDialog {
public:
    static constexpr const char* LAYOUT_KEY = "getLivesWindow";
    static constexpr const char* BUY_ACTION = "buyLife";
    static constexpr const char* ASK_ACTION = "askFriends";
    /// The most friends that the ask button offers, the most relevant first.
    static constexpr int ASK_LIMIT = 50;
    using FriendsChosen = std::function<void(const std::vector<UserData*>& chosen)>;

    explicit GetMoreLivesDialog(const DialogParams& params)
        : GetMoreLivesDialog(params.get<std::function<void()>>(0)) {}
    explicit GetMoreLivesDialog(std::function<void()> onBuy = {});

    /// The price of a refill, read anew each time from the tunable.
    [[nodiscard]] static MoneyData cost();
    /// Refills the lives when the player can pay; false when the bank opened or the lives are full.
    bool buy();
    /// Opens the friend picker to ask friends for lives, and closes.
    void askFriends();

protected:
    void initLayoutContent() override;

private:
    std::function<void()> onBuy_;
};

} // namespace tovik
