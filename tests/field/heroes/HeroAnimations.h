#pragma once

#include "platform/animation/Animation.h"
#include "platform/render/Texture.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tovik::testing {

/// A small hero animation made in memory: a body part and the given bubble parts over the named sequences, which
/// follow one another with the given lengths in frames.
inline std::shared_ptr<const Animation> heroAnimation(const std::string& id,
                                                      const std::vector<std::pair<std::string, int>>& sequences,
                                                      const std::vector<std::string>& bubbleParts, Point bodyAt) {
    AnimationDescription description;
    description.id = id;
    description.frameRate = 30;
    std::vector<std::shared_ptr<Texture>> textures;
    const auto part = [&](const std::string& name, Point at, int width, int height) {
        AnimationPart piece;
        piece.id = name;
        piece.texture = name;
        piece.pivot = {static_cast<float>(width) / 2, static_cast<float>(height) / 2};
        Keyframe key;
        key.pose.x = at.x;
        key.pose.y = at.y;
        piece.keyframes.push_back(key);
        description.parts.push_back(piece);
        textures.push_back(Texture::fromPixels(
            {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 180)}));
    };
    part("body", bodyAt, 80, 120);
    for (const auto& name : bubbleParts) {
        part(name, {bodyAt.x, bodyAt.y - 40}, 20, 20);
    }
    int frame = 1;
    for (const auto& [name, length] : sequences) {
        description.sequences.push_back({name, frame, frame + length - 1});
        frame += length;
    }
    description.frameCount = frame - 1;
    return std::make_shared<Animation>(std::move(description), std::move(textures));
}

/// The rabbit: every sequence three frames long.
inline std::shared_ptr<const Animation> rabbitAnimation() {
    std::vector<std::pair<std::string, int>> sequences;
    for (const char* name : {"Idle_1", "Idle_2", "Idle_3", "Idle_4", "swap_p1", "swap_p2", "swap_p3", "pass_p1",
                             "pass_p2", "fetch_p1", "fetch_p2", "Happy", "Lost"}) {
        sequences.emplace_back(name, 3);
    }
    return heroAnimation("tovik", sequences, {"38"}, {-40, -60});
}

/// The bear: the swap lasts as long as the rabbit's three parts of it.
inline std::shared_ptr<const Animation> bearAnimation() {
    std::vector<std::pair<std::string, int>> sequences;
    for (const char* name : {"Idle_1", "Idle_2", "Idle_3", "Idle_4", "Idle_5", "ball_liftoff", "new_ball"}) {
        sequences.emplace_back(name, 3);
    }
    sequences.emplace_back("change_the_ball", 9);
    sequences.emplace_back("Happy", 3);
    sequences.emplace_back("Lost", 3);
    return heroAnimation("zabble", sequences, {"31", "32"}, {40, -60});
}

} // namespace tovik::testing
