#include "field/bubbles/ClipLook.h"

#include "assets/anim/AnimManager.h"
#include "model/settings/ApplicationProperties.h"

#include <cstdlib>

namespace tovik {

double ClipLook::skinNumber(std::string_view key, double fallback) {
    auto text = ApplicationProperties::getSkinProperty(key);
    if (!text || text->empty()) {
        return fallback;
    }
    char* end = nullptr;
    const double value = std::strtod(text->c_str(), &end);
    return end == text->c_str() ? fallback : value;
}

void ClipLook::build(Sprite& host, std::string_view animId, float scale, bool loop, std::optional<std::string> first) {
    if (built_) {
        return;
    }
    built_ = true;
    auto animation = AnimManager::hasInstance() ? AnimManager::inst().getDataById(animId) : nullptr;
    if (!animation) {
        return;
    }
    clip_ = make<AnimClip>(animation);
    clip_->setScale(scale);
    clip_->setLoop(loop);
    if (first) {
        clip_->play(*first);
    }
    host.addChild(clip_);
}

void ClipLook::play(const std::string& sequence) const {
    if (clip_) {
        clip_->play(sequence, true);
    }
}

void ClipLook::queue(const std::string& sequence) const {
    if (clip_) {
        clip_->play(sequence, false);
    }
}

std::optional<std::string> ClipLook::current() const {
    return clip_ ? clip_->sequence() : std::nullopt;
}

void ClipLook::dispose() {
    if (clip_) {
        clip_->dispose();
        clip_.reset();
    }
}

} // namespace tovik
