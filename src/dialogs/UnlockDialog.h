#pragma once

#include <memory>
#include <string>

#include "shell/dialog/DialogParams.h"
#include "shell/dialog/LayoutDialog.h"

namespace tovik {

class Resource;
class TextureResource;

/// The announcement that something new has been unlocked or met (a booster, an obstacle or a location), with its
/// picture, up to three lines of text, fireworks and a present when asked for, and a share button. Sharing posts a
/// story about it on the social network; closing posts it too, marked as not shared on purpose. A story that the
/// network took is reported to analytics, and an obstacle or a location shared on purpose asks the game server for
/// its reward.
class UnlockDialog : public LayoutDialog {
public:
    static constexpr const char* LAYOUT_KEY = "layout^unlockWindow";
    static constexpr const char* SHARE_ACTION = "share";
    static constexpr const char* TYPE_BOOSTER = "booster";
    static constexpr const char* TYPE_OBSTACLE = "obstacle";
    static constexpr const char* TYPE_LOCATION = "location";

    /// Built from (type, value, title, upperText, lowerText, showFireworks, showPresent), all but the first two
    /// optional.
    explicit UnlockDialog(const DialogParams& params);
    UnlockDialog(std::string type, std::string value, std::string title = {}, std::string upperText = {},
                 std::string lowerText = {}, bool showFireworks = false, bool showPresent = false);

    /// Whether the story of that type was shared with the share button.
    [[nodiscard]] bool explicitPost(const std::string& type) const;
    /// The picture's place in its holder, centred and cut to whole units.
    [[nodiscard]] static std::pair<float, float> centred(float holderWidth, float holderHeight, float width,
                                                         float height);

    void destroy() override;

protected:
    void initLayoutContent() override;
    void closeRequested() override;

private:
    void share();
    void post(bool explicitShare);
    void onPicture();

    std::string type_;
    std::string value_;
    std::string title_, upperText_, lowerText_;
    bool showFireworks_, showPresent_;
    bool explicitBooster_ = false, explicitObstacle_ = false, explicitLocation_ = false;
    bool posted_ = false;
    std::shared_ptr<TextureResource> resource_;
};

} // namespace tovik
