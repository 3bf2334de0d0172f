/*
 * Decodes an archive on a worker and finishes the job on the thread that polls. `start` hands the
 * bytes to the shared pool and joins the clock; `advanceTime` counts down and then calls `poll`,
 * which waits for the worker, builds the animations and dispatches the event. `decode` is static
 * and works on its own bytes and name, so the worker touches none of the decoder's fields.
 */
#include "platform/animation/AnimationDecoder.h"

#include "platform/animation/Animation.h"
#include "platform/animation/AnimationArchiveFormat.h"
#include "platform/core/Errors.h"
#include "platform/core/WorkerPool.h"
#include "platform/motion/AnimationClock.h"

namespace tovik {

AnimationDecoder::Decoded AnimationDecoder::decode(std::vector<std::uint8_t> bytes, const std::string& name) {
    Decoded decoded;
    decoded.archive = animation_archive::read(bytes, name, &decoded.error);
    if (decoded.archive) {
        if (auto pictures = Animation::decodePictures(*decoded.archive, name, &decoded.error)) {
            decoded.pictures = std::move(*pictures);
        } else {
            // Dropping the archive lets `poll` test one thing: an archive that is present has its
            // pictures too.
            decoded.archive.reset();
        }
    }
    return decoded;
}

void AnimationDecoder::start(std::vector<std::uint8_t> bytes, std::string archiveName, float contentScale,
                             int advances) {
    if (running_) {
        throw IllegalOperationError(0, "the decoder is already decoding " + name_);
    }
    name_ = std::move(archiveName);
    contentScale_ = contentScale;
    advancesLeft_ = advances;
    running_ = true;
    bundle_ = false;
    animations_ = {};
    error_.clear();
    work_ = WorkerPool::shared().run(
        [bytes = std::move(bytes), name = name_]() mutable { return decode(std::move(bytes), name); });
    AnimationClock::shared().add(selfAs<AnimationDecoder>());
}

void AnimationDecoder::advanceTime(double) {
    // With 3 advances the third one polls; 1, 0 or a negative count polls on the first.
    if (--advancesLeft_ <= 0) {
        poll();
    }
}

bool AnimationDecoder::poll() {
    if (!running_) {
        return false;
    }
    // Blocks until the worker is done and uses up the future, so the `running_` test above must
    // come first.
    Decoded decoded = work_.get();
    std::string error = std::move(decoded.error);
    bool ok = false;
    if (decoded.archive) {
        if (auto animations =
                Animation::fromPictures(*decoded.archive, std::move(decoded.pictures), name_, contentScale_, &error)) {
            bundle_ = decoded.archive->bundle;
            animations_ = std::move(*animations);
            ok = true;
        }
    }
    error_ = ok ? std::string() : error;
    // Cleared, with the results already stored, before the event goes out, so a listener can read
    // them or call `start` again.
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
    // The worker reads its own copy of the bytes; what it makes is dropped.
    work_ = {};
    EventDispatcher::dispose();
}

} // namespace tovik
