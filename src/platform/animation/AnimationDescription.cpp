/*
 * Works out what a part looks like at a given frame from its sparse keyframes, and compares and
 * searches animation data. `partStateAt` needs keyframes in rising frame order and blends
 * neighbours with `mix` and `mixColor`. The state it returns points into the part's keyframes, so
 * it must not outlive them.
 */
#include "platform/animation/AnimationDescription.h"

#include <algorithm>

namespace tovik {
namespace {

float mix(float from, float to, float t) {
    return from + (to - from) * t;
}

// Blends each 8-bit channel by itself. Adding 0.5 rounds to nearest: from 0 to 255 at 0.5 gives
// 127.5, stored as 128. The clamp keeps an easing that overshoots from spilling into the next
// channel.
std::uint32_t mixColor(std::uint32_t from, std::uint32_t to, float t) {
    std::uint32_t mixed = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const float a = static_cast<float>((from >> shift) & 0xFF);
        const float b = static_cast<float>((to >> shift) & 0xFF);
        const float channel = std::clamp(mix(a, b, t), 0.0f, 255.0f);
        mixed |= static_cast<std::uint32_t>(channel + 0.5f) << shift;
    }
    return mixed;
}

} // namespace

// The order of the regions counts: the same regions in another order compare unequal.
bool operator==(const AnimationAtlas& a, const AnimationAtlas& b) {
    const auto sameRegion = [](const AtlasRegion& x, const AtlasRegion& y) {
        return x.name == y.name && x.region == y.region && x.frame == y.frame && x.rotated == y.rotated;
    };
    return a.file == b.file && a.png == b.png && a.description.imagePath == b.description.imagePath &&
           std::equal(a.description.regions.begin(), a.description.regions.end(), b.description.regions.begin(),
                      b.description.regions.end(), sameRegion);
}

const AnimationSequence* AnimationDescription::findSequence(std::string_view name) const {
    for (const AnimationSequence& sequence : sequences) {
        if (sequence.name == name) {
            return &sequence;
        }
    }
    return nullptr;
}

std::optional<PartState> partStateAt(const AnimationPart& part, int frame) {
    const auto& keys = part.keyframes;
    const auto after =
        std::upper_bound(keys.begin(), keys.end(), frame, [](int f, const Keyframe& key) { return f < key.frame; });
    if (after == keys.begin()) {
        return std::nullopt;
    }
    const Keyframe& from = *(after - 1);
    // On a keyframe or after the last one there is nothing to blend. Below this, `frame` lies
    // strictly between the two keyframes.
    if (after == keys.end() || from.frame == frame) {
        return PartState{from.pose, &from};
    }
    const Keyframe& to = *after;
    if (from.hold) {
        return PartState{from.pose, &from};
    }
    // With keyframes at 1 and 11, frame 6 gives 5 / 10 = 0.5; under linear easing an x from 0 to
    // 10 is then 5.
    const double share = static_cast<double>(frame - from.frame) / (to.frame - from.frame);
    const auto t = static_cast<float>(easeFunction(from.easing)(share));
    // The copy keeps visibility and depth from the earlier keyframe, as they are not blended.
    PartPose pose = from.pose;
    pose.x = mix(from.pose.x, to.pose.x, t);
    pose.y = mix(from.pose.y, to.pose.y, t);
    pose.scaleX = mix(from.pose.scaleX, to.pose.scaleX, t);
    pose.scaleY = mix(from.pose.scaleY, to.pose.scaleY, t);
    pose.rotation = mix(from.pose.rotation, to.pose.rotation, t);
    pose.skewX = mix(from.pose.skewX, to.pose.skewX, t);
    pose.skewY = mix(from.pose.skewY, to.pose.skewY, t);
    pose.alpha = std::clamp(mix(from.pose.alpha, to.pose.alpha, t), 0.0f, 1.0f);
    pose.color = mixColor(from.pose.color, to.pose.color, t);
    return PartState{pose, &from};
}

} // namespace tovik
