/*
 * Draws the remaining shots as a centred number over an optional disc, rewriting the text when the
 * count changes.
 */
#include "field/ShotsCounter.h"

#include "platform/display/Image.h"
#include "platform/render/TextureRoot.h"
#include "platform/text/TextSprite.h"

#include <string>

namespace tovik {

void ShotsCounter::created() {
    Sprite::created();
    setTouchable(false);
    if (disc_) {
        auto disc = make<Image>(disc_);
        disc->setSmoothing(TextureSmoothing::Trilinear);
        // One factor scales both axes, so a picture 122 wide is halved.
        disc->setScale(SIZE / disc->width());
        disc->setPosition(-SIZE / 2, -SIZE / 2);
        addChild(disc);
    }
    TextFormat format;
    format.font = FONT;
    format.size = 30;
    format.color = 0xFFFFFF;
    format.bold = true;
    format.outlineWidth = 3;
    format.outlineColor = 0x0D3F7A;
    format.align = HorizontalAlign::Center;
    format.verticalAlign = VerticalAlign::Middle;
    number_ = make<TextSprite>(std::string(), format);
    number_->setBoxSize(SIZE, SIZE);
    number_->setPosition(-SIZE / 2, -SIZE / 2 - 1);
    addChild(number_);
}

// A new count needs number_, which created() makes. Since shots_ starts at -1, a first count of 0
// is still written.
void ShotsCounter::setShots(int shots) {
    if (shots == shots_) {
        return;
    }
    shots_ = shots;
    number_->setText(std::to_string(shots));
}

} // namespace tovik
