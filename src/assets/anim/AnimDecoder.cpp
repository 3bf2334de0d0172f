/*
 * Wraps one platform decoder per run and folds its two outcomes, completion and error, into a
 * single COMPLETE event. A set converter_ marks a running decoding: decodeByteArray fills it,
 * finish polls it early, and onConverted empties it. Listeners tell success from failure by the
 * results.
 */
#include "assets/anim/AnimDecoder.h"

#include "platform/animation/Animation.h"
#include "platform/animation/AnimationDecoder.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"

namespace tovik {

void AnimDecoder::decodeByteArray(Bytes bytes, std::string name, int advances) {
    if (converter_) {
        throw RuntimeError(RuntimeError::Kind::Error, 0, "Decoder is already running");
    }
    // Results of the previous run go now, so isSuccess stays false until this one completes.
    results_ = {};
    error_.clear();
    converter_ = make<AnimationDecoder>();
    converter_->addEventListener(AnimationDecoder::COMPLETE, this, &AnimDecoder::onConverted);
    converter_->addEventListener(AnimationDecoder::ERROR, this, &AnimDecoder::onConverted);
    converter_->start(std::move(bytes), std::move(name), 1, advances);
}

bool AnimDecoder::finish() {
    // Held: the completion lets go of the converter.
    const std::shared_ptr<AnimationDecoder> converter = converter_;
    return converter && converter->poll();
}

std::shared_ptr<const Animation> AnimDecoder::result() const {
    return results_.empty() ? nullptr : results_.front();
}

void AnimDecoder::onConverted() {
    // Keeps this object alive to the end, even if a listener drops the last outside reference.
    const auto self = selfAs<AnimDecoder>();
    // Emptied before the dispatch, so a COMPLETE listener may start the next decoding without the
    // "already running" error.
    const std::shared_ptr<AnimationDecoder> converter = std::move(converter_);
    converter_.reset();
    results_ = converter->animations();
    if (results_.empty()) {
        error_ = converter->errorMessage();
        if (!error_.empty()) {
            log::error("{}", error_);
        }
        log::debug("[AnimAssetDecoder] Successfully decoding has no results");
    }
    converter->removeEventListenersOf(this);
    converter->dispose();
    dispatchEventWith(COMPLETE);
}

void AnimDecoder::dispose() {
    if (converter_) {
        converter_->dispose();
        converter_.reset();
    }
    EventDispatcher::dispose();
}

} // namespace tovik
