/*
 * Picks the box once, at creation, and passes later sizes on to it through the common display
 * object, so sizing works the same for the sliced picture and the plain quad.
 */
#include "map/hints/HintSkin.h"

#include "assets/getters/ResourceManager.h"
#include "assets/store/Assets.h"
#include "platform/display/Quad.h"
#include "ui/extension/Scale9Image.h"

namespace tovik {

void HintSkin::created() {
    Sprite::created();
    auto texture = Assets::hasInstance() ? ResourceManager::getInterfaceTexture(TEXTURE) : nullptr;
    if (texture) {
        box_ = make<Scale9Image>(std::make_shared<Scale9Textures>(std::move(texture), CENTRE));
    } else {
        // Starts as a square of 11 * 3 = 33 units, until `setSize` stretches it.
        box_ = make<Quad>(CENTRE.width * 3, CENTRE.height * 3, 0xFFF8E1);
    }
    addChild(box_);
}

void HintSkin::setSize(float width, float height) {
    box_->setWidth(width);
    box_->setHeight(height);
}

} // namespace tovik
