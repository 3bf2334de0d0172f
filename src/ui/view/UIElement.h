#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/core/Object.h"
#include "platform/core/Value.h"
#include "platform/render/ColorMatrixFilter.h"
#include "platform/text/BitmapFilter.h"

namespace tovik {

class UIComponent;

/// What the factory builds from one key: a view, a bitmap filter for texts, a GPU filter for views, or another
/// registered object (the tween registry).
struct UIElement {
    std::shared_ptr<UIComponent> view;
    std::optional<BitmapFilter> bitmapFilter;
    std::shared_ptr<ColorMatrixFilter> fragmentFilter;
    std::shared_ptr<Object> other;

    [[nodiscard]] static UIElement ofView(std::shared_ptr<UIComponent> view) {
        UIElement e;
        e.view = std::move(view);
        return e;
    }
    [[nodiscard]] static UIElement ofBitmapFilter(BitmapFilter filter) {
        UIElement e;
        e.bitmapFilter = std::move(filter);
        return e;
    }
    [[nodiscard]] static UIElement ofFragmentFilter(std::shared_ptr<ColorMatrixFilter> filter) {
        UIElement e;
        e.fragmentFilter = std::move(filter);
        return e;
    }
    [[nodiscard]] static UIElement ofOther(std::shared_ptr<Object> other) {
        UIElement e;
        e.other = std::move(other);
        return e;
    }

    [[nodiscard]] bool empty() const { return !view && !bitmapFilter && !fragmentFilter && !other; }
};

/// Builds an element from its description (already merged with the caller's object).
using UIConstructor = std::function<UIElement(const Value& description)>;

} // namespace tovik
