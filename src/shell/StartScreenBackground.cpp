/*
 * Shows a start-up picture that covers the screen, with a logo in the lower right corner.
 * `initAtNativeStage` puts it on a first holder and follows the stage's own resize event;
 * `initAtRenderer` later moves it into a layer and drops that listener, leaving the resize event
 * it hears on itself. Each route ends in `onResize`, which picks the screen's size and origin for
 * `layOut`. `layOut` has `land` load the picture for the current shape on demand.
 */
#include "shell/StartScreenBackground.h"

#include <cmath>

#include "assets/store/Assets.h"
#include "assets/store/EmbededAssetsMobile.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/render/Texture.h"
#include "ui/controller/UIController.h"
#include "ui/controller/UIResizeEvent.h"

namespace tovik {
namespace {

// A missing texture gives no image, and the callers check for that. The image takes no touches.
std::shared_ptr<Image> picture(std::shared_ptr<Texture> texture) {
    if (!texture) {
        return nullptr;
    }
    auto image = make<Image>(std::move(texture));
    image->setTouchable(false);
    return image;
}

} // namespace

void StartScreenBackground::created() {
    Sprite::created();
    logo_ = picture(EmbededAssetsMobile::startupLogo());
    if (logo_) {
        addChild(logo_);
    }
    addEventListener(UIResizeEvent::RESIZE, this, &StartScreenBackground::onResize);
}

Image* StartScreenBackground::land(bool portrait) {
    std::shared_ptr<Image>& image = portrait ? portrait_ : landscape_;
    bool& asked = portrait ? portraitAsked_ : landscapeAsked_;
    // Each shape's picture is decoded when that shape first shows: most runs never turn the screen.
    if (!image && !asked) {
        // Marked before loading, so a picture that could not be had is not asked for again at each
        // resize.
        asked = true;
        image =
            picture(portrait ? EmbededAssetsMobile::startupBgVertical() : EmbededAssetsMobile::startupBgHorizontal());
        if (image) {
            // Goes to the bottom, because the logo was added earlier and must stay on top.
            addChildAt(image, 0);
        }
    }
    return image.get();
}

void StartScreenBackground::initAtNativeStage(DisplayObjectContainer& holder) {
    holder.addChild(selfAs<StartScreenBackground>());
    if (Stage* shown = stage()) {
        shown->addEventListener(display_events::RESIZE, this, &StartScreenBackground::onResize);
    }
    // The first layout is made by hand, since no resize event need follow.
    onResize();
}

void StartScreenBackground::initAtRenderer(DisplayObjectContainer& container) {
    // Done before the move, while `stage` still gives the stage that was listened to.
    if (Stage* shown = stage()) {
        shown->removeEventListenersOf(this);
    }
    container.addChild(selfAs<StartScreenBackground>());
    onResize();
}

void StartScreenBackground::onResize() {
    const auto& screen = UIController::inst();
    // Until the controller knows the screen's size, the stage's own size serves. With neither,
    // nothing is laid out.
    if (screen.screenWidth() > 0) {
        // On the tooltip layer the parent stands at the screen's corner already.
        const bool inLayer = parent() != nullptr && parent() != stage();
        layOut(inLayer ? 0 : static_cast<float>(screen.screenLeft()),
               inLayer ? 0 : static_cast<float>(screen.screenTop()), static_cast<float>(screen.screenWidth()),
               static_cast<float>(screen.screenHeight()));
    } else if (Stage* shown = stage()) {
        layOut(0, 0, shown->stageWidth(), shown->stageHeight());
    }
}

void StartScreenBackground::layOut(float left, float top, float width, float height) {
    // A square screen counts as landscape.
    const bool portrait = height > width;
    Image* shown = land(portrait);
    if (shown == nullptr) {
        // If this shape has no picture, the other shape's is used, and the scaling below still
        // covers the screen.
        shown = land(!portrait);
    }
    float scale = 1;
    // Either picture may be loaded by now, and only the chosen one may show.
    for (Image* image : {portrait_.get(), landscape_.get()}) {
        if (image != nullptr) {
            image->setVisible(image == shown);
        }
    }
    if (shown != nullptr) {
        // Cover the screen: fitted to the width in portrait, to the height in landscape, and larger if that falls
        // short.
        const float w = shown->texture()->width(), h = shown->texture()->height();
        scale = portrait ? width / w : height / h;
        // For example, a 1000 by 2000 picture on a 1080 by 2400 screen first gets 1.08, which is
        // only 2160 high. The larger ratio, 1.2, makes it 1200 by 2400, and centring puts it 60 to
        // the left of the screen's edge.
        if (w * scale < width || h * scale < height) {
            scale = std::max(width / w, height / h);
        }
        shown->setScale(scale);
        shown->setPosition(left + (width - w * scale) / 2, top + (height - h * scale) / 2);
    }
    if (logo_) {
        // The logo shrinks with the picture but is not enlarged: 0.5 halves it, while 1.2 leaves
        // it at its own size. Without a picture the scale is 1.
        const float logoScale = std::min(scale, 1.0f);
        logo_->setScale(logoScale);
        // Cut to whole units, so the logo does not stand at a fraction.
        logo_->setPosition(std::trunc(left + width - logo_->texture()->width() * logoScale - LOGO_GAP),
                           std::trunc(top + height - logo_->texture()->height() * logoScale - LOGO_GAP));
    }
}

void StartScreenBackground::dispose() {
    // Must come before leaving the parent, after which the stage can no longer be reached from
    // here.
    if (Stage* shown = stage()) {
        shown->removeEventListenersOf(this);
    }
    if (parent() != nullptr) {
        parent()->removeChild(this);
    }
    // The images and the references to them go first, and the textures they show are released
    // after that.
    removeChildren(0, -1, true);
    portrait_.reset();
    landscape_.reset();
    logo_.reset();
    // Once the game has started, the pictures are not shown again in this run: some 16 MB of pictures go with them.
    if (Assets::hasInstance()) {
        Assets::instance().releaseEmbeddedTextures({EmbededAssetsMobile::STARTUP_BG_VERTICAL,
                                                    EmbededAssetsMobile::STARTUP_BG_HORIZONTAL,
                                                    EmbededAssetsMobile::STARTUP_LOGO});
    }
    Sprite::dispose();
}

} // namespace tovik
