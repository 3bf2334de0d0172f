#pragma once

#include <optional>
#include <string>

#include "shell/dialog/DialogParams.h"
#include "shell/dialog/LayoutDialog.h"

namespace tovik {

class DailyBonusData;
class Event;

/// The row of five days of a daily reward streak: the days collected, today's reward and the days to come, each
/// with its label, its amount and a picture chosen by the amount. It only shows the world's daily bonus record;
/// granting the reward is not its business, and its one button closes it.
class DailyDialogBase : public LayoutDialog {
public:
    static constexpr const char* LAYOUT_KEY = "layout^dailyBonusWindow";
    static constexpr const char* PAST = "dailyPastField";
    static constexpr const char* CURRENT = "dailyPresentField";
    static constexpr const char* FUTURE = "dailyFutureField";
    static constexpr const char* FARM_ACTION = "farm";
    static constexpr int DAYS = 5;

    /// The cell layout of `day` when today is `current`.
    [[nodiscard]] static const char* cellKey(int day, int current);
    /// The reward of `day`: its money when it has money, else its booster count; none without a reward that day.
    [[nodiscard]] static std::optional<int> amountOf(const DailyBonusData& bonus, int day);
    /// The picture of an amount of 1 to 5; none for any other amount.
    [[nodiscard]] static const char* pictureOf(int amount);

protected:
    explicit DailyDialogBase(std::string prefix);
    void initLayoutContent() override;

private:
    void buildDay(int day, int current, const DailyBonusData* bonus);
    void checkTouched(Event& event);

    std::string prefix_;
};

/// The daily bonus dialog, whose amounts read "x3".
class DailyDialog : public DailyDialogBase {
public:
    explicit DailyDialog(const DialogParams& /*params*/ = {}) : DailyDialogBase("x") {}
};

} // namespace tovik
