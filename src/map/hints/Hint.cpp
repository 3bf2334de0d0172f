/*
 * Builds the box and the text field once and refits both to each new content. The text is measured
 * first, and the box, the pivot and the centring all follow from that measure.
 */
#include "map/hints/Hint.h"

#include <cmath>

#include "assets/store/FontManager.h"
#include "map/hints/HintSkin.h"
#include "platform/text/TextSprite.h"
#include "platform/text/Utf8.h"

namespace tovik {

void Hint::created() {
    Sprite::created();
    setTouchable(false);
    skin_ = make<HintSkin>();
    addChild(skin_);
    TextFormat format;
    format.font = std::string(FontManager::MAIN_FONT_NAME);
    format.size = FONT_SIZE;
    format.bold = true;
    format.color = 0x4A2C00;
    format.align = HorizontalAlign::Center;
    text_ = make<TextSprite>(std::string(), format);
    addChild(text_);
}

void Hint::setData(HintData data) {
    if (data.autoFormat()) {
        // Counts decoded characters, not UTF-8 bytes: 40 characters give a column 120 units wide
        // in any script, with the height left open.
        const auto characters = static_cast<float>(utf8::decode(data.text()).size());
        text_->setWordWrap(true);
        text_->setBoxSize(characters * UNITS_PER_CHARACTER, std::nullopt);
    } else {
        // The field is reused, so the column of an earlier auto-formatted text must be lifted
        // here.
        text_->setWordWrap(false);
        text_->setBoxSize(std::nullopt, std::nullopt);
    }
    text_->setText(data.text());
    const float width = text_->width();
    const float height = text_->height();
    text_->setPivot(width / 2, height / 2);
    size_ = {width + MARGIN, height + MARGIN};
    skin_->setSize(size_.x, size_.y);
    text_->setPosition(std::trunc(size_.x / 2), std::trunc(size_.y / 2) - 2);
    // Moved last, because the text is still read from it above.
    data_ = std::move(data);
}

} // namespace tovik
