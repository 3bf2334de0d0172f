/*
 * Brings a sound from its source to playable data, with `state_` deciding what each call may do.
 * An embedded sound goes from Waiting straight to Ready or Failed inside `sound`. A fetched one
 * passes through Loading: `load` sends the request and the reply ends in `arrived` or `failed`,
 * which set the state before sending their event, so a listener can use the sound at once. Neither
 * `sound` nor `load` tries again after a failure.
 */
#include "assets/sound/PlayableSound.h"

#include "assets/loading/AssetServices.h"
#include "assets/store/EmbeddedFiles.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Sound.h"
#include "platform/core/Log.h"
#include "platform/io/Address.h"
#include "platform/io/HttpClient.h"

namespace tovik {
namespace {

/// An embedded sound longer than this, in milliseconds, is not kept decoded.
constexpr double kLongMs = 4000;

} // namespace

PlayableSound::PlayableSound(std::string source, bool fetched, bool streamed)
    : source_(std::move(source)), fetched_(fetched), streamed_(streamed) {}

std::shared_ptr<PlayableSound> PlayableSound::embedded(std::string path) {
    return make<PlayableSound>(std::move(path), false, false);
}

std::shared_ptr<PlayableSound> PlayableSound::fetched(std::string address, bool streamed) {
    return make<PlayableSound>(std::move(address), true, streamed);
}

// The source stays empty, as the data is given. A null sound starts out as Failed.
std::shared_ptr<PlayableSound> PlayableSound::of(std::shared_ptr<Sound> sound) {
    auto made = make<PlayableSound>("", false, false);
    made->sound_ = std::move(sound);
    made->state_ = made->sound_ ? State::Ready : State::Failed;
    return made;
}

std::shared_ptr<Sound> PlayableSound::sound() {
    if (state_ == State::Waiting && !fetched_) {
        // Without an output the state stays Waiting, so a later call can still decode the sound.
        Audio* audio = AssetServices::audio();
        if (audio == nullptr) {
            return nullptr;
        }
        std::string error;
        const auto bytes = EmbeddedFiles::bytesAt(source_, &error);
        sound_ = bytes ? audio->load(*bytes, source_, &error) : nullptr;
        state_ = sound_ ? State::Ready : State::Failed;
        // Exactly 4000 ms is not long, 4001 ms is. `releaseDecoded` leaves the flag alone, so the
        // answer outlives the decoded data.
        long_ = sound_ && sound_->durationMs() > kLongMs;
        if (!sound_) {
            log::error("{}", error);
        }
    }
    return state_ == State::Ready ? sound_ : nullptr;
}

void PlayableSound::releaseDecoded() {
    if (fetched_ || state_ != State::Ready) {
        return;
    }
    sound_.reset();
    // Back to Waiting, the one state in which `sound` decodes.
    state_ = State::Waiting;
}

void PlayableSound::load() {
    if (!fetched_ || state_ != State::Waiting) {
        return;
    }
    HttpClient* http = AssetServices::http();
    if (http == nullptr || AssetServices::audio() == nullptr) {
        // This failure sends no event; the caller learns of it from `state` after the call.
        state_ = State::Failed;
        log::error("{}: no client or sound output to fetch and play it", address::redact(source_));
        return;
    }
    state_ = State::Loading;
    // The pending request does not keep the sound alive, and a reply that comes after its end is
    // ignored.
    const std::weak_ptr<PlayableSound> weak = weakSelfAs<PlayableSound>();
    request_ = http->send(HttpRequest::get(source_), *this, [weak](const HttpReply& reply) {
        const auto self = weak.lock();
        if (!self) {
            return;
        }
        // Cleared before the listeners run, so that one disposing of this sound does not cancel a
        // request that has already been answered.
        self->request_.reset();
        if (reply.ok()) {
            self->arrived(reply.body);
        } else {
            self->failed(address::redact(self->source_) + ": " + reply.error);
        }
    });
}

void PlayableSound::arrived(std::vector<std::uint8_t> bytes) {
    Audio* audio = AssetServices::audio();
    if (audio == nullptr) {
        failed(address::redact(source_) + ": no sound output to play it");
        return;
    }
    std::string error;
    const std::string name = address::redact(source_);
    sound_ = streamed_ ? audio->openStream(std::move(bytes), name, &error) : audio->load(bytes, name, &error);
    if (!sound_) {
        failed(error);
        return;
    }
    state_ = State::Ready;
    dispatchEventWith(COMPLETE);
}

void PlayableSound::failed(std::string message) {
    log::error("{}", message);
    state_ = State::Failed;
    dispatchEventWith(IO_ERROR, false, Value(message));
}

void PlayableSound::dispose() {
    // An id is held only while a fetch is on its way, which is then cancelled before the
    // dispatcher itself is disposed of.
    if (request_) {
        if (HttpClient* http = AssetServices::http()) {
            http->cancel(*request_);
        }
        request_.reset();
    }
    EventDispatcher::dispose();
}

} // namespace tovik
