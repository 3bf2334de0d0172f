/*
 * Builds the animations of an archive over textures cut from its atlases. The atlas pictures are
 * decoded first and made into textures second, and each part then finds its texture by name among
 * the atlases. A picture that cannot be decoded, or a part whose picture is in no atlas, drops the
 * whole archive and leaves a message if the caller passed `error`. A wrong number of textures or
 * pictures throws instead.
 */
#include "platform/animation/Animation.h"

#include <fmt/format.h>
#include <stdexcept>

#include "platform/io/Picture.h"
#include "platform/render/PictureTexture.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureAtlas.h"

namespace tovik {

Animation::Animation(AnimationDescription description, std::vector<std::shared_ptr<Texture>> partTextures)
    : description_(std::move(description)), textures_(std::move(partTextures)) {
    // Tested on the members, since the parameters have been moved from by now. Equal sizes are
    // what lets `parts` and `partTexture` share one index.
    if (textures_.size() != description_.parts.size()) {
        throw std::invalid_argument("an animation needs one texture for each part");
    }
}

std::optional<std::size_t> Animation::partIndex(std::string_view id) const {
    // The search runs in part order, so the first of two equal ids is returned.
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
    auto pictures = decodePictures(archive, archiveName, error);
    if (!pictures) {
        return std::nullopt;
    }
    return fromPictures(archive, std::move(*pictures), archiveName, contentScale, error);
}

std::optional<std::vector<PixelImage>> Animation::decodePictures(const AnimationArchive& archive,
                                                                 std::string_view archiveName, std::string* error) {
    std::vector<PixelImage> pictures;
    for (const AnimationAtlas& atlas : archive.atlases) {
        std::string why;
        auto pixels = picture::decode(atlas.png, &why, {}, atlas.description.imagePath);
        if (!pixels) {
            if (error != nullptr) {
                *error = fmt::format("{}: {}", archiveName, why);
            }
            // One bad picture ends the work, as `fromPictures` needs the full list and matches it
            // to the atlases by position.
            return std::nullopt;
        }
        pictures.push_back(std::move(*pixels));
    }
    return pictures;
}

std::optional<std::vector<std::shared_ptr<const Animation>>>
Animation::fromPictures(const AnimationArchive& archive, std::vector<PixelImage> pictures, std::string_view archiveName,
                        float contentScale, std::string* error) {
    if (pictures.size() != archive.atlases.size()) {
        throw std::invalid_argument("an archive's animations need one picture for each atlas");
    }
    std::vector<TextureAtlas> atlases;
    for (std::size_t i = 0; i < archive.atlases.size(); ++i) {
        const AnimationAtlas& atlas = archive.atlases[i];
        // What the texture or atlas code throws is turned into the message and a result of none.
        // The decoded pixels are moved out of `pictures`, while the encoded bytes are copied,
        // because the archive is const and stays with the caller.
        try {
            // With mipmaps, as clips are often drawn well below their size.
            atlases.emplace_back(pictureTexture(std::move(pictures[i]), std::make_shared<const Bytes>(atlas.png),
                                                atlas.description.imagePath, contentScale, false, true),
                                 atlas.description, atlas.file);
        } catch (const std::exception& e) {
            if (error != nullptr) {
                *error = fmt::format("{}: {}", archiveName, e.what());
            }
            return std::nullopt;
        }
    }
    // The atlases are searched in archive order, so if two hold a picture of the same name, the
    // earlier one supplies it.
    const auto picture = [&](const std::string& name) -> std::shared_ptr<Texture> {
        for (const TextureAtlas& atlas : atlases) {
            if (auto texture = atlas.texture(name)) {
                return texture;
            }
        }
        return nullptr;
    };
    std::vector<std::shared_ptr<const Animation>> animations;
    for (const AnimationDescription& description : archive.animations) {
        std::vector<std::shared_ptr<Texture>> textures;
        for (const AnimationPart& part : description.parts) {
            // Textures are gathered in part order, one for each part, as the constructor demands.
            auto texture = picture(part.texture);
            if (!texture) {
                if (error != nullptr) {
                    *error = fmt::format("{}: part \"{}\": no atlas holds the picture \"{}\"", archiveName, part.id,
                                         part.texture);
                }
                return std::nullopt;
            }
            textures.push_back(std::move(texture));
        }
        animations.push_back(std::make_shared<const Animation>(description, std::move(textures)));
    }
    // An archive without animations gives an empty list here, which is not the same as none.
    return animations;
}

} // namespace tovik
