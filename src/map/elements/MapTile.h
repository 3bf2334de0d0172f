#pragma once

#include <memory>
#include <optional>

#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"

namespace tovik {

class Image;
class Resource;
class TextureResource;

/// One background tile of the map: a compressed texture of its own, let go while the map is hidden ("unload") and
/// loaded again when it shows ("restore"). It raises a bubbling "change" when its picture arrives, since only then has
/// it a size for its culling layer.
///
/// A tile made without its extent loads its picture at once. One that knows its extent holds its picture only while
/// the map says that it is near the view (`setNear`): the map's lands would otherwise keep some 75 MB of pictures
/// that no screen shows.
class MapTile : public Sprite {
public:
    /// `extent` is the side of the square picture in the tile's own units, before its scale. Throws an argument error
    /// without a resource.
    explicit MapTile(std::shared_ptr<TextureResource> resource, std::optional<float> extent = std::nullopt);

    [[nodiscard]] const std::shared_ptr<TextureResource>& resource() const { return resource_; }
    /// The picture shown, or none.
    [[nodiscard]] const std::shared_ptr<Image>& image() const { return image_; }
    /// The area the picture covers in the parent's units, known before it arrives; none without an extent.
    [[nodiscard]] std::optional<Rect> area() const;

    /// Near the view the picture loads (or stays); away from it, it goes. Only for a tile that knows its extent.
    void setNear(bool near);
    [[nodiscard]] bool isNear() const { return near_; }
    /// A near tile whose picture is still to come gets it in this call, when its file is packaged. `fetchNow` only
    /// reads the file and starts its decoding, which `arriveNow` then finishes.
    void fetchNow();
    void arriveNow();

    void dispose() override;

protected:
    void created() override;

private:
    void onPicture(Resource& resource);
    void onUnload();
    void onRestore();
    /// Takes the picture down and gives the texture and its file back; a picture still loading is left to arrive.
    void release();

    std::shared_ptr<TextureResource> resource_;
    std::shared_ptr<Image> image_;
    std::optional<float> extent_;
    /// Whether the picture is wanted: always for a tile without an extent, near the view for the others.
    bool near_;
    /// Between the map's "unload" and "restore".
    bool unloaded_ = false;
};

} // namespace tovik
