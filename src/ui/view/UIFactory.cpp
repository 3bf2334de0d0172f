/*
 * Builds layout elements from keys. A key's stored description and its builder both come from
 * `UIManager`; the caller's object is merged in between, and the builder decides which kind of
 * element results. The static functions stand apart from that path: they turn a description
 * straight into a filter and use no factory state. The only state is the texture source, which
 * `init` must supply before textures can be found.
 */
#include "ui/view/UIFactory.h"

#include <stdexcept>
#include <string>

#include "platform/core/Loose.h"
#include "ui/data/UIData.h"
#include "ui/managers/UIManager.h"
#include "ui/managers/UIPrototypeData.h"
#include "ui/view/UIComponent.h"

namespace tovik {

// The instance is made at the first call and shared from then on.
UIFactory& UIFactory::inst() {
    static UIFactory factory;
    return factory;
}

std::shared_ptr<Texture> UIFactory::getTexture(std::string_view key) const {
    // Before `init` every key gives null, the same answer that callers must handle for a missing
    // texture.
    return textures_ ? textures_->getTextureByKey(key) : nullptr;
}

Value UIFactory::mergeObjects(const Value& base, const Value& over) {
    return UIPrototypeData::mergeTwoObjects(base, over);
}

UIElement UIFactory::createUiElementByKey(std::string_view key, const Value& merge) const {
    const UIManager& store = UIManager::inst();
    const Value* stored = store.getDataByKey(key);
    // A key with no stored description starts from an empty object, so a builder can be served by
    // the caller's fields alone.
    Value description = stored ? *stored : Value::object();
    // Anything but an object, such as the undefined default, leaves the stored description as it
    // is. With {width: 100, alpha: 1} stored, merging {width: 50} gives {width: 50, alpha: 1}.
    if (merge.isObject()) {
        description = mergeObjects(description, merge);
    }
    const UIConstructor* constructor = store.getConstructorByKey(key);
    if (constructor == nullptr) {
        throw std::runtime_error("UIFactory: can't create element '" + std::string(key) + "'");
    }
    return (*constructor)(description);
}

// An element of another kind is built all the same, then dropped, and the result is null. A key
// without a builder throws instead.
std::shared_ptr<UIComponent> UIFactory::createViewElement(std::string_view key, const Value& merge) const {
    return createUiElementByKey(key, merge).view;
}

GlowFilter UIFactory::createGlowFilter(const Value& description) {
    const UIViewData data(description);
    // Refers into `data`, which therefore has to stay alive until the last read.
    const UIData& p = data.properties;
    GlowFilter glow;
    glow.color = loose::toUint32(p.readNumber("color", 0));
    glow.alpha = static_cast<float>(p.readNumber("alpha", 1));
    glow.blurX = static_cast<float>(p.readNumber("blurX", 6));
    glow.blurY = static_cast<float>(p.readNumber("blurY", 6));
    glow.strength = static_cast<float>(p.readNumber("strength", 6));
    glow.quality = loose::toInt32(p.readNumber("quality", 1));
    glow.inner = p.readBoolean("inner", false);
    glow.knockout = p.readBoolean("knockout", false);
    return glow;
}

DropShadowFilter UIFactory::createTextFilterShadow(const Value& description) {
    const UIViewData data(description);
    const UIData& p = data.properties;
    DropShadowFilter shadow;
    shadow.distance = static_cast<float>(p.readNumber("distance", 4));
    shadow.angle = static_cast<float>(p.readNumber("angle", 45));
    shadow.color = loose::toUint32(p.readNumber("color", 0));
    // The layouts' default of 6 means fully opaque: a filter's alpha above 1 counts as 1.
    shadow.alpha = static_cast<float>(std::min(1.0, p.readNumber("alpha", 6)));
    shadow.blurX = static_cast<float>(p.readNumber("blurX", 4));
    shadow.blurY = static_cast<float>(p.readNumber("blurY", 4));
    shadow.strength = static_cast<float>(p.readNumber("strength", 1));
    shadow.quality = loose::toInt32(p.readNumber("quality", 1));
    shadow.inner = p.readBoolean("inner", false);
    shadow.knockout = p.readBoolean("knockout", false);
    shadow.hideObject = p.readBoolean("hideObject", false);
    return shadow;
}

// The four adjustments add up in one filter, and colour matrices generally don't commute, so
// changing their order changes the colours. A value that reads as NaN counts as 0, like a missing
// one, and can't spread through the matrix.
std::shared_ptr<ColorMatrixFilter> UIFactory::createFragmentColorMatrix(const Value& description) {
    const UIViewData data(description);
    const UIData& p = data.properties;
    auto filter = std::make_shared<ColorMatrixFilter>();
    filter->adjustBrightness(static_cast<float>(loose::nanToZero(p.readNumber("brightness", 0))));
    filter->adjustContrast(static_cast<float>(loose::nanToZero(p.readNumber("contrast", 0))));
    filter->adjustHue(static_cast<float>(loose::nanToZero(p.readNumber("hue", 0))));
    filter->adjustSaturation(static_cast<float>(loose::nanToZero(p.readNumber("saturation", 0))));
    return filter;
}

} // namespace tovik
