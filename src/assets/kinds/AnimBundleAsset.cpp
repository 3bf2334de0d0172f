/*
 * Hands the bytes to a decoder and reports the asset ready from the decoder's completion event
 * rather than from `prepareAsset`.
 */
#include "assets/kinds/AnimBundleAsset.h"

#include "assets/anim/AnimDecoder.h"
#include "platform/core/Errors.h"

namespace tovik {

AnimBundleAsset::~AnimBundleAsset() = default;

bool AnimBundleAsset::isDecoding() const {
    return decoder_ && decoder_->isDecoding();
}

std::shared_ptr<const Animation> AnimBundleAsset::result() const {
    return results_.empty() ? nullptr : results_.front();
}

bool AnimBundleAsset::prepareAsset(const Bytes& bytes) {
    if (isDecoding()) {
        throw RuntimeError(RuntimeError::Kind::Error, 0, "Decoder is already running");
    }
    results_ = {};
    // The decoder is kept for later loads, and its listener is added only when it is made, so one
    // completion runs `onDecoded` once.
    if (!decoder_) {
        decoder_ = make<AnimDecoder>();
        decoder_->addEventListener(AnimDecoder::COMPLETE, this, &AnimBundleAsset::onDecoded);
    }
    decoder_->decodeByteArray(bytes, shownName());
    return false;
}

void AnimBundleAsset::onDecoded() {
    // The results must be stored before the ready event, whose listeners may read them at once.
    results_ = decoder_->results();
    setAsseetAsReady();
}

void AnimBundleAsset::releaseContent() {
    if (decoder_) {
        decoder_->dispose();
        decoder_.reset();
    }
    results_ = {};
}

} // namespace tovik
