#include "platform/animation/AnimationDecoder.h"

#include "platform/animation/Animation.h"
#include "platform/animation/AnimationArchiveFormat.h"
#include "platform/core/Errors.h"
#include "platform/motion/AnimationClock.h"

namespace tovik {

void AnimationDecoder::start(std::vector<std::uint8_t> bytes, std::string archiveName, float contentScale) {
    if (running_) {
        throw IllegalOperationError(0, "the decoder is already decoding " + name_);
    }
    bytes_ = std::move(bytes);
    name_ = std::move(archiveName);
    contentScale_ = contentScale;
    running_ = true;
    bundle_ = false;
    animations_ = {};
    error_.clear();
    AnimationClock::shared().add(selfAs<AnimationDecoder>());
}

void AnimationDecoder::advanceTime(double) {
    poll();
}

bool AnimationDecoder::poll() {
    if (!running_) {
        return false;
    }
    const std::vector<std::uint8_t> bytes = std::move(bytes_);
    bytes_ = {};
    std::string error;
    bool ok = false;
    if (auto archive = animation_archive::read(bytes, name_, &error)) {
        if (auto animations = Animation::fromArchive(*archive, name_, contentScale_, &error)) {
            bundle_ = archive->bundle;
            animations_ = std::move(*animations);
            ok = true;
        }
    }
    error_ = ok ? std::string() : error;
    running_ = false;
    AnimationClock::shared().remove(this);
    // Held, as a listener may let go of the decoder.
    const auto self = selfAs<AnimationDecoder>();
    if (ok) {
        dispatchEventWith(COMPLETE);
    } else {
        dispatchEventWith(ERROR, false, Value(error_));
    }
    return true;
}

void AnimationDecoder::dispose() {
    running_ = false;
    AnimationClock::shared().remove(this);
    bytes_ = {};
    EventDispatcher::dispose();
}

} // namespace tovik
