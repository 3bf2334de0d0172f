/*
 * Shows one texture as a view, plain, nine-sliced or tiled. `created` lets the base class build an
 * empty view, then stores the record, has `createView` make the picture from it and ends with
 * `initView`, which sizes and adds the picture. The size setters keep the picture and the
 * surrounding group equal, and the subclasses replace single steps of this chain.
 */
#include "ui/view/UIImage.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/controls/TiledImage.h"
#include "platform/display/Image.h"
#include "ui/extension/Scale9Image.h"
#include "ui/view/UIFactory.h"

namespace tovik {

void UIImage::created() {
    // The base builds without data: images have no content children.
    UIComponent::created();
    if (!imageDescription_.isUndefined()) {
        description_ = imageDescription_;
        // The record must exist before `createView`, which reads the texture key from it.
        setConfig(imageDescription_);
        view_ = createView();
        initView();
    }
    setTouchable(false);
}

void UIImage::setConfig(const Value& description) {
    config_ = std::make_unique<UIImageData>(description);
}

std::shared_ptr<Texture> UIImage::requireTexture() const {
    // The cast is unchecked: an override of `setConfig` has to store a record derived from
    // `UIImageData`.
    const auto& key = static_cast<const UIImageData&>(*config_).assetKey;
    auto texture = UIFactory::inst().getTexture(key);
    if (!texture) {
        throw std::runtime_error("UIImage: no texture '" + key + "'");
    }
    return texture;
}

std::shared_ptr<DisplayObject> UIImage::createView() {
    auto image = make<Image>(requireTexture());
    image->setTouchable(false);
    return image;
}

void UIImage::initView() {
    // Comes first because it applies the layout's size through the virtual setters; only an axis
    // still at 0 then takes the picture's size. A picture of 64 by 32 with just a width of 128
    // given ends as 128 by 32.
    applyConfig();
    if (width() == 0 && view_) {
        // Calls the base setter directly, so the group takes the size without resizing the picture
        // it came from.
        UIComponent::setWidth(view_->width());
    }
    if (height() == 0 && view_) {
        UIComponent::setHeight(view_->height());
    }
    const double degrees = config_->rotation;
    // The layout gives degrees and the picture takes radians: 90 becomes about 1.571. A picture
    // that is already turned is left alone, so a repeated call doesn't move its pivot again.
    if (view_ && !std::isnan(degrees) && degrees != 0 && view_->rotation() == 0) {
        view_->alignPivotToCentre();
        view_->setRotation(static_cast<float>(degrees * std::numbers::pi / 180));
    }
    removeChildren(0, -1, true);
    if (view_) {
        addChild(view_);
    }
}

// With a record, the new picture goes through the full sizing and replaces the children; without
// one it is only kept.
void UIImage::setView(std::shared_ptr<DisplayObject> view) {
    view_ = std::move(view);
    if (config_) {
        initView();
    }
}

void UIImage::setWidth(float width) {
    // There is no picture yet while the base class is being built, so the group alone is sized
    // then.
    if (view_) {
        view_->setWidth(width);
    }
    UIComponent::setWidth(width);
}

void UIImage::setHeight(float height) {
    if (view_) {
        view_->setHeight(height);
    }
    UIComponent::setHeight(height);
}

void UI9ScaleImage::setConfig(const Value& description) {
    config_ = std::make_unique<UI9ScaleData>(description);
}

std::shared_ptr<DisplayObject> UI9ScaleImage::createView() {
    // Relies on `setConfig` above having stored a `UI9ScaleData`.
    const auto& data = static_cast<const UI9ScaleData&>(*config_);
    auto textures = std::make_shared<Scale9Textures>(requireTexture(), data.grid);
    auto image = make<Scale9Image>(std::move(textures));
    image->setSmoothing("bilinear");
    image->setTouchable(false);
    return image;
}

std::shared_ptr<DisplayObject> UITiledImage::createView() {
    auto image = make<TiledImage>(requireTexture());
    image->setTouchable(false);
    return image;
}

void UITiledImage::initView() {
    // This cast and those in the two setters are unchecked, so `view_` must hold a `TiledImage`,
    // as `createView` makes it. Here it must not be null either.
    auto* image = static_cast<TiledImage*>(view_.get());
    // The flips come before the base step, so that its sizing already sees the negative scale and
    // moves the pivot along.
    if (config_->properties.readBoolean("flipVertical")) {
        image->setScaleY(-1);
        image->setPivot(0, image->height());
    }
    if (config_->properties.readBoolean("flipHorizontal")) {
        image->setScaleX(-1);
        // Mirroring about 0 would put the picture outside its area. With a width of 100 and the
        // pivot at 100, a point x lands at 100 - x, which is again within 0 to 100.
        image->setPivot(image->width(), 0);
    }
    UIImage::initView();
}

void UITiledImage::setWidth(float width) {
    // The tiles cover the area at their own size; a mirrored picture keeps its pivot on the far edge.
    if (auto* image = static_cast<TiledImage*>(view_.get())) {
        image->setWidth(width);
        if (image->scaleX() < 0) {
            image->setPivotX(width);
        }
    }
    // The tiled image is sized above; UIImage's own would size it again as a plain view.
    UIComponent::setWidth(width); // NOLINT(bugprone-parent-virtual-call)
}

void UITiledImage::setHeight(float height) {
    if (auto* image = static_cast<TiledImage*>(view_.get())) {
        image->setHeight(height);
        if (image->scaleY() < 0) {
            image->setPivotY(height);
        }
    }
    UIComponent::setHeight(height); // NOLINT(bugprone-parent-virtual-call): as in setWidth
}

} // namespace tovik
