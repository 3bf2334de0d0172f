#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace tovik {

class Image;
class Resource;
class TextureResource;

/// One background tile of the map: a compressed texture of its own, loaded when the tile is made, let go while the
/// map is hidden ("unload") and loaded again when it shows ("restore"). It raises a bubbling "change" when its
/// picture arrives, since only then has it a size for its culling layer.
class MapTile : public Sprite {
public:
    /// Throws an argument error without a resource.
    explicit MapTile(std::shared_ptr<TextureResource> resource);

    [[nodiscard]] const std::shared_ptr<TextureResource>& resource() const { return resource_; }
    /// The picture shown, or none.
    [[nodiscard]] const std::shared_ptr<Image>& image() const { return image_; }

    void dispose() override;

protected:
    void created() override;

private:
    void onPicture(Resource& resource);
    void onUnload();
    void onRestore();

    std::shared_ptr<TextureResource> resource_;
    std::shared_ptr<Image> image_;
};

} // namespace tovik
