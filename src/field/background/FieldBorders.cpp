#include "field/background/FieldBorders.h"

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace tovik {
namespace {

// The right base strip stands a tenth of a unit off the field's edge, so that its first column never bleeds into the
// field's last one when the stage is scaled.
constexpr float kRightGap = 0.1f;

std::shared_ptr<Image> strip(const std::shared_ptr<Texture>& texture, float height) {
    auto image = make<Image>(texture);
    const float width = image->width();
    const float tile = image->height();
    image->setTileSize(Point{width, tile});
    image->setSize(width, height);
    image->setTouchable(false);
    return image;
}

} // namespace

FieldBorders::Tinted FieldBorders::addTo(Sprite& layer, const std::shared_ptr<Texture>& base,
                                         const std::shared_ptr<Texture>& tinted, std::uint32_t tint, float fieldWidth,
                                         float fieldHeight) {
    const float baseWidth = base ? strip(base, fieldHeight)->width() : 0;
    Tinted made;
    if (tinted) {
        made.left = strip(tinted, fieldHeight);
        made.left->setColor(tint);
        // Mirrored: its own left edge, now on the right, meets the base strip.
        made.left->setScaleX(-1);
        made.left->setPosition(-baseWidth, 0);
        layer.addChild(made.left);
        made.right = strip(tinted, fieldHeight);
        made.right->setColor(tint);
        made.right->setPosition(fieldWidth + kRightGap + baseWidth, 0);
        layer.addChild(made.right);
    }
    if (base) {
        auto left = strip(base, fieldHeight);
        left->setPosition(-baseWidth, 0);
        layer.addChild(left);
        auto right = strip(base, fieldHeight);
        right->setPosition(fieldWidth + kRightGap, 0);
        layer.addChild(right);
    }
    return made;
}

} // namespace tovik
