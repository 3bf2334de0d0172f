#pragma once

#include <memory>

#include "shell/dialog/DialogParams.h"
#include "shell/dialog/LayoutDialog.h"

namespace tovik {

class AnimClip;
class AnimDecoder;

/// The window that waits while a synchronisation that the player started runs: a waiting animation over the shade.
/// It closes itself when any run ends, or when the player closes it.
class FacebookConnectLoadingDialog : public LayoutDialog {
public:
    static constexpr const char* LAYOUT_KEY = "layout^connectingWindow";
    /// The embedded archive of the waiting animation.
    static constexpr const char* ANIMATION = "anim_fb_connect_wait";
    static constexpr const char* PLACEHOLDER = "waitingAni";

    explicit FacebookConnectLoadingDialog(const DialogParams& = {}) : LayoutDialog(LAYOUT_KEY) {}

    /// The waiting animation once it has been decoded and placed.
    [[nodiscard]] AnimClip* clip() const { return clip_.get(); }

    void close() override;
    void destroy() override;

protected:
    void initLayoutContent() override;

private:
    void decoded();
    void drop();

    std::shared_ptr<AnimDecoder> decoder_;
    std::shared_ptr<AnimClip> clip_;
};

} // namespace tovik
