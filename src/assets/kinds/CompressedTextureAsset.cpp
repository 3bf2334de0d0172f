/*
 * Offers the raw bytes at once or, when pixels are wanted, decodes them on a worker.
 * `prepareAsset` then returns false, and `finishPreparing` ends the load, called by the clock or
 * earlier by `loadNow`.
 */
#include "assets/kinds/CompressedTextureAsset.h"

#include <future>
#include <utility>

#include "platform/core/WorkerPool.h"
#include "platform/motion/AnimationClock.h"
#include "platform/render/CompressedTexture.h"

namespace tovik {

/// A decoding under way; an `unload` meanwhile drops it, and its late result reaches nobody.
struct CompressedTextureAsset::Decoding {
    std::future<PixelImage> pixels;
};

CompressedTextureAsset::~CompressedTextureAsset() = default;

bool CompressedTextureAsset::prepareAsset(const Bytes& bytes) {
    if (!needBitmap_) {
        return true;
    }
    auto decoding = std::make_shared<Decoding>();
    // The bytes and the name are copied into the task, which may outlive this asset's own buffer.
    decoding->pixels = WorkerPool::shared().run(
        [bytes, name = shownName()] { return compressed_texture::decode(bytes, name).pixels; });
    decoding_ = decoding;
    const std::weak_ptr<Decoding> weak = decoding;
    AnimationClock::shared().delayCall(this, Duration::frames(1), [this, weak] {
        const auto running = weak.lock();
        // Passes only for the decoding this call was made for; after an unload, a newer load or an
        // earlier finish it does nothing.
        if (running && running == decoding_) {
            finishPreparing();
        }
    });
    return false;
}

void CompressedTextureAsset::finishPreparing() {
    // Emptying `decoding_` first lets one caller finish the job, as a future's result can be taken
    // only once.
    const auto running = std::exchange(decoding_, nullptr);
    if (!running) {
        return;
    }
    try {
        // `get` blocks until the worker is done and rethrows what the task threw, which becomes
        // the asset's failure.
        setBitmap(running->pixels.get());
    } catch (const std::exception& e) {
        fail(e.what());
        return;
    }
    setAsseetAsReady();
}

std::optional<PixelImage> CompressedTextureAsset::takeBitmap() {
    return ImageAsset::takeBitmap();
}

void CompressedTextureAsset::releaseContent() {
    decoding_.reset();
    ImageAsset::releaseContent();
}

} // namespace tovik
