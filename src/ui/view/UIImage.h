#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/render/Texture.h"
#include "ui/data/UIImageData.h"
#include "ui/view/UIComponent.h"

namespace tovik {

class Scale9Image;

/// A layout element that shows one texture from the asset store, stretched to the element's size or at its natural
/// size; optionally turned about its centre, which then lies on the element's corner. Images take no touches and
/// build no content children.
class UIImage : public UIComponent {
public:
    explicit UIImage(Value description = {}) : imageDescription_(std::move(description)) {}

    /// The picture shown.
    [[nodiscard]] const std::shared_ptr<DisplayObject>& view() const { return view_; }
    /// Shows another picture and sets it up again.
    void setView(std::shared_ptr<DisplayObject> view);
    /// The picture first, then the element itself.
    void setWidth(float width) override;
    void setHeight(float height) override;

protected:
    void created() override;
    void setConfig(const Value& description) override;
    /// Makes the picture of the record's texture; throws when the store has no such texture.
    virtual std::shared_ptr<DisplayObject> createView();
    virtual void initView();
    [[nodiscard]] std::shared_ptr<Texture> requireTexture() const;

    Value imageDescription_;
    std::shared_ptr<DisplayObject> view_;
};

/// A nine-slice layout image: the corners outside "scale_grid" keep their size at any element size.
class UI9ScaleImage : public UIImage {
public:
    explicit UI9ScaleImage(Value description) : UIImage(std::move(description)) {}

protected:
    void setConfig(const Value& description) override;
    std::shared_ptr<DisplayObject> createView() override;
};

/// A tiled layout image: the texture repeated at its natural size from the top left corner, optionally mirrored.
class UITiledImage : public UIImage {
public:
    explicit UITiledImage(Value description = {}) : UIImage(std::move(description)) {}
    void setWidth(float width) override;
    void setHeight(float height) override;

protected:
    std::shared_ptr<DisplayObject> createView() override;
    void initView() override;
};

} // namespace tovik
