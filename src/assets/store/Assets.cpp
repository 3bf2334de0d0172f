/*
 * Loads the start-up files through an AssetQueue, decodes embedded animations and pictures, and
 * hands out the results by name. A start-up run goes from init through the queue's progress
 * reports to onProgress, which starts the animations and gathers particle textures and faults, and
 * ends in finishWhenDone, which runs at most one callback. The flags finished_, filesIn_ and
 * animationsPending_ carry the state of that run between calls. Embedded pictures take a separate
 * path that does not need init: decodeEmbeddedAhead may start them on workers, and embeddedTexture
 * turns them into kept textures.
 */
#include "assets/store/Assets.h"

#include <future>

#include "assets/anim/AnimDecoder.h"
#include "assets/anim/AnimManager.h"
#include "assets/loading/AssetServices.h"
#include "assets/store/AssetQueue.h"
#include "assets/store/EmbeddedFiles.h"
#include "model/settings/ApplicationProperties.h"
#include "platform/core/Log.h"
#include "platform/core/WorkerPool.h"
#include "platform/io/Picture.h"
#include "platform/render/PictureTexture.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureRoot.h"

namespace tovik {

Assets::Assets(float scaleFactor, bool useMipmaps)
    : Singleton("Singleton cannot be instantiated again."), scaleFactor_(scaleFactor), useMipmaps_(useMipmaps) {}

Assets::~Assets() = default;

// The constructor stores the settings alone; manager_ is null until this has run, and the getters
// use it without a check.
void Assets::created() {
    manager_ = make<AssetQueue>(scaleFactor_, useMipmaps_);
    manager_->setVerbose(true);
}

void Assets::init(Ready onReady, Failed onFailed) {
    // finished_ starts out true, so the first call passes. A call during a run returns here and
    // its callbacks are dropped, while the callbacks of the running load stay in place.
    if (!finished_) {
        log::warn("The start-up files are loading already");
        return;
    }
    onReady_ = std::move(onReady);
    onFailed_ = std::move(onFailed);
    finished_ = false;
    filesIn_ = false;
    faults_.clear();
    for (const std::string_view file : STARTUP_FILES) {
        manager_->enqueue(std::string(file));
    }
    // The progress callback holds the store weakly, so a load under way does not keep it alive,
    // and a late report finds nothing to call.
    const std::weak_ptr<Assets> weak = weakSelfAs<Assets>();
    manager_->loadQueue([weak](double fraction) {
        if (const auto self = weak.lock()) {
            self->onProgress(fraction);
        }
    });
    // Decoded alongside the files' pictures, once those are on the workers, ahead: the first screens wait for the
    // files, and the callback does not wait for the animations, which the screens that show them complete.
    animationsPending_ = true;
}

std::vector<std::shared_ptr<AnimDecoder>> Assets::initAnimations() {
    std::vector<std::shared_ptr<AnimDecoder>> started;
    for (const EmbeddedAnimation& animation : ANIMATIONS) {
        if (animation.registration == EmbeddedAnimation::Registration::None) {
            continue;
        }
        std::string error;
        const auto bytes = EmbeddedFiles::bytes(animation.member, &error);
        if (!bytes) {
            log::error("{}", error);
            faults_.push_back(error);
            continue;
        }
        // The bytes were found, so the member is in the table and pathOf has a value to
        // dereference.
        const std::string archive(*EmbeddedFiles::pathOf(animation.member));
        std::shared_ptr<AnimDecoder> decoder =
            animation.registration == EmbeddedAnimation::Registration::Key
                ? AnimManager::inst().add(*bytes, std::string(animation.key), archive, ANIMATION_ADVANCES)
                : AnimManager::inst().addBundle(*bytes, archive, ANIMATION_ADVANCES);
        decoder->addEventListener(AnimDecoder::COMPLETE, this, &Assets::onAnimationDecoded);
        decoding_.emplace_back(decoder, archive);
        started.push_back(decoder);
    }
    return started;
}

void Assets::onAnimationDecoded() {
    // The event does not say which decoder completed, so the whole list is swept: those still
    // decoding stay, and the others lose their listener and leave.
    std::erase_if(decoding_, [this](const auto& running) {
        const auto& [decoder, archive] = running;
        if (decoder->isDecoding()) {
            return false;
        }
        decoder->removeEventListenersOf(this);
        // The decoder has logged what was wrong; the clips of this animation are left out.
        if (!decoder->isSuccess()) {
            log::warn("The embedded animation archive {} gave no animation", archive);
        }
        return true;
    });
}

void Assets::onProgress(double fraction) {
    // Clearing the flag first makes the animations start once per run, although reports at or
    // above 0.9 may come several times. A jump from 0.5 straight to 1 passes through here too, so
    // the flag is down before finishWhenDone looks at it.
    if (fraction >= 0.9 && animationsPending_) {
        animationsPending_ = false;
        initAnimations();
    }
    if (fraction < 1) {
        return;
    }
    for (const auto& [key, file] : {std::pair{"bubble_1", "particle_1"}, std::pair{"bubble_2", "particle_2"}}) {
        // A picture that did not load adds no entry, so particlesTexturesHASH gives null for its
        // key instead of finding a null texture stored.
        if (auto texture = manager_->getTexture(file)) {
            particles_[key] = std::move(texture);
        }
    }
    // Added behind the faults that initAnimations may have recorded, so one report covers archives
    // and files alike.
    faults_.insert(faults_.end(), manager_->failures().begin(), manager_->failures().end());
    filesIn_ = true;
    finishWhenDone();
}

void Assets::finishWhenDone() {
    if (finished_ || !filesIn_ || animationsPending_) {
        return;
    }
    // Set before a callback runs, so that the callback may call init again. For the same reason
    // the callbacks are moved into locals, where a new init cannot overwrite the one that is
    // running; self keeps the store alive until it returns.
    finished_ = true;
    const auto self = selfAs<Assets>();
    const Ready ready = std::move(onReady_);
    const Failed failed = std::move(onFailed_);
    if (faults_.empty()) {
        if (ready) {
            ready();
        }
        return;
    }
    std::string all;
    for (const std::string& fault : faults_) {
        // Line breaks go between faults and not after the last: "a" and "b" give "a", a break,
        // "b".
        all += (all.empty() ? "" : "\n") + fault;
    }
    if (failed) {
        failed(all);
    } else {
        log::error("The start-up went on despite:\n{}", all);
        if (ready) {
            ready();
        }
    }
}

std::shared_ptr<Texture> Assets::getTexture(std::string_view name) const {
    return manager_->getTexture(name);
}

std::vector<std::shared_ptr<Texture>> Assets::getTextures(std::string_view prefix,
                                                          std::vector<std::shared_ptr<Texture>>* list) const {
    return manager_->getTextures(prefix, list);
}

const Properties* Assets::getProperties(std::string_view name) {
    if (name == EmbeddedFiles::SKIN) {
        return &ApplicationProperties::skinProperties();
    }
    if (const auto parsed = properties_.find(name); parsed != properties_.end()) {
        return &parsed->second;
    }
    const auto bytes = manager_->getByteArray(name);
    if (!bytes) {
        return nullptr;
    }
    // Map nodes do not move when others are added, so the returned pointer outlasts later calls
    // with other names. A name without bytes stores nothing and is looked up again next time.
    return &properties_.emplace(std::string(name), Properties::fromBytes(textOf(*bytes))).first->second;
}

std::shared_ptr<Texture> Assets::particlesTexturesHASH(std::string_view key) const {
    const auto found = particles_.find(key);
    return found != particles_.end() ? found->second : nullptr;
}

void Assets::prefetchStartupFiles() {
    const std::filesystem::path& folder = AssetServices::applicationDirectory();
    for (const std::string_view file : STARTUP_FILES) {
        // The names must be the ones that init enqueues, which is why both loops walk
        // STARTUP_FILES.
        manager_->prefetch(std::string(file), folder / file);
    }
}

std::shared_ptr<Texture> Assets::embeddedTexture(std::string_view member, bool repeat) {
    // Textures are kept by member alone: the repeat flag of the call that makes one holds for
    // later callers until the texture is released.
    if (const auto made = embedded_.find(member); made != embedded_.end()) {
        return made->second;
    }
    std::string error;
    std::shared_ptr<const Bytes> bytes;
    std::optional<PixelImage> pixels;
    if (const auto ahead = decodingEmbedded_.find(member); ahead != decodingEmbedded_.end()) {
        bytes = std::move(ahead->second.bytes);
        // Waits for the worker if it is still decoding. A future gives its result once, so the
        // entry is erased right after.
        pixels = ahead->second.pixels.get();
        decodingEmbedded_.erase(ahead);
    }
    if (!pixels) {
        // Decoded here, also after a failure on a worker, for the reason.
        bytes = EmbeddedFiles::bytes(member, &error);
        if (bytes) {
            pixels = picture::decode(*bytes, &error, {}, *EmbeddedFiles::pathOf(member));
        }
    }
    if (!pixels) {
        log::error("{}", error);
        return nullptr;
    }
    auto texture =
        pictureTexture(std::move(*pixels), bytes, std::string(member), scaleFactor_, repeat, useMipmaps_ && !repeat);
    embedded_.emplace(std::string(member), texture);
    return texture;
}

void Assets::decodeEmbeddedAhead(std::initializer_list<std::string_view> members) {
    for (const std::string_view member : members) {
        if (embedded_.contains(member) || decodingEmbedded_.contains(member)) {
            continue;
        }
        if (auto bytes = EmbeddedFiles::bytes(member)) {
            // The bytes are read before the job starts, so the worker does not touch the shared
            // map of EmbeddedFiles, which has no lock. The job holds its own share of them, so
            // they outlive an entry that is released early.
            auto pixels = WorkerPool::shared().runFirst([bytes] {
                auto decoded = picture::decode(*bytes);
                if (decoded) {
                    premultiplyAlpha(*decoded);
                }
                return decoded;
            });
            decodingEmbedded_.emplace(std::string(member), Decoding{std::move(bytes), std::move(pixels)});
        }
    }
}

// Covers pictures still decoding as well as finished textures. The file's bytes stay in
// EmbeddedFiles, so making a texture anew decodes again but need not read the disk.
void Assets::releaseEmbeddedTextures(std::initializer_list<std::string_view> members) {
    for (const std::string_view member : members) {
        if (const auto ahead = decodingEmbedded_.find(member); ahead != decodingEmbedded_.end()) {
            decodingEmbedded_.erase(ahead);
        }
        if (const auto made = embedded_.find(member); made != embedded_.end()) {
            embedded_.erase(made);
        }
    }
}

void Assets::dispose() {
    // The decoders are shared and may outlive this store, so their listeners, registered with
    // this, must go before the list is dropped.
    for (const auto& [decoder, archive] : decoding_) {
        decoder->removeEventListenersOf(this);
    }
    decoding_.clear();
    // Null when created has not run.
    if (manager_) {
        manager_->dispose();
    }
    Object::dispose();
}

} // namespace tovik
