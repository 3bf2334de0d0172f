#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace tovik {

class DisplayObjectContainer;
class Image;

/// The start-up pictures: the sunny land (a tall picture in portrait, a wide one in landscape) with the game's logo
/// in the bottom-right corner. They cover everything from launch until the start screen moves them under the
/// dialogs, and go when the game starts.
class StartScreenBackground final : public Sprite {
public:
    static constexpr float LOGO_GAP = 20;

    /// Over everything on `holder` (the stage at launch).
    void initAtNativeStage(DisplayObjectContainer& holder);
    /// Moves under the dialogs, onto the tooltip layer.
    void initAtRenderer(DisplayObjectContainer& container);
    /// Fits the pictures to a screen of that size, at that corner.
    void layOut(float left, float top, float width, float height);

    void dispose() override;

protected:
    void created() override;

private:
    void onResize();
    /// The picture of that shape, made on first need; none when its file cannot be read.
    Image* land(bool portrait);

    std::shared_ptr<Image> portrait_;
    std::shared_ptr<Image> landscape_;
    std::shared_ptr<Image> logo_;
    bool portraitAsked_ = false;
    bool landscapeAsked_ = false;
};

} // namespace tovik
