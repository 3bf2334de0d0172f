/*
 * Keeps one tiled image at the bottom of its children and sizes it to the device screen whenever
 * `align` runs. `showPattern` may be called repeatedly: it does nothing once the image exists, and
 * if the assets or the texture are not there yet, a later call tries again.
 */
#include "shell/ApplicationBackground.h"

#include "assets/store/Assets.h"
#include "platform/display/Image.h"
#include "platform/render/Texture.h"
#include "ui/controller/UIController.h"

namespace tovik {

void ApplicationBackground::showPattern() {
    if (image_ || !Assets::hasInstance()) {
        return;
    }
    if (auto pattern = Assets::instance().embeddedTexture("bgPattern", true)) {
        image_ = make<Image>(pattern);
        image_->setTouchable(false);
        image_->setTileSize(Point{pattern->width(), pattern->height()});
        addChildAt(image_, 0);
        // The layout may have run before the image existed, so the new image is sized at once.
        align();
    }
}

void ApplicationBackground::init() {
    showPattern();
    UIScreenSizeContainer::init();
}

void ApplicationBackground::align() {
    UIScreenSizeContainer::align();
    if (image_) {
        const auto& screen = UIController::inst();
        image_->setSize(static_cast<float>(screen.screenWidth()), static_cast<float>(screen.screenHeight()));
    }
}

void ApplicationBackground::dispose() {
    if (image_) {
        image_->dispose();
        image_.reset();
    }
    UIScreenSizeContainer::dispose();
}

} // namespace tovik
