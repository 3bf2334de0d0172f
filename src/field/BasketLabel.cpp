/*
 * Adds up the points of one basket and animates the total on the shared frame timeline. The first
 * points start a rise and schedule a reset; later ones only put the reset off, and the reset
 * brings back the starting state.
 */
#include "field/BasketLabel.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/BitmapText.h"

namespace tovik {

void BasketLabel::showOn(const std::shared_ptr<DisplayObjectContainer>& layer, std::shared_ptr<const BitmapFont> font) {
    if (!layer || !font) {
        return;
    }
    layer_ = layer;
    BitmapTextFormat format;
    format.size = 28;
    format.color = 0xFFFAC3;
    format.autoScale = true;
    view_ = make<BitmapText>(std::move(font), text_, WIDTH, HEIGHT, format);
    view_->setTouchable(false);
    place();
}

void BasketLabel::place() {
    if (view_) {
        view_->setPosition(x_ - WIDTH / 2, y_ - HEIGHT / 2);
    }
}

void BasketLabel::addPoints(int value) {
    // A pending reset means a count is running, so the rise is not started again.
    if (pendingReset_ != 0) {
        timeline_.cancel(pendingReset_);
        pendingReset_ = 0;
    } else {
        shown_ = true;
        const float from = startY_;
        rise_ = timeline_.tween(120, [this, from](double p) {
            y_ = from - 30.0f * static_cast<float>(p);
            place();
        });
    }
    pendingReset_ = timeline_.after(180, [this] { reset(); });
    // The text itself stores the sum, so it must stay a plain number: "200" plus 500 becomes
    // "700".
    text_ = std::to_string(std::stoi(text_) + value);
    if (auto layer = layer_.lock(); layer && view_) {
        view_->setText(text_);
        place();
        if (view_->parent() == nullptr) {
            layer->addChild(view_);
        }
    }
}

void BasketLabel::reset() {
    shown_ = false;
    text_ = "0";
    pendingReset_ = 0;
    timeline_.cancel(rise_);
    rise_ = 0;
    y_ = startY_;
    if (view_) {
        view_->removeFromParent();
    }
}

} // namespace tovik
