#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "shell/dialog/DialogParams.h"
#include "shell/dialog/LayoutDialog.h"

namespace tovik {

class AnimClip;
class AnimDecoder;
class DelayedCall;

/// Shows what a level teaches: the level's looping animation from the tutorial bundle and a short text. On closing it
/// reports how many seconds it was open, counted from when it was made (time in the queue included).
class TutorialDialog : public LayoutDialog {
public:
    static constexpr const char* LAYOUT_KEY = "layout^tutorialWindow";

    /// Built from (level): a shared or plain `LevelPrototypeData`, or the level's number. Throws for a level
    /// without a tutorial, and "Anim Error" when the tutorial bundle could not be decoded.
    explicit TutorialDialog(const DialogParams& params);
    explicit TutorialDialog(int levelNumber);

    [[nodiscard]] int levelNumber() const { return number_; }
    [[nodiscard]] const std::string& animationId() const { return asset_; }
    [[nodiscard]] AnimClip* clip() const { return clip_.get(); }
    void close() override;
    void destroy() override;

protected:
    void created() override;
    void initLayoutContent() override;

private:
    static int numberOf(const DialogParams& params);
    void takeAnimation();
    void place();

    int number_;
    std::string asset_;
    std::int64_t openedAt_ = 0;
    std::shared_ptr<AnimDecoder> decoder_;
    std::shared_ptr<AnimClip> clip_;
    std::shared_ptr<DelayedCall> placing_;
};

} // namespace tovik
