#pragma once

#include <functional>
#include <memory>
#include <string>

#include "shell/dialog/DialogParams.h"
#include "shell/dialog/LayoutDialog.h"

namespace tovik {

class DelayedCall;
class MoneyData;

/// The kinds of revive.
namespace ReviveFlowerMode {
/// A shot settled next to a flower.
inline constexpr const char* MODE_FRAG = "frag";
/// A game-over counter bubble reached zero.
inline constexpr const char* MODE_TIMEOUT = "timeout";
} // namespace ReviveFlowerMode

/// A paid continue under a stopwatch when an obstacle ends the level. The countdown runs on the frame clock only
/// while the dialog is on top. It ends with exactly one answer: revive (bought with enough diamonds), or exit (closed,
/// or the countdown reached zero); short of diamonds the bank opens over it and the countdown waits.
class ReviveFlowerDialog : public LayoutDialog {
public:
    static constexpr const char* LAYOUT_KEY = "layout^reviveWindow";
    /// The countdown when the configuration gives none, in seconds.
    static constexpr double DEFAULT_TIMER = 15;
    using Callback = std::function<void()>;

    /// Built from (mode, cost: shared MoneyData, revive, exit).
    explicit ReviveFlowerDialog(const DialogParams& params);
    ReviveFlowerDialog(std::string mode, std::shared_ptr<MoneyData> cost, Callback revive, Callback exit);

    /// Moves the countdown on by `seconds` while the dialog is on top.
    void advanceTime(double seconds);
    [[nodiscard]] double timeLeft() const { return timeout_; }
    [[nodiscard]] const std::string& mode() const { return mode_; }
    /// "mm:ss" of the whole seconds left.
    [[nodiscard]] static std::string stopwatchText(double seconds);

    void destroy() override;

protected:
    void initLayoutContent() override;
    void closeRequested() override { exit(); }

private:
    void revive();
    void exit();

    std::string mode_;
    std::shared_ptr<MoneyData> cost_;
    Callback revive_, exit_;
    double timeout_ = 0;
    std::shared_ptr<DelayedCall> ticker_;
};

} // namespace tovik
