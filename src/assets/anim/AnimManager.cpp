/*
 * Starts decoders and files their animations in list_ when they report completion. A keyed archive
 * is stored under its caller's key, which onDecoded finds through the reverse map from decoder to
 * key; a bundle's animations are stored under their own ids. Both kinds share list_, so a key and
 * a bundle id that are equal replace each other.
 */
#include "assets/anim/AnimManager.h"

#include <algorithm>

#include "assets/anim/AnimDecoder.h"
#include "platform/animation/Animation.h"
#include "platform/core/Event.h"

namespace tovik {

std::shared_ptr<AnimDecoder> AnimManager::add(Bytes animZip, const std::string& key, const std::string& archiveName,
                                              int advances) {
    auto decoder = make<AnimDecoder>();
    // Reusing a key drops the old decoder's reverse entry. If a caller still holds that decoder
    // and it completes later, onDecoded finds no key and cannot overwrite the newer animation.
    if (const auto old = decoders_.find(key); old != decoders_.end()) {
        decodersKeys_.erase(old->second.get());
    }
    decoders_[key] = decoder;
    decodersKeys_[decoder.get()] = key;
    decoder->addEventListener(AnimDecoder::COMPLETE, this, &AnimManager::onDecoded);
    decoder->decodeByteArray(std::move(animZip), archiveName.empty() ? key : archiveName, advances);
    return decoder;
}

std::shared_ptr<AnimDecoder> AnimManager::addBundle(Bytes bundle, const std::string& name, int advances) {
    auto decoder = make<AnimDecoder>();
    bundles_.push_back(decoder);
    decoder->addEventListener(AnimDecoder::COMPLETE, this, &AnimManager::onBundleDecoded);
    decoder->decodeByteArray(std::move(bundle), name, advances);
    return decoder;
}

void AnimManager::finishDecoding() {
    // Copies: a completion changes the maps.
    std::vector<std::shared_ptr<AnimDecoder>> running = bundles_;
    for (const auto& [key, decoder] : decoders_) {
        running.push_back(decoder);
    }
    // Decoders that have already completed stay in decoders_, and for them finish just returns
    // false. A decoding that a completion listener starts during this loop is not in the copy and
    // keeps running.
    for (const auto& decoder : running) {
        decoder->finish();
    }
}

void AnimManager::onDecoded(Event& event) {
    const auto* decoder = static_cast<const AnimDecoder*>(event.target());
    const auto key = decodersKeys_.find(decoder);
    if (key != decodersKeys_.end()) {
        // A failed decoding stores null here, replacing an earlier animation of that key, and
        // getDataById then answers as if the key were absent.
        list_[key->second] = decoder->result();
    }
}

void AnimManager::onBundleDecoded(Event& event) {
    auto* decoder = static_cast<AnimDecoder*>(event.target());
    decoder->removeEventListenersOf(this);
    for (const auto& animation : decoder->results()) {
        list_[animation->id()] = animation;
    }
    // Dropped after the dispatch, which holds the decoder until it returns.
    std::erase_if(bundles_, [decoder](const auto& held) { return held.get() == decoder; });
}

std::shared_ptr<const Animation> AnimManager::getDataById(std::string_view id) const {
    const auto found = list_.find(id);
    return found != list_.end() ? found->second : nullptr;
}

std::shared_ptr<AnimDecoder> AnimManager::getDecoder(std::string_view key) const {
    const auto found = decoders_.find(key);
    return found != decoders_.end() ? found->second : nullptr;
}

void AnimManager::dispose() {
    // Callers may share these decoders, so clearing the maps alone would not stop a running
    // decoding.
    for (auto& [key, decoder] : decoders_) {
        decoder->dispose();
    }
    for (auto& decoder : bundles_) {
        decoder->dispose();
    }
    decoders_.clear();
    decodersKeys_.clear();
    bundles_.clear();
    list_.clear();
    Object::dispose();
}

} // namespace tovik
