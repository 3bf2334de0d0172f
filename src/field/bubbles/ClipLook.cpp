/*
 * Finds the animation for a bubble, makes one clip from it and forwards sequence requests to that
 * clip. The animation comes from the source that was set, or from the animation manager if there
 * is one. Without a clip, requests do nothing.
 */
#include "field/bubbles/ClipLook.h"

#include "assets/anim/AnimManager.h"
#include "model/settings/ApplicationProperties.h"
#include "platform/animation/Animation.h"
#include "platform/core/Log.h"

#include <cstdlib>

namespace tovik {

double ClipLook::skinNumber(std::string_view key, double fallback) {
    auto text = ApplicationProperties::getSkinProperty(key);
    if (!text || text->empty()) {
        return fallback;
    }
    // strtod reads the leading number, so "1.5x" gives 1.5; when it reads nothing, as for "abc",
    // the end stays at the start and the fallback is used.
    char* end = nullptr;
    const double value = std::strtod(text->c_str(), &end);
    return end == text->c_str() ? fallback : value;
}

ClipLook::AnimationSource& ClipLook::source() {
    // A local static is created on first use, so a source can be set at any point of start-up.
    static AnimationSource held;
    return held;
}

void ClipLook::build(Sprite& host, std::string_view animId, float scale, bool loop, std::optional<std::string> first) {
    if (built_) {
        return;
    }
    // Set before the search, so a search that finds nothing is final for this look as well.
    built_ = true;
    std::shared_ptr<const Animation> animation;
    if (source()) {
        animation = source()(animId);
    } else if (AnimManager::hasInstance()) {
        animation = AnimManager::inst().getDataById(animId);
    }
    if (!animation) {
        return;
    }
    clip_ = make<AnimClip>(animation);
    clip_->setScale(scale);
    clip_->setLoop(loop);
    if (first) {
        play(*first);
    }
    host.addChild(clip_);
}

bool ClipLook::knows(const std::string& sequence) const {
    if (!clip_) {
        return false;
    }
    if (!clip_->hasSequence(sequence)) {
        // Art that lacks a move leaves the bubble as it is rather than stopping the game.
        log::warn("The animation {} has no sequence {}", clip_->timeline() ? clip_->timeline()->id() : "", sequence);
        return false;
    }
    return true;
}

void ClipLook::play(const std::string& sequence) const {
    if (knows(sequence)) {
        // The flag starts the sequence at once; queue passes false to let it wait its turn.
        clip_->play(sequence, true);
    }
}

void ClipLook::queue(const std::string& sequence) const {
    if (knows(sequence)) {
        clip_->play(sequence, false);
    }
}

std::optional<std::string> ClipLook::current() const {
    return clip_ ? clip_->sequence() : std::nullopt;
}

void ClipLook::dispose() {
    if (clip_) {
        clip_->dispose();
        // The built mark stays set, so a later view update does not bring the clip back.
        clip_.reset();
    }
}

} // namespace tovik
