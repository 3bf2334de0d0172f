/*
 * Draws a bobbing cloud picture and keeps a text label in step with it, although the label is a
 * child of a separate overlay. The two meet once per frame: advanceTime() moves the cloud and
 * hides the label, then render(), if it is reached, shows the label and places it over the cloud.
 * There is no label until adjust() has been called, and each further call replaces it.
 */
#include "map/elements/MapCloud.h"

#include <cmath>

#include "assets/localization/ApplicationLocale.h"
#include "assets/store/Assets.h"
#include "assets/store/FontManager.h"
#include "model/settings/ApplicationProperties.h"
#include "platform/core/Loose.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Image.h"
#include "platform/motion/AnimationClock.h"
#include "platform/text/TextSprite.h"

namespace tovik {
namespace {

// A missing property and text that is not a number both count as 0.
double skinNumber(std::string_view key, bool hexadecimal) {
    const auto text = ApplicationProperties::skinProperties().getValueOrDefault(key);
    if (!text) {
        return 0;
    }
    return loose::nanToZero(hexadecimal ? loose::leadingIntegerOrHex(*text) : loose::parseNumber(*text));
}

} // namespace

MapCloud::MapCloud(int width, const std::shared_ptr<DisplayObjectContainer>& overlay)
    : overlay_(overlay), width_(width) {
    setTouchable(false);
}

void MapCloud::created() {
    Sprite::created();
    if (auto texture = Assets::hasInstance() ? Assets::instance().getTexture("limiter") : nullptr) {
        cloud_ = make<Image>(std::move(texture));
        // Keeps the picture's proportions: one of 400 by 100 drawn 1200 wide becomes 300 high. The
        // lower limit of 1 avoids a division by zero.
        const float height = cloud_->height() * static_cast<float>(width_) / std::max(1.0f, cloud_->width());
        cloud_->setWidth(static_cast<float>(width_));
        cloud_->setHeight(height);
        cloud_->setSmoothing(TextureSmoothing::Trilinear);
        addChild(cloud_);
    }
    addEventListener(display_events::ADDED_TO_STAGE, this, &MapCloud::onAddedToStage);
    addEventListener(display_events::REMOVED_FROM_STAGE, this, &MapCloud::onRemovedFromStage);
}

void MapCloud::onAddedToStage() {
    AnimationClock::shared().add(std::static_pointer_cast<Animatable>(selfAs<MapCloud>()));
}

void MapCloud::onRemovedFromStage() {
    AnimationClock::shared().remove(this);
}

void MapCloud::adjust(double scale) {
    dropLabel();
    // Truncated before and after scaling: a size of 25.8 at scale 0.5 becomes 25, then 12.5, then
    // 12.
    fontSize_ =
        static_cast<float>(std::trunc(loose::nanToZero(std::trunc(skinNumber("map.limiter.fontSize", false)) * scale)));
    padding_ = static_cast<float>(skinNumber("map.limiter.padding", false));
    TextFormat format;
    format.font = std::string(FontManager::MAIN_FONT_NAME);
    format.size = fontSize_;
    format.color = loose::toUint32(skinNumber("map.limiter.fontColor", true)) & 0xFFFFFF;
    format.align = HorizontalAlign::Center;
    label_ = make<TextSprite>(translate("general", "coming_soon"), format);
    label_->setWordWrap(false);
    label_->setBoxSize(std::nullopt, fontSize_ * 2.3f);
    // An outline colour of 0, which a missing property also gives, means no outline.
    if (const auto outline = loose::toUint32(skinNumber("map.limiter.fontOutlineColor", true)); outline != 0) {
        GlowFilter glow;
        glow.color = outline & 0xFFFFFF;
        glow.alpha = 1;
        glow.blurX = glow.blurY = fontSize_ / 10;
        glow.strength = 12;
        glow.quality = 2;
        label_->setFilters({glow});
    }
    label_->setTouchable(false);
    // With the pivot at half the width, render() can set x straight to the cloud's centre.
    label_->setPivot(label_->width() / 2, 0);
    label_->setVisible(false);
    if (auto overlay = overlay_.lock()) {
        overlay->addChild(label_);
    }
}

void MapCloud::advanceTime(double) {
    // The step is fixed per call and ignores the elapsed time, so the bob's speed follows the
    // frame rate; a full cycle takes about 628 frames.
    angle_ += PHASE_STEP;
    if (cloud_) {
        // The sine less 1 runs from -2 to 0, so a cloud 300 high moves between y = -3 and 0 and
        // never drops below its resting place.
        cloud_->setY(static_cast<float>((std::sin(angle_) - 1) * cloud_->height() * AMPLITUDE));
    }
    // Hidden until the cloud is drawn again: a culled cloud shows no label.
    if (label_) {
        label_->setVisible(false);
    }
}

void MapCloud::render(Painter& painter) {
    Sprite::render(painter);
    auto overlay = overlay_.lock();
    if (!label_ || !overlay) {
        return;
    }
    // The cloud's bounds are taken in the overlay's space, because the label's position is read
    // there. The padding counts in font sizes: 0.5 at size 20 puts the label 10 units below the
    // top edge.
    const Rect area = bounds(overlay.get());
    label_->setVisible(true);
    label_->setPosition(area.x + area.width / 2, area.y + fontSize_ * padding_);
}

void MapCloud::dropLabel() {
    if (label_) {
        // The label belongs to the overlay's children, not this sprite's, so disposing of the
        // sprite alone would leave it on the screen.
        label_->removeFromParent(true);
        label_.reset();
    }
}

void MapCloud::dispose() {
    AnimationClock::shared().remove(this);
    dropLabel();
    Sprite::dispose();
}

} // namespace tovik
