#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "assets/loading/Singleton.h"
#include "assets/sound/ISoundManager.h"
#include "platform/core/Object.h"

namespace tovik {

class Event;
class PlayableSound;
class Sound;

/// The one sound player of the game: every sound plays by key, each key belongs to a group. Effects play freely;
/// the music group and the level-end jingle group keep one sound at a time under the advanced play, and the music
/// group is silenced while music is muted. Above the per-key volumes sit the application-wide volume (0 in the
/// background, 1 in the foreground) and the player's sound switch, which mutes the whole output.
///
/// It registers the sound table when it is made, so it must first be asked for after the root file has been read:
/// the fetched keys' addresses take the remote asset folder and the sounds path of that moment.
class SoundManager final : public Object, public ISoundManager, public Singleton<SoundManager> {
public:
    static constexpr const char* GROUP_TYPE_DEFAULT = "defaultSounds";
    static constexpr const char* GROUP_TYPE_BACKGROUND_MUSIC = "bgMusicSounds";
    static constexpr const char* GROUP_TYPE_GAMEOVER_MUSIC = "gameoverMusic";
    /// Played by the dialogs; no file answers it.
    static constexpr const char* DISPLAY_DIALOG = "DisplayDialog";

    /// A playing channel's settings as last set.
    struct SoundTransform {
        double volume = 1;
        double pan = 0;
    };

    SoundManager();
    [[nodiscard]] static SoundManager& getInstance() { return instanceOf(); }

    void playByKey(std::string_view key, int repeat = 1) override;

    void addSound(const std::string& id, std::shared_ptr<PlayableSound> sound,
                  const std::string& group = GROUP_TYPE_DEFAULT);
    /// Registers a new sound object of an embedded effect, by its file's name (`Sounds`).
    void addSoundFromClass(const std::string& id, std::string_view soundFile,
                           const std::string& group = GROUP_TYPE_DEFAULT);
    [[nodiscard]] bool soundIsAdded(std::string_view id) const { return sounds_.contains(id); }
    /// Decodes every registered embedded effect now and starts fetching every fetched one (decoded as it comes),
    /// so that none costs a frame on its first play; for a moment when the player waits anyway, such as a level's
    /// set-up. The long embedded sounds (the level-end jingles) are left out: each is decoded when it plays, a moment
    /// when the level has ended, and let go when it has played.
    void prepareEffects();
    [[nodiscard]] bool soundIsPlaying(std::string_view id) const { return playing_.contains(id); }
    /// A key of the group that is playing (the first by name); always none for "defaultSounds".
    [[nodiscard]] std::optional<std::string> getCurrPlayingGroupSoundId(std::string_view groupId) const;

    /// Plays a registered key from its start, `repetitions` times; a key that is playing is left as it is unless
    /// `multiply`, which starts another, overlapping one (the older one then plays on untracked).
    void playSound(const std::string& id, double volume = 1, int repetitions = 1, double panning = 0,
                   bool multiply = false);
    /// Registers a fetched key on its first use, restarts an effect that is playing, replaces the group's playing
    /// jingle or track, and leaves the track that is playing already running.
    void playSoundAdv(const std::string& id, double volume = 1, int repetitions = 1, double panning = 0);

    void stopAndDel(std::string_view id);
    /// At once, or after fading out over `fadeTime` seconds (stopped 60 frames a second later).
    void stopSound(std::string_view id, double fadeTime = 0);
    void stopAllSounds();
    /// Stops every playing key registered in the group; true when any registered key belongs to it.
    bool stopAllGroupSounds(std::string_view groupId);

    /// A playing key's channel volume and record; throws "This sound (id = <id> ) is not currently playing".
    void setVolume(std::string_view id, double volume);
    void tweenVolume(std::string_view id, double volume = 0, double tweenDuration = 2);
    void setGlobalVolume(double volume);
    /// The whole output's volume, 0 or 1.
    void muteAll(bool mute = true);
    void muteAllMusic(bool mute = true);

    void removeSound(std::string_view id);
    /// The playing's id with the sound output; throws for a key that is not playing, as do the two below.
    [[nodiscard]] std::uint64_t getSoundChannel(std::string_view id) const;
    [[nodiscard]] SoundTransform getSoundTransform(std::string_view id) const;
    [[nodiscard]] double getSoundVolume(std::string_view id) const;

    /// -1 until the first `setGlobalVolume`.
    [[nodiscard]] double globalVolume() const { return globalVolume_; }
    [[nodiscard]] bool isMusicMuted() const { return musicMuted_; }

    void dispose() override;

protected:
    /// Registers the sound table.
    void created() override;

private:
    struct Playing {
        std::uint64_t serial = 0;
        /// None while a fetched sound is on its way.
        std::optional<std::uint64_t> channel;
        std::shared_ptr<PlayableSound> sound;
        double volume = 1;
        std::string group;
        SoundTransform transform;
        int repetitions = 1;
    };
    struct Fetched {
        std::string url;
        std::string group;
        bool decoded = false;
    };

    [[nodiscard]] double musicFactor(std::string_view group) const;
    [[nodiscard]] Playing& playingOf(std::string_view id);
    [[nodiscard]] const Playing& playingOf(std::string_view id) const;
    bool startChannel(const std::string& id, Playing& record);
    void setChannelVolume(Playing& record, double volume);
    void onEnded(std::uint64_t serial);
    void onSoundArrived(Event& event);
    void onSoundFailed(Event& event);
    void stopChannel(const Playing& record);

    std::map<std::string, std::shared_ptr<PlayableSound>, std::less<>> sounds_;
    std::map<std::string, std::string, std::less<>> soundGroups_;
    std::map<std::string, Playing, std::less<>> playing_;
    std::map<std::string, Fetched, std::less<>> streamedSoundsMap_;
    double globalVolume_ = -1;
    bool musicMuted_ = false;
    std::uint64_t serials_ = 0;
};

} // namespace tovik
