#pragma once

#include <memory>

#include "shell/dialog/DialogParams.h"
#include "shell/dialog/LayoutDialog.h"
#include "shell/level/EndLevelInfo.h"

namespace tovik {

class Event;
class TopFriendsBlock;

/// The window that ends every level. Its win face shows the points, the stars of this play and a button on to the
/// next level; its loss face shows why the level was lost with the price of going on, and a button to play it again.
/// The loss face tells its opener by the events "restart", "buyBubbles" and "giveUp". Every close saves the player.
class EndLevelDialog : public LayoutDialog {
public:
    static constexpr const char* RESTART = "restart";
    static constexpr const char* BUY_BUBBLES = "buyBubbles";
    static constexpr const char* GIVE_UP = "giveUp";
    static constexpr const char* SHARE_BUTTON = "btnShare";

    explicit EndLevelDialog(const DialogParams& params)
        : EndLevelDialog(params.get<std::shared_ptr<EndLevelInfo>>(0)) {}
    /// Throws an argument error without the record.
    explicit EndLevelDialog(std::shared_ptr<EndLevelInfo> info);

    [[nodiscard]] const EndLevelInfo& info() const { return *info_; }
    [[nodiscard]] bool won() const { return !EndLevelInfo::isBad(info_->reason); }

    void close() override;
    void destroy() override;
    /// The friends ranking of the level, once the window is shown.
    [[nodiscard]] TopFriendsBlock* ranking() const { return ranking_.get(); }

protected:
    void initLayoutContent() override;
    void closeRequested() override;

private:
    void fillWin();
    void fillLoss();
    void playNext();
    void buyBubbles();
    void restart();
    void brag(bool byScore, bool byLevel);
    /// Posts the story of the passed level, first connecting the account on the phone, then goes on to the next.
    void share();
    void dispatchDialogEvent(const char* type);
    void buildRanking();

    std::shared_ptr<EndLevelInfo> info_;
    bool closeStepsRun_ = false;
    std::shared_ptr<TopFriendsBlock> ranking_;
};

} // namespace tovik
