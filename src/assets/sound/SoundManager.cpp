/*
 * Plays registered sounds by key and holds one record for each key that is playing or waiting for
 * its data. `playSound` builds the record and `startChannel` gives it a channel, at once or, for a
 * sound still being fetched, when `onSoundArrived` runs. The record goes when the output reports
 * the end, the fetch fails or the key is stopped. In a record, `volume` is the level asked for and
 * `transform` what the channel was last given, which differ while music is muted.
 */
#include "assets/sound/SoundManager.h"

#include <exception>

#include "assets/content/AssetList.h"
#include "assets/loading/AssetServices.h"
#include "assets/loading/LoaderManager.h"
#include "assets/sound/PlayableSound.h"
#include "assets/sound/SoundTable.h"
#include "assets/store/EmbeddedFiles.h"
#include "platform/audio/Audio.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/motion/AnimationClock.h"

namespace tovik {
namespace {

RuntimeError notPlaying(std::string_view id) {
    return RuntimeError(RuntimeError::Kind::Error, 0,
                        "This sound (id = " + std::string(id) + " ) is not currently playing");
}

} // namespace

SoundManager::SoundManager() : Singleton("SoundManager is made once: use getInstance()") {}

void SoundManager::created() {
    for (const SoundEntry& entry : SoundTable::EMBEDDED) {
        addSoundFromClass(std::string(entry.key), entry.file, std::string(entry.group));
    }
    const std::string folder = LoaderManager::remoteAssetFolderText() + AssetList::PATH_SOUNDS();
    // A key that occurs twice keeps its first row here, since `emplace` does not overwrite; among
    // the embedded rows above the last one wins.
    for (const StreamedSoundEntry& entry : SoundTable::STREAMED) {
        // Registered, and fetched, by its first advanced play only: until then a plain play of it is silent.
        streamedSoundsMap_.emplace(std::string(entry.key),
                                   Fetched{folder + std::string(entry.file), std::string(entry.group), entry.decoded});
    }
}

// A plain play: a key that is playing is not restarted, and the volume of 1 gives way to the
// global volume once that is set.
void SoundManager::playByKey(std::string_view key, int repeat) {
    playSound(std::string(key), 1, repeat);
}

// `sound` must not be null. A sound replaced under the same key is no longer listened to, though a
// record that is playing it keeps its own pointer to it.
void SoundManager::addSound(const std::string& id, std::shared_ptr<PlayableSound> sound, const std::string& group) {
    if (const auto old = sounds_.find(id); old != sounds_.end()) {
        old->second->removeEventListenersOf(this);
    }
    sound->addEventListener(PlayableSound::COMPLETE, this, &SoundManager::onSoundArrived);
    sound->addEventListener(PlayableSound::IO_ERROR, this, &SoundManager::onSoundFailed);
    sounds_[id] = std::move(sound);
    soundGroups_[id] = group;
}

void SoundManager::addSoundFromClass(const std::string& id, std::string_view soundFile, const std::string& group) {
    addSound(id, PlayableSound::embedded(EmbeddedFiles::soundPath(soundFile)), group);
}

std::optional<std::string> SoundManager::getCurrPlayingGroupSoundId(std::string_view groupId) const {
    // Effects of the default group play side by side, so none is the group's current one and the
    // advanced play never stops one for another.
    if (groupId == GROUP_TYPE_DEFAULT) {
        return std::nullopt;
    }
    for (const auto& [id, record] : playing_) {
        if (record.group == groupId) {
            return id;
        }
    }
    return std::nullopt;
}

// A factor rather than a stop: muted music keeps running at volume 0.
double SoundManager::musicFactor(std::string_view group) const {
    return group == GROUP_TYPE_BACKGROUND_MUSIC && musicMuted_ ? 0 : 1;
}

void SoundManager::playSound(const std::string& id, double volume, int repetitions, double panning, bool multiply) {
    const auto sound = sounds_.find(id);
    if (sound == sounds_.end()) {
        return;
    }
    // A key whose data is still on its way has a record too, so a second plain play of it is
    // ignored as well.
    if (!multiply && playing_.contains(id)) {
        return;
    }
    Playing record;
    // Tells two playings of one key apart. If serial 7 is overlapped by serial 8, the record holds
    // 8, and the end of 7 removes nothing.
    record.serial = ++serials_;
    record.sound = sound->second;
    // The global volume replaces the one asked for and does not scale it: with -1 a volume of 0.3
    // stands, with a global volume of 1 it becomes 1. Muted music then has `volume` 1 and a
    // transform volume of 0.
    record.volume = globalVolume_ >= 0 ? globalVolume_ : volume;
    record.group = soundGroups_[id];
    record.transform = {record.volume * musicFactor(record.group), panning};
    record.repetitions = repetitions;
    if (!startChannel(id, record)) {
        return;
    }
    // Stored only after a successful start, so a key that could not play does not count as
    // playing.
    playing_.insert_or_assign(id, std::move(record));
}

// True means that the record is to be kept, with a channel or still waiting for data; false means
// that nothing will play. The callers add or remove the record accordingly.
bool SoundManager::startChannel(const std::string& id, Playing& record) {
    if (record.sound->state() == PlayableSound::State::Waiting) {
        record.sound->load();
    }
    if (record.sound->state() == PlayableSound::State::Loading) {
        // Started as soon as its data has come.
        return true;
    }
    Audio* audio = AssetServices::audio();
    const std::shared_ptr<Sound> sound = record.sound->sound();
    if (audio == nullptr || !sound) {
        return false;
    }
    // Records without a channel are still waiting and stay. This key's own record must stay too:
    // `onSoundArrived` calls this while walking `playing_`, and a `std::map` iterator survives the
    // erasing of other entries but not of its own.
    if (record.sound->isStreamed()) {
        // The output plays one stream at a time and ends the other without a notice.
        std::erase_if(playing_, [&](const auto& entry) {
            return entry.first != id && entry.second.sound->isStreamed() && entry.second.channel;
        });
    }
    try {
        // The serial is copied because `playSound` moves the record into the map after this call,
        // so a reference to it would not last until the end notice.
        const std::uint64_t serial = record.serial;
        const std::weak_ptr<SoundManager> weak = weakSelfAs<SoundManager>();
        const auto channel = audio->play(
            sound, PlayOptions{record.transform.volume, record.transform.pan, record.repetitions},
            [weak, serial] {
                if (const auto self = weak.lock()) {
                    self->onEnded(serial);
                }
            },
            this);
        if (!channel) {
            return false;
        }
        record.channel = *channel;
    } catch (const std::exception& e) {
        // An exception from the output counts as a sound that did not start.
        log::error("{}", e.what());
        return false;
    }
    return true;
}

void SoundManager::onEnded(std::uint64_t serial) {
    std::erase_if(playing_, [serial](const auto& entry) { return entry.second.serial == serial; });
}

void SoundManager::onSoundArrived(Event& event) {
    const auto* arrived = static_cast<const PlayableSound*>(event.target());
    std::vector<std::string> silent;
    for (auto& [id, record] : playing_) {
        // The channel starts with the record's present transform, so a volume set while the data
        // was on its way takes effect.
        if (record.sound.get() == arrived && !record.channel && !startChannel(id, record)) {
            silent.push_back(id);
        }
    }
    // Erased after the loop, because removing the current entry would invalidate the iterator of
    // the walk above.
    for (const std::string& id : silent) {
        playing_.erase(id);
    }
}

void SoundManager::onSoundFailed(Event& event) {
    const auto* failed = static_cast<const PlayableSound*>(event.target());
    // Only the records go. The key stays registered with its failed sound, so a later play of it
    // ends without a record.
    std::erase_if(playing_, [failed](const auto& entry) { return entry.second.sound.get() == failed; });
}

void SoundManager::playSoundAdv(const std::string& id, double volume, int repetitions, double panning) {
    if (!sounds_.contains(id)) {
        const auto fetched = streamedSoundsMap_.find(id);
        if (fetched == streamedSoundsMap_.end()) {
            return;
        }
        auto sound = PlayableSound::fetched(fetched->second.url, !fetched->second.decoded);
        // Registered before the fetch starts, so that the listeners are in place when the reply
        // comes.
        addSound(id, sound, fetched->second.group);
        sound->load();
    }
    const std::string& group = soundGroups_[id];
    // Read before anything is stopped, and a copy of the key, so it outlives the erasing of its
    // record below.
    const std::optional<std::string> current = getCurrPlayingGroupSoundId(group);
    if (group == GROUP_TYPE_BACKGROUND_MUSIC) {
        volume *= musicFactor(group);
        // The track that is already current runs on untouched instead of starting over.
        if (playing_.contains(id) && current == id) {
            return;
        }
    }
    // The key's own playing must go first, since the plain play below leaves a playing key as it
    // is.
    if (playing_.contains(id)) {
        stopAndDel(id);
    }
    // With jingle A playing and B of the same group asked for, `current` is A and is stopped
    // before B starts. If A itself is asked for again, the step above has already stopped it.
    if (current && *current != id) {
        stopAndDel(*current);
    }
    playSound(id, volume, repetitions, panning);
}

void SoundManager::stopChannel(const Playing& record) {
    if (record.channel) {
        if (Audio* audio = AssetServices::audio()) {
            audio->stop(*record.channel);
        }
    }
}

// Stopping a key that waits for its data removes the record only: the fetch goes on, its arrival
// starts nothing, and the next play finds the sound ready.
void SoundManager::stopAndDel(std::string_view id) {
    const auto found = playing_.find(id);
    if (found == playing_.end()) {
        return;
    }
    stopChannel(found->second);
    playing_.erase(found);
}

void SoundManager::stopSound(std::string_view id, double fadeTime) {
    if (!playing_.contains(id)) {
        return;
    }
    // Written as a negation so that NaN, like zero and negative times, stops the sound at once.
    if (!(fadeTime > 0)) {
        stopAndDel(id);
        return;
    }
    tweenVolume(id, 0, fadeTime);
    const std::weak_ptr<SoundManager> weak = weakSelfAs<SoundManager>();
    // The fade only lowers the volume; this delayed call ends the channel and removes the record.
    // At 60 frames a second, a fade of 2 seconds waits 120 frames.
    AnimationClock::shared().delayCall(this, Duration::frames(fadeTime * framesPerSecond),
                                       [weak, key = std::string(id)] {
                                           if (const auto self = weak.lock()) {
                                               self->stopAndDel(key);
                                           }
                                       });
}

void SoundManager::stopAllSounds() {
    // The keys are copied first, as each stop erases from `playing_`.
    std::vector<std::string> keys;
    for (const auto& [id, record] : playing_) {
        keys.push_back(id);
    }
    for (const std::string& id : keys) {
        stopSound(id);
    }
}

bool SoundManager::stopAllGroupSounds(std::string_view groupId) {
    bool any = false;
    // Walks the registered groups, not the playing records, so the erasing in `stopAndDel` does
    // not touch the map being walked.
    for (const auto& [id, group] : soundGroups_) {
        if (group == groupId) {
            any = true;
            stopAndDel(id);
        }
    }
    return any;
}

// The reference stays valid until that record is erased, whatever happens to other keys.
SoundManager::Playing& SoundManager::playingOf(std::string_view id) {
    const auto found = playing_.find(id);
    if (found == playing_.end()) {
        throw notPlaying(id);
    }
    return found->second;
}

const SoundManager::Playing& SoundManager::playingOf(std::string_view id) const {
    const auto found = playing_.find(id);
    if (found == playing_.end()) {
        throw notPlaying(id);
    }
    return found->second;
}

void SoundManager::setChannelVolume(Playing& record, double volume) {
    // Recorded even without a channel, so that a sound still being fetched starts at this volume.
    // `volume` of the record is left to the callers.
    record.transform.volume = volume;
    if (record.channel) {
        if (Audio* audio = AssetServices::audio()) {
            audio->setVolume(*record.channel, volume, record.transform.pan);
        }
    }
}

void SoundManager::setVolume(std::string_view id, double volume) {
    Playing& record = playingOf(id);
    // Setting a volume this way also brings the sound back to the centre.
    record.transform.pan = 0;
    setChannelVolume(record, volume);
    record.volume = volume;
}

void SoundManager::tweenVolume(std::string_view id, double volume, double tweenDuration) {
    (void)playingOf(id);
    const std::weak_ptr<SoundManager> weak = weakSelfAs<SoundManager>();
    const std::string key(id);
    // Both functions look the key up at every step, because the record may end during the tween. A
    // missing one reads as 0 and ignores writes.
    Property property{[weak, key]() -> double {
                          const auto self = weak.lock();
                          if (!self) {
                              return 0.0;
                          }
                          const auto found = self->playing_.find(key);
                          return found != self->playing_.end() ? found->second.volume : 0.0;
                      },
                      [weak, key](double value) {
                          const auto self = weak.lock();
                          if (!self) {
                              return;
                          }
                          const auto found = self->playing_.find(key);
                          if (found != self->playing_.end()) {
                              // The record follows the tween even while the channel is silenced:
                              // at 0.5 under muted music, `volume` is 0.5 and the channel gets 0.
                              found->second.volume = value;
                              self->setChannelVolume(found->second, value * self->musicFactor(found->second.group));
                          }
                      }};
    AnimationClock::shared().tween(this, Duration::seconds(tweenDuration))->animate(std::move(property), volume);
}

// Overwrites the level of every record, and `playSound` uses it for new ones. A negative value
// would give later plays their own volume again.
void SoundManager::setGlobalVolume(double volume) {
    globalVolume_ = volume;
    for (auto& [id, record] : playing_) {
        setChannelVolume(record, volume * musicFactor(record.group));
        record.volume = volume;
    }
}

void SoundManager::muteAll(bool mute) {
    if (Audio* audio = AssetServices::audio()) {
        // Acts on the master volume, so the levels of the single channels are kept and return when
        // the sound is switched on.
        audio->setMasterVolume(mute ? 0 : 1);
    }
}

// The flag governs later plays through `musicFactor`; the track playing now is set here. Unmuting
// gives it volume 1, whatever level it had before.
void SoundManager::muteAllMusic(bool mute) {
    musicMuted_ = mute;
    if (const auto music = getCurrPlayingGroupSoundId(GROUP_TYPE_BACKGROUND_MUSIC)) {
        setVolume(*music, mute ? 0 : 1);
    }
}

void SoundManager::removeSound(std::string_view id) {
    const auto found = sounds_.find(id);
    if (found == sounds_.end()) {
        throw RuntimeError(RuntimeError::Kind::Error, 0,
                           "The sound you are trying to remove is not in the sound manager");
    }
    found->second->removeEventListenersOf(this);
    sounds_.erase(found);
    // `addSound` fills both maps, so a key found in `sounds_` has a group here; erasing an end
    // iterator would be undefined.
    soundGroups_.erase(soundGroups_.find(id));
    if (const auto record = playing_.find(id); record != playing_.end()) {
        playing_.erase(record);
    }
}

std::uint64_t SoundManager::getSoundChannel(std::string_view id) const {
    const auto found = playing_.find(id);
    // Throws also for a key that is waiting for its data: `soundIsPlaying` is true for it, but
    // there is no channel yet.
    if (found == playing_.end() || !found->second.channel) {
        throw RuntimeError(RuntimeError::Kind::Error, 0,
                           "You are trying to get a non-existent soundChannel. Play the sound first in order to "
                           "assign a channel.");
    }
    return *found->second.channel;
}

SoundManager::SoundTransform SoundManager::getSoundTransform(std::string_view id) const {
    const auto found = playing_.find(id);
    if (found == playing_.end()) {
        throw RuntimeError(RuntimeError::Kind::Error, 0,
                           "You are trying to get a non-existent soundTransform. Play the sound first in order to "
                           "assign a transform.");
    }
    return found->second.transform;
}

// The level asked for, not the one heard: for a track started at volume 1 while music is muted
// this gives 1, and `getSoundTransform` gives 0.
double SoundManager::getSoundVolume(std::string_view id) const {
    const auto found = playing_.find(id);
    if (found == playing_.end()) {
        throw RuntimeError(RuntimeError::Kind::Error, 0,
                           "You are trying to get a non-existent volume. Play the sound first in order to assign a "
                           "volume.");
    }
    return found->second.volume;
}

void SoundManager::dispose() {
    // The channels are stopped while the records still hold their ids. The listeners then go
    // before each sound is disposed of.
    for (auto& [id, record] : playing_) {
        stopChannel(record);
    }
    playing_.clear();
    for (auto& [id, sound] : sounds_) {
        sound->removeEventListenersOf(this);
        sound->dispose();
    }
    sounds_.clear();
    // Drops the volume tweens and delayed stops that were started with this object as their owner.
    AnimationClock::shared().cancelOwnedBy(this);
    Object::dispose();
}

void SoundManager::prepareEffects() {
    // Can be called again at little cost: a decoded effect is returned as it is, and a fetch under
    // way or done is not repeated.
    for (const auto& [id, sound] : sounds_) {
        // Each does nothing where it does not apply: `load` to an embedded sound, `sound` to a fetched one.
        sound->load();
        (void)sound->sound();
    }
}

} // namespace tovik
