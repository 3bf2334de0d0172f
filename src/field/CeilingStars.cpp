/*
 * Lays out a row of stars once and then scales them all together by a sine of a phase kept between
 * frames, from 1.0 to 1.2.
 */
#include "field/CeilingStars.h"

#include "platform/display/Image.h"
#include "platform/render/TextureRoot.h"

#include <cmath>

namespace tovik {

void CeilingStars::created() {
    Sprite::created();
    setTouchable(false);
    if (!star_) {
        return;
    }
    for (int i = 0; i < COUNT; ++i) {
        auto image = make<Image>(star_);
        image->setSmoothing(TextureSmoothing::Trilinear);
        image->alignPivotToCentre();
        image->setPosition(58.0f * static_cast<float>(i), 0);
        addChild(image);
    }
}

void CeilingStars::advanceFrame() {
    scale_ = static_cast<float>(1.1 + 0.1 * std::sin(phase_));
    for (int i = 0; i < numChildren(); ++i) {
        childAt(i)->setScale(scale_);
    }
    phase_ += 0.05;
    // The 126th step brings the phase to 6.30, just past 2π, where the sine is near 0 again, so
    // the restart shows no jump.
    if (phase_ > 2 * M_PI) {
        phase_ = 0;
    }
}

} // namespace tovik
