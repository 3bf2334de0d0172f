/*
 * Builds the whole animation once, in created: one scaled inner sprite holding a clip for each row
 * of kCopies. Every clip plays the same data, and differs by its start frame and the picture put
 * into its part "2". If the data is missing, the inner sprite stays empty.
 */
#include "shell/components/PreloaderBubblesAnimation.h"

#include <array>
#include <string_view>

#include "assets/anim/AnimClip.h"
#include "assets/anim/AnimDecoder.h"
#include "assets/anim/AnimManager.h"
#include "assets/getters/ResourceManager.h"
#include "platform/display/Image.h"

namespace tovik {
namespace {

struct Copy {
    int startFrame;
    std::string_view texture;
};

/// Front to back.
constexpr std::array<Copy, 6> kCopies{{{1, "bubbles/ball_5"},
                                       {5, "bubbles/ball_1"},
                                       {10, "bubbles/ball_2"},
                                       {15, "bubbles/ball_3"},
                                       {20, "bubbles/ball_4"},
                                       {25, "bubbles/ball_0"}}};

} // namespace

void PreloaderBubblesAnimation::created() {
    Sprite::created();
    auto inner = make<Sprite>();
    inner->setScale(0.7f);
    addChild(inner);
    if (const auto decoder = AnimManager::inst().getDecoder(CLASS_NAME)) {
        decoder->finish();
    }
    const auto animation = AnimManager::inst().getDataByClass(CLASS_NAME);
    if (!animation) {
        return;
    }
    // Each clip goes in at index 0, beneath those before it, so the first row (frame 1, ball_5)
    // ends in front and the last (frame 25, ball_0) at the back. A missing texture skips only the
    // replacement; the clip still plays.
    for (const Copy& copy : kCopies) {
        auto clip = make<AnimClip>(animation);
        if (auto texture = ResourceManager::getPrototypeTexture(copy.texture)) {
            auto bubble = make<Image>(texture);
            bubble->alignPivotToCentre();
            clip->setReplacer("2", bubble);
        }
        clip->setLoop(true);
        clip->playFromFrame(copy.startFrame);
        inner->addChildAt(clip, 0);
    }
}

} // namespace tovik
