#include "platform/animation/Animation.h"

#include <fmt/format.h>
#include <map>
#include <stdexcept>

#include "platform/animation/PngCodec.h"
#include "platform/render/Texture.h"

namespace tovik {

Animation::Animation(AnimationDescription description, std::vector<std::shared_ptr<Texture>> partTextures)
    : description_(std::move(description)), textures_(std::move(partTextures)) {
    if (textures_.size() != description_.parts.size()) {
        throw std::invalid_argument("an animation needs one texture for each part");
    }
}

std::optional<std::size_t> Animation::partIndex(std::string_view id) const {
    for (std::size_t i = 0; i < description_.parts.size(); ++i) {
        if (description_.parts[i].id == id) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::vector<std::shared_ptr<const Animation>>> Animation::fromArchive(const AnimationArchive& archive,
                                                                                    std::string_view archiveName,
                                                                                    float contentScale,
                                                                                    std::string* error) {
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> pictures;
    for (const AtlasDescription& atlas : archive.atlases) {
        std::string why;
        auto pixels = png_codec::decode(atlas.png, &why);
        if (!pixels) {
            if (error != nullptr) {
                *error = fmt::format("{}: {}.png: {}", archiveName, atlas.name, why);
            }
            return std::nullopt;
        }
        const float pixelsPerPoint = atlas.scale * contentScale;
        const float width = static_cast<float>(pixels->width) / pixelsPerPoint;
        const float height = static_cast<float>(pixels->height) / pixelsPerPoint;
        for (const AtlasRegion& region : atlas.regions) {
            const Rect& r = region.region;
            if (!region.rotated && (r.right() > width + 0.01f || r.bottom() > height + 0.01f)) {
                if (error != nullptr) {
                    *error = fmt::format("{}: {}.json: the region \"{}\" reaches out of the {} by {} picture",
                                         archiveName, atlas.name, region.name, width, height);
                }
                return std::nullopt;
            }
        }
        auto root = Texture::fromPixels(std::move(*pixels), pixelsPerPoint);
        for (const AtlasRegion& region : atlas.regions) {
            pictures.emplace(region.name, Texture::fromRegion(root, region.region, region.frame, region.rotated));
        }
    }
    std::vector<std::shared_ptr<const Animation>> animations;
    for (const AnimationDescription& description : archive.animations) {
        std::vector<std::shared_ptr<Texture>> textures;
        for (const AnimationPart& part : description.parts) {
            const auto found = pictures.find(part.texture);
            if (found == pictures.end()) {
                if (error != nullptr) {
                    *error = fmt::format("{}: part \"{}\": no atlas holds the picture \"{}\"", archiveName, part.id,
                                         part.texture);
                }
                return std::nullopt;
            }
            textures.push_back(found->second);
        }
        animations.push_back(std::make_shared<const Animation>(description, std::move(textures)));
    }
    return animations;
}

} // namespace tovik
