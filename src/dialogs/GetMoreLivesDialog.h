#pragma once

#include <functional>

#include "shell/dialog/DialogParams.h"
#include "shell/dialog/LayoutDialog.h"

namespace tovik {

class MoneyData;

/// The offer of a full set of lives for diamonds. Short of diamonds, the bank opens over it; a refill calls the
/// opener's callback (to start or restart the level the player wanted) and closes it.
class GetMoreLivesDialog : public LayoutDialog {
public:
    static constexpr const char* LAYOUT_KEY = "getLivesWindow";
    static constexpr const char* BUY_ACTION = "buyLife";

    explicit GetMoreLivesDialog(const DialogParams& params)
        : GetMoreLivesDialog(params.get<std::function<void()>>(0)) {}
    explicit GetMoreLivesDialog(std::function<void()> onBuy = {});

    /// The price of a refill, read anew each time from the tunable.
    [[nodiscard]] static MoneyData cost();
    /// Refills the lives when the player can pay; false when the bank opened or the lives are full.
    bool buy();

protected:
    void initLayoutContent() override;

private:
    std::function<void()> onBuy_;
};

} // namespace tovik
