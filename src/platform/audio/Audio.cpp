/*
 * Plays decoded effects on SDL_mixer channels and one music stream beside them, and keeps a table
 * of playings by id. Starting a sound adds an entry, stopping removes it silently, and polling
 * compares the table with the mixer to find those that have ended and run their notices. Every
 * sound shares ownership of the opened mixer, so sounds may outlive the output that made them.
 * When no mixer opens, the same table runs by the clock instead.
 */
#include "platform/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/OwnerLink.h"
#include "platform/io/Files.h"

namespace tovik {
namespace {

/// The bytes of every decoded sound that exists, streams apart.
std::atomic<std::size_t> decodedTotal{0};

} // namespace

/// The opened mixer, shared by the output and every sound made on it, so that it closes only after the last of them.
struct Audio::Core {
    bool subsystem = false;
    bool mixer = false;
    std::string driver;
    int frequency = 0;
    int outputChannels = 0;
    Uint16 format = 0;

    // Playback is halted before the device closes. The two flags are tested apart, so a core whose
    // opening failed undoes nothing.
    ~Core() {
        if (mixer) {
            Mix_HaltChannel(-1);
            Mix_HaltMusic();
            Mix_CloseAudio();
            Mix_Quit();
        }
        if (subsystem) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    /// Bytes of one millisecond of decoded audio.
    [[nodiscard]] double bytesPerMs() const {
        // At 44100 Hz, 2 channels and 16 bits this is 44100 * 2 * 2 / 1000 = 176.4. It is 0 while
        // no mixer is open, so it must not be divided by then.
        return frequency * outputChannels * (SDL_AUDIO_BITSIZE(format) / 8) / 1000.0;
    }
};

struct Sound::Impl {
    std::shared_ptr<Audio::Core> core;
    Kind kind = Kind::Decoded;
    std::string name;
    double durationMs = 0;
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
    /// The data a stream reads as it plays.
    Bytes streamed;

    // The body runs before the members are destroyed, so the chunk or music is freed while the
    // core still keeps the mixer open and the streamed bytes still exist.
    ~Impl() {
        if (chunk != nullptr) {
            // Takes back exactly what load added for this chunk.
            decodedTotal -= chunk->alen;
            Mix_FreeChunk(chunk);
        }
        if (music != nullptr) {
            Mix_FreeMusic(music);
        }
    }
};

Sound::Sound(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Sound::~Sound() = default;
Sound::Kind Sound::kind() const {
    return impl_->kind;
}
const std::string& Sound::name() const {
    return impl_->name;
}
double Sound::durationMs() const {
    return impl_->durationMs;
}

struct Audio::Playing {
    PlayId id = 0;
    std::shared_ptr<Sound> sound;
    /// The mixing channel of a decoded sound; -1 for the stream.
    int channel = -1;
    double volume = 1;
    double pan = 0;
    Ended ended;
    OwnerLink owner;
    /// Without a mixer: when the playing ends by the clock, or -1 for never.
    std::int64_t endsAtMs = -1;
};

namespace {

// A weak pointer, so the record does not itself keep the mixer open. It expires once the output
// and the last of its sounds are gone, and only then can another output be made.
std::weak_ptr<Audio::Core>& openCore() {
    static std::weak_ptr<Audio::Core> core;
    return core;
}

// NaN passes through std::clamp unchanged, so it is turned into 0 first: silence for a volume, the
// centre for a pan.
double unit(double value, double low, double high) {
    return std::isnan(value) ? 0 : std::clamp(value, low, high);
}

// Opens SDL audio and the mixer, with `driver` forced when it is not empty. A failure leaves the
// core's flags false and the subsystem released, so the caller can try again with another driver.
bool openMixer(Audio::Core& core, const std::string& driver, const AudioSettings& settings) {
    if (!driver.empty()) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!driver.empty()) {
        // The hint is needed only while the subsystem starts; left set, it would steer later
        // starts too.
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (!started) {
        return false;
    }
    if (Mix_OpenAudioDevice(settings.frequency, MIX_DEFAULT_FORMAT, 2, 1024, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    core.subsystem = true;
    core.mixer = true;
    const char* current = SDL_GetCurrentAudioDriver();
    core.driver = current != nullptr ? current : "";
    int channels = 0;
    // The device may have been opened at another frequency than asked for, so the real values are
    // read back for the length computation.
    Mix_QuerySpec(&core.frequency, &core.format, &channels);
    core.outputChannels = channels;
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    // At least one channel, because 0 would free them all and a negative count would only query
    // the number.
    Mix_AllocateChannels(std::max(1, settings.channels));
    return true;
}

} // namespace

struct Audio::State {
    AudioSettings settings;
    std::shared_ptr<Core> core;
    double master = 1;
    PlayId nextId = 1;
    std::map<PlayId, Playing> playing;
    /// Playings found over while starting another, told at the next poll.
    std::vector<Playing> overtaken;

    // Sends a playing's volume and pan to the mixer, scaled by the master volume. Values are
    // stored as the caller gave them and limited only here.
    void apply(const Playing& p) const {
        if (!core->mixer) {
            return;
        }
        // With volume 0.5 and master 0.5 this gives 0.25 * 128 = 32.
        const int volume = static_cast<int>(std::lround(unit(p.volume, 0, 1) * master * MIX_MAX_VOLUME));
        // Music has a volume of its own in the mixer and takes no panning, so `pan` has no effect
        // on a stream.
        if (p.channel < 0) {
            Mix_VolumeMusic(volume);
            return;
        }
        Mix_Volume(p.channel, volume);
        const double pan = unit(p.pan, -1, 1);
        // Panning only lowers the far side: pan 0.5 gives left 255 * 0.5, rounded to 128, and
        // right 255. The centre leaves both at 255.
        const auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0, 1 - pan)));
        const auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0, 1 + pan)));
        Mix_SetPanning(p.channel, left, right);
    }

    [[nodiscard]] bool hasEnded(const Playing& p) const {
        // Without a mixer nothing can be asked, so the clock decides; an end of -1 means the
        // playing lasts until it is stopped.
        if (!core->mixer) {
            return p.endsAtMs >= 0 && Clock::shared().runMs() >= p.endsAtMs;
        }
        return p.channel < 0 ? Mix_PlayingMusic() == 0 : Mix_Playing(p.channel) == 0;
    }

    /// The channel of the playing that holds `channel` or the stream, if any.
    std::map<PlayId, Playing>::iterator holderOf(int channel) {
        return std::find_if(playing.begin(), playing.end(), [channel](const auto& entry) {
            return entry.second.channel == channel && entry.second.channel >= -1;
        });
    }

    int freeChannel() const {
        // An argument of -1 changes nothing and returns the number of channels.
        const int count = Mix_AllocateChannels(-1);
        for (int channel = 0; channel < count; ++channel) {
            if (Mix_Playing(channel) == 0) {
                return channel;
            }
        }
        return -1;
    }

    std::shared_ptr<Sound> makeSound(Sound::Kind kind, const std::string& name) const {
        auto impl = std::make_unique<Sound::Impl>();
        impl->core = core;
        impl->kind = kind;
        impl->name = name;
        // The constructor is private, so std::make_shared could not call it.
        return std::shared_ptr<Sound>(new Sound(std::move(impl)));
    }
};

Audio::Audio(AudioSettings settings) : state_(std::make_unique<State>()) {
    // Checked before SDL is touched. A sound still held from an earlier output also keeps its core
    // alive and makes this throw.
    if (!openCore().expired()) {
        throw IllegalOperationError(0, "Only one audio output may be open at a time");
    }
    state_->settings = std::move(settings);
    state_->core = std::make_shared<Core>();
    if (!openMixer(*state_->core, state_->settings.driver, state_->settings)) {
        // Copied before the second attempt, which may overwrite SDL's error text.
        const std::string reason = SDL_GetError();
        if (openMixer(*state_->core, "dummy", state_->settings)) {
            log::info("No sound device ({}); the sound is silent", reason);
        } else {
            log::info("No sound output at all ({}); the sound is silent", SDL_GetError());
        }
    }
    openCore() = state_->core;
}

Audio::~Audio() {
    // Notices still waiting are dropped, since only poll delivers them. Sounds the caller holds
    // keep the mixer open beyond this point.
    stopAll();
    state_->overtaken.clear();
}

bool Audio::hasDevice() const {
    // A "dummy" driver asked for in the settings counts as no device too, although its mixer is
    // open.
    return state_->core->mixer && state_->core->driver != "dummy";
}

std::string Audio::driverName() const {
    return state_->core->mixer ? state_->core->driver : "dummy";
}

std::shared_ptr<Sound> Audio::load(ByteView bytes, const std::string& name, std::string* error) {
    auto sound = state_->makeSound(Sound::Kind::Decoded, name);
    // Without a mixer the bytes are not examined: the sound has no chunk and a length of 0.
    if (!state_->core->mixer) {
        return sound;
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes the mixer close the source, whether decoding succeeds or not.
    Mix_Chunk* chunk = source != nullptr ? Mix_LoadWAV_RW(source, 1) : nullptr;
    if (chunk == nullptr) {
        if (error != nullptr) {
            *error = name + ": the sound cannot be decoded (" + Mix_GetError() + ")";
        }
        return nullptr;
    }
    sound->impl_->chunk = chunk;
    decodedTotal += chunk->alen;
    // The chunk is already converted to the output format, so its size gives the length: 176400
    // bytes at 176.4 per millisecond are 1000 ms.
    sound->impl_->durationMs = chunk->alen / state_->core->bytesPerMs();
    return sound;
}

std::size_t Audio::decodedBytes() {
    return decodedTotal;
}

std::shared_ptr<Sound> Audio::loadFile(const std::filesystem::path& file, std::string* error) {
    auto bytes = files::readBytes(file, error);
    if (!bytes) {
        return nullptr;
    }
    return load(*bytes, file.filename().string(), error);
}

std::shared_ptr<Sound> Audio::openStream(Bytes bytes, const std::string& name, std::string* error) {
    auto sound = state_->makeSound(Sound::Kind::Streamed, name);
    if (!state_->core->mixer) {
        return sound;
    }
    // The bytes move into the sound before the stream is opened over them, because the mixer goes
    // on reading them while the music plays.
    sound->impl_->streamed = std::move(bytes);
    const Bytes& data = sound->impl_->streamed;
    SDL_RWops* source = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    Mix_Music* music = source != nullptr ? Mix_LoadMUS_RW(source, 1) : nullptr;
    if (music == nullptr) {
        if (error != nullptr) {
            *error = name + ": the sound cannot be streamed (" + Mix_GetError() + ")";
        }
        return nullptr;
    }
    sound->impl_->music = music;
    const double seconds = Mix_MusicDuration(music);
    // The mixer reports a negative duration when it cannot tell; that becomes 0.
    sound->impl_->durationMs = seconds > 0 ? seconds * 1000 : 0;
    return sound;
}

// Starts a sound and lists it only once the mixer has accepted it. When that fails, the notice is
// dropped and the id drawn for it is never used.
std::optional<Audio::PlayId> Audio::play(const std::shared_ptr<Sound>& sound, PlayOptions options, Ended ended,
                                         const Object* owner) {
    if (!sound) {
        return std::nullopt;
    }
    State& s = *state_;
    Playing p;
    p.id = s.nextId++;
    p.sound = sound;
    p.volume = options.volume;
    p.pan = options.pan;
    p.ended = std::move(ended);
    p.owner = OwnerLink(owner);
    const bool streamed = sound->kind() == Sound::Kind::Streamed;

    if (!s.core->mixer) {
        // The stream keeps its usual -1, while -2 marks a decoded sound that has no real channel.
        p.channel = streamed ? -1 : -2;
        // With 0 or fewer repeats the end stays at -1, so only a stop ends the playing.
        if (options.repeats > 0) {
            p.endsAtMs =
                Clock::shared().runMs() + static_cast<std::int64_t>(std::ceil(sound->durationMs() * options.repeats));
        }
    } else if (streamed) {
        // One stream at a time: the one that played ends unheard.
        if (auto holder = s.holderOf(-1); holder != s.playing.end()) {
            s.playing.erase(holder);
        }
        p.channel = -1;
        // The volume is set before the start, so the first samples are not heard at the previous
        // stream's level.
        s.apply(p);
        // Mix_PlayMusic counts whole plays, unlike Mix_PlayChannel below, which counts the extra
        // ones: 3 repeats are passed as 3 here and as 2 there.
        if (Mix_PlayMusic(sound->impl_->music, options.repeats > 0 ? options.repeats : -1) != 0) {
            log::debug("The sound {} cannot play: {}", sound->name(), Mix_GetError());
            return std::nullopt;
        }
    } else {
        const int channel = s.freeChannel();
        if (channel < 0) {
            return std::nullopt;
        }
        // A playing still listed on a quiet channel has ended; its notice comes with the next poll.
        if (auto holder = s.holderOf(channel); holder != s.playing.end()) {
            // Its entry must leave the table now: once the channel is busy again, the old playing
            // would seem to be still running.
            s.overtaken.push_back(std::move(holder->second));
            s.playing.erase(holder);
        }
        p.channel = channel;
        s.apply(p);
        if (Mix_PlayChannel(channel, sound->impl_->chunk, options.repeats > 0 ? options.repeats - 1 : -1) < 0) {
            log::debug("The sound {} cannot play: {}", sound->name(), Mix_GetError());
            return std::nullopt;
        }
    }
    const PlayId id = p.id;
    s.playing.emplace(id, std::move(p));
    return id;
}

void Audio::stop(PlayId id) {
    auto found = state_->playing.find(id);
    if (found == state_->playing.end()) {
        return;
    }
    // Copied out because erasing the entry invalidates `found`. With the entry gone, poll cannot
    // take the halted channel for a natural end, so no notice follows.
    const int channel = found->second.channel;
    state_->playing.erase(found);
    if (!state_->core->mixer) {
        return;
    }
    if (channel == -1) {
        Mix_HaltMusic();
    } else if (channel >= 0) {
        Mix_HaltChannel(channel);
    }
}

void Audio::stopAll() {
    // Each stop erases the first entry, so the loop takes a new beginning every time instead of
    // advancing an iterator.
    while (!state_->playing.empty()) {
        stop(state_->playing.begin()->first);
    }
}

bool Audio::isPlaying(PlayId id) const {
    // Tells what the table holds: a sound that has just run out still counts as playing until a
    // poll, or a new sound on its channel, removes it.
    return state_->playing.contains(id);
}

bool Audio::setVolume(PlayId id, double volume, double pan) {
    auto found = state_->playing.find(id);
    if (found == state_->playing.end()) {
        return false;
    }
    // Both values are replaced together, so a call that leaves out `pan` moves the sound back to
    // the centre.
    found->second.volume = volume;
    found->second.pan = pan;
    state_->apply(found->second);
    return true;
}

void Audio::setMasterVolume(double volume) {
    state_->master = unit(volume, 0, 1);
    // The mixer holds products of volume and master, so the current playings are sent again; later
    // ones pick the master up when they start.
    for (const auto& [id, p] : state_->playing) {
        state_->apply(p);
    }
}

double Audio::masterVolume() const {
    return state_->master;
}

// Works in two passes, collecting the ended playings before running any notice. A notice may start
// or stop sounds, which would change the table in the middle of the walk.
void Audio::poll() {
    State& s = *state_;
    // Overtaken playings come first in the list, ahead of those found by the walk.
    std::vector<Playing> ended = std::move(s.overtaken);
    s.overtaken.clear();
    for (auto it = s.playing.begin(); it != s.playing.end();) {
        if (s.hasEnded(it->second)) {
            ended.push_back(std::move(it->second));
            it = s.playing.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& p : ended) {
        // The owner is checked just before its notice, because an earlier notice in this loop may
        // have ended it.
        if (p.ended && p.owner.alive()) {
            uncaught::guard("sound ended", [&] { p.ended(); });
        }
    }
}

} // namespace tovik
