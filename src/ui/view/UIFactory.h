#pragma once

#include <memory>
#include <string_view>

#include "assets/getters/IAssetManager.h"
#include "platform/core/Value.h"
#include "platform/render/ColorMatrixFilter.h"
#include "platform/render/Texture.h"
#include "platform/text/BitmapFilter.h"
#include "ui/view/UIElement.h"

namespace tovik {

class UIComponent;

/// Builds every layout element by key: the key's stored description with the caller's object merged over it, through
/// the builder registered for the key or for its document. Also builds the filters that layouts name.
class UIFactory {
public:
    [[nodiscard]] static UIFactory& inst();
    UIFactory(const UIFactory&) = delete;
    UIFactory& operator=(const UIFactory&) = delete;

    void init(std::shared_ptr<IAssetManager> textures) { textures_ = std::move(textures); }
    /// The texture of a layout key, or none.
    [[nodiscard]] std::shared_ptr<Texture> getTexture(std::string_view key) const;

    /// Builds the element of a key; `merge`, when it is an object, is merged over the stored description. Throws
    /// when no builder serves the key.
    [[nodiscard]] UIElement createUiElementByKey(std::string_view key, const Value& merge = {}) const;
    /// The element when it is a view, else none.
    [[nodiscard]] std::shared_ptr<UIComponent> createViewElement(std::string_view key, const Value& merge = {}) const;

    [[nodiscard]] static GlowFilter createGlowFilter(const Value& description);
    [[nodiscard]] static DropShadowFilter createTextFilterShadow(const Value& description);
    [[nodiscard]] static std::shared_ptr<ColorMatrixFilter> createFragmentColorMatrix(const Value& description);

    /// The deep merge of the layout documents, on a new object.
    [[nodiscard]] static Value mergeObjects(const Value& base, const Value& over);

private:
    UIFactory() = default;
    std::shared_ptr<IAssetManager> textures_;
};

} // namespace tovik
