#include "field/BasketLabel.h"

namespace tovik {

void BasketLabel::addPoints(int value) {
    if (pendingReset_ != 0) {
        timeline_.cancel(pendingReset_);
        pendingReset_ = 0;
    } else {
        shown_ = true;
        const float from = startY_;
        rise_ = timeline_.tween(120, [this, from](double p) { y_ = from - 30.0f * static_cast<float>(p); });
    }
    pendingReset_ = timeline_.after(180, [this] { reset(); });
    text_ = std::to_string(std::stoi(text_) + value);
}

void BasketLabel::reset() {
    shown_ = false;
    text_ = "0";
    pendingReset_ = 0;
    timeline_.cancel(rise_);
    rise_ = 0;
    y_ = startY_;
}

} // namespace tovik
