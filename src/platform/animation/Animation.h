#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationDescription.h"
#include "platform/render/PixelImage.h"

namespace tovik {

class Texture;

/// A decoded animation, ready for movie clips: its description and a texture for each part. Clips share it; it
/// never changes.
class Animation {
public:
    /// `partTextures` holds one texture for each part of the description, in the same order.
    Animation(AnimationDescription description, std::vector<std::shared_ptr<Texture>> partTextures);

    /// Every animation of an archive, with the textures cut from its atlases, or none with a message naming the
    /// archive and the picture at fault. `contentScale` is the atlases' pixels per point.
    [[nodiscard]] static std::optional<std::vector<std::shared_ptr<const Animation>>>
    fromArchive(const AnimationArchive& archive, std::string_view archiveName, float contentScale, std::string* error);
    /// The first half of `fromArchive`, which is pure work on the archive's bytes and may run on any thread: the
    /// pictures of its atlases, in the archive's order.
    [[nodiscard]] static std::optional<std::vector<PixelImage>>
    decodePictures(const AnimationArchive& archive, std::string_view archiveName, std::string* error);
    /// The second half, on the thread that draws: the animations over pictures decoded by `decodePictures`.
    [[nodiscard]] static std::optional<std::vector<std::shared_ptr<const Animation>>>
    fromPictures(const AnimationArchive& archive, std::vector<PixelImage> pictures, std::string_view archiveName,
                 float contentScale, std::string* error);

    [[nodiscard]] const std::string& id() const { return description_.id; }
    /// Frames a second; 0 when the animation does not say.
    [[nodiscard]] double frameRate() const { return description_.frameRate; }
    [[nodiscard]] int frameCount() const { return description_.frameCount; }
    [[nodiscard]] const std::vector<AnimationPart>& parts() const { return description_.parts; }
    [[nodiscard]] const std::shared_ptr<Texture>& partTexture(std::size_t index) const { return textures_[index]; }
    [[nodiscard]] std::optional<std::size_t> partIndex(std::string_view id) const;
    [[nodiscard]] const std::vector<AnimationSequence>& sequences() const { return description_.sequences; }
    [[nodiscard]] const AnimationSequence* findSequence(std::string_view name) const {
        return description_.findSequence(name);
    }
    [[nodiscard]] const AnimationDescription& description() const { return description_; }

private:
    AnimationDescription description_;
    std::vector<std::shared_ptr<Texture>> textures_;
};

} // namespace tovik
