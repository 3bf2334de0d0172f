#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Value.h"
#include "platform/display/Geometry.h"
#include "platform/motion/Ease.h"
#include "platform/render/TextureAtlas.h"

namespace tovik {

/// Where a part stands at one frame, in the clip's space. Angles in degrees, clockwise as the y axis points down.
struct PartPose {
    float x = 0;
    float y = 0;
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0;
    float skewX = 0;
    float skewY = 0;
    float alpha = 1;
    bool visible = true;
    /// Parts of higher depth are drawn over those of lower depth; equal depths keep the order of the parts.
    int depth = 0;
    /// Multiplies the part's picture, 0xRRGGBB.
    std::uint32_t color = 0xFFFFFF;

    friend bool operator==(const PartPose&, const PartPose&) = default;
};

/// A pose that a part reaches at a frame, and how it moves on to the next keyframe.
struct Keyframe {
    /// Counted from 1.
    int frame = 1;
    PartPose pose;
    /// How the part moves on to the next keyframe; held, it stays in this pose until the next keyframe.
    Ease easing = Ease::Linear;
    bool hold = false;
    /// A filter's description (its meaning is the clip's filter maker's); undefined for none. Held until the next
    /// keyframe, like visibility and depth.
    Value filter;

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

/// One picture of a cut-out animation and its keyframes, in frame order.
struct AnimationPart {
    std::string id;
    /// The name of the picture in the archive's atlases.
    std::string texture;
    /// The point of the picture, in its points, that the part's position places and that it turns about.
    Point pivot;
    std::vector<Keyframe> keyframes;

    friend bool operator==(const AnimationPart&, const AnimationPart&) = default;
};

/// A named run of frames, from its start frame to its end frame, both included.
struct AnimationSequence {
    std::string name;
    int startFrame = 1;
    int endFrame = 1;

    [[nodiscard]] bool contains(int frame) const { return frame >= startFrame && frame <= endFrame; }
    friend bool operator==(const AnimationSequence&, const AnimationSequence&) = default;
};

/// A keyframed cut-out animation as its file describes it.
struct AnimationDescription {
    std::string id;
    /// Frames a second; 0 when the animation does not say.
    double frameRate = 0;
    int frameCount = 1;
    std::vector<AnimationPart> parts;
    std::vector<AnimationSequence> sequences;

    [[nodiscard]] const AnimationSequence* findSequence(std::string_view name) const;
    friend bool operator==(const AnimationDescription&, const AnimationDescription&) = default;
};

/// A part's pose at a frame and the keyframe whose held values (visibility, depth, filter) apply.
struct PartState {
    PartPose pose;
    const Keyframe* keyframe = nullptr;
};

/// The pose of a part at a frame: between two keyframes it moves by the earlier one's easing; after the last one it
/// holds that pose. None before its first keyframe: the part is not on stage yet.
[[nodiscard]] std::optional<PartState> partStateAt(const AnimationPart& part, int frame);

/// An atlas of an archive: the name of its description file, what that says (the picture's name and its regions),
/// and the picture as PNG bytes.
struct AnimationAtlas {
    std::string file;
    AtlasDescription description;
    std::vector<std::uint8_t> png;
};
[[nodiscard]] bool operator==(const AnimationAtlas& a, const AnimationAtlas& b);

/// The content of an animation archive: one animation, or a bundle of several, each with its id, and their atlases.
struct AnimationArchive {
    bool bundle = false;
    std::vector<AnimationDescription> animations;
    std::vector<AnimationAtlas> atlases;

    friend bool operator==(const AnimationArchive&, const AnimationArchive&) = default;
};

} // namespace tovik
