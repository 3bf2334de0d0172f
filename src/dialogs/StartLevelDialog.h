#pragma once

#include <memory>

#include "shell/dialog/DialogParams.h"
#include "shell/dialog/LayoutDialog.h"

namespace tovik {

class Event;
class LevelDataAsset;
class TopFriendsBlock;
class UserLevelData;

/// The window before a level: its name and the stars the player has on it, the friends ranking, and the play button,
/// which loads the level's file and changes from the map to the play field under the loading window. A file that fails
/// to load is logged and the button works again; closing the window during the load drops it.
class StartLevelDialog : public LayoutDialog {
public:
    static constexpr const char* LAYOUT_KEY = "layout^startLevelMobile";
    static constexpr const char* LAYOUT_KEY_WEB = "layout^startLevel";
    static constexpr const char* PLAY_ACTION = "level:play";
    static constexpr const char* PLAY_BUTTON = "btnPlay";
    /// The uncaught error told when the level's file cannot be loaded or read.
    static constexpr const char* LOAD_FAILED = "Level info file does not loaded correctly!";

    explicit StartLevelDialog(const DialogParams& params) : StartLevelDialog(params.get<UserLevelData*>(0)) {}
    /// Throws an argument error without a level.
    explicit StartLevelDialog(UserLevelData* level);

    [[nodiscard]] UserLevelData& level() const { return *level_; }
    /// Loads the level's file and starts the level once it is in.
    void play();
    /// Whether a load of the level's file is under way.
    [[nodiscard]] bool loading() const { return asset_ != nullptr; }
    /// The friends ranking of the level, once the window is shown.
    [[nodiscard]] TopFriendsBlock* ranking() const { return ranking_.get(); }

    void destroy() override;

protected:
    void initLayoutContent() override;

private:
    /// The booster buttons ("perk" and the booster's id) of boosters that the player has yet to unlock.
    void lockBoosters();
    void onLoaded();
    void onFailed(const std::string& message);
    void dropLoad();
    void start(std::any config);
    void buildRanking();
    void onGiftClick(Event& event);

    UserLevelData* level_;
    std::shared_ptr<LevelDataAsset> asset_;
    std::shared_ptr<TopFriendsBlock> ranking_;
};

} // namespace tovik
