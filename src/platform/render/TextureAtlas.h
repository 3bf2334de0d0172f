#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/render/Texture.h"

namespace tovik {

/// One named picture of an atlas description, in the atlas texture's pixels.
struct AtlasRegion {
    std::string name;
    Rect region;
    std::optional<Rect> frame;
    bool rotated = false;
};

/// What an atlas description says: the picture file it belongs to and its named regions.
struct AtlasDescription {
    std::string imagePath;
    std::vector<AtlasRegion> regions;
};

/// Named sub-textures of one texture, found by name or by the start of their names.
///
/// The description is XML:
///
///     <TextureAtlas imagePath="ui.png">
///       <SubTexture name="gui/thumb" x="2" y="2" width="40" height="30"
///                   frameX="-3" frameY="-1" frameWidth="46" frameHeight="34" rotated="false"/>
///     </TextureAtlas>
///
/// `imagePath` names the atlas picture, relative to the description. Every number is in the picture's pixels; the
/// atlas divides them by its texture's scale. `name`, `x`, `y`, `width` and `height` are required: the rectangle is
/// the region as drawn. The frame, all four or none, tells where the region stood before its transparent border was
/// trimmed: `frameX` and `frameY` are the region's offset inside the untrimmed picture, negated, and `frameWidth` and
/// `frameHeight` its untrimmed size. `rotated="true"` means the region is packed turned a quarter turn clockwise, so
/// that it takes `height` by `width` pixels of the picture at (x, y).
class TextureAtlas {
public:
    /// Reads a description; `source` names it in errors. Throws `std::runtime_error` naming the source and the fault.
    [[nodiscard]] static AtlasDescription parse(std::string_view xml, std::string_view source);

    /// Cuts the regions from the texture. Throws `std::runtime_error` naming the source when a region lies outside it.
    TextureAtlas(std::shared_ptr<Texture> texture, const AtlasDescription& description, std::string_view source = {});

    [[nodiscard]] const std::shared_ptr<Texture>& atlasTexture() const { return texture_; }
    /// The sub-texture of that name, or none.
    [[nodiscard]] std::shared_ptr<Texture> texture(std::string_view name) const;
    /// Every sub-texture whose name starts with the prefix, in name order.
    [[nodiscard]] std::vector<std::shared_ptr<Texture>> textures(std::string_view prefix = {}) const;
    [[nodiscard]] std::vector<std::string> names(std::string_view prefix = {}) const;
    /// Adds or replaces a region, in the atlas texture's points.
    void addRegion(const std::string& name, Rect region, std::optional<Rect> frame = std::nullopt,
                   bool rotated = false);

private:
    using Map = std::map<std::string, std::shared_ptr<Texture>, std::less<>>;
    [[nodiscard]] std::pair<Map::const_iterator, Map::const_iterator> withPrefix(std::string_view prefix) const;

    std::shared_ptr<Texture> texture_;
    Map textures_;
};

} // namespace tovik
