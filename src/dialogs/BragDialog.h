#pragma once

#include <string>

#include "shell/dialog/DialogParams.h"
#include "shell/dialog/LayoutDialog.h"

namespace tovik {

class LevelPrototypeData;
class UserData;

/// The two ways the player can overtake a friend on a level.
namespace BragDialogMode {
/// The player passed a level on which the friend is stuck.
inline constexpr const char* MODE_LEVEL = "level";
/// The player beat the friend's points on a level.
inline constexpr const char* MODE_SCORE = "score";
} // namespace BragDialogMode

/// The player and an overtaken friend side by side, with the offer to tell the friend. Either way out posts a
/// beat-friend story: the share button explicitly, the close button implicitly; a post that succeeds is reported.
/// Without a friend there is nobody to brag to, and it does not open.
class BragDialog : public LayoutDialog {
public:
    static constexpr const char* LAYOUT_KEY = "layout^BragWindow";
    static constexpr const char* LAYOUT_KEY_LEVEL = "layout^BragWindow2";
    static constexpr const char* SHARE_ACTION = "share";

    /// Mode, loser, level.
    explicit BragDialog(const DialogParams& params)
        : BragDialog(params.get<std::string>(0), params.get<UserData*>(1), params.get<const LevelPrototypeData*>(2)) {}
    BragDialog(std::string mode, UserData* loser, const LevelPrototypeData* level);

    [[nodiscard]] const std::string& mode() const { return mode_; }
    [[nodiscard]] bool levelMode() const { return mode_ == BragDialogMode::MODE_LEVEL; }
    /// Opens only with a friend and a level to brag about; none otherwise.
    std::shared_ptr<Dialog> open(bool enqueue = false) override;

    /// The one post record of the story, as the social mediator takes it.
    [[nodiscard]] Value postRecord() const;
    /// Points as a whole number with group separators ("12,345").
    [[nodiscard]] static std::string groupDigits(std::int64_t points);

protected:
    void initLayoutContent() override;
    void closeRequested() override;

private:
    void fillBlock(const std::string& ident, UserData* user, bool winner);
    void post(bool explicitlyShared);
    [[nodiscard]] std::int64_t pointsOf(UserData* user) const;

    std::string mode_;
    UserData* winner_;
    UserData* loser_;
    const LevelPrototypeData* level_;
    std::string branch_;
    bool posted_ = false;
};

} // namespace tovik
