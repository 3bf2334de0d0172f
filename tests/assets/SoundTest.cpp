/*
 * Exercises the sound manager on a real Audio object, with generated WAV files standing in for the
 * game's sounds. Keys of the embedded table can be played from the start, while streamed keys are
 * fetched by their first advanced play and become audible some frames later. The tests compare
 * what the manager reports with what the output does on a channel. Fetches and fades move on
 * through frames, but the natural end of a sound needs real time and a poll. The fixture connects
 * the Audio before the manager is used and resets the manager before disconnecting it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "AssetWorld.h"
#include "assets/sound/PlayableSound.h"
#include "assets/sound/SoundTable.h"
#include "assets/store/EmbeddedFiles.h"
#include "platform/audio/Audio.h"
#include "platform/io/LogCapture.h"

namespace tovik {
namespace {

using testing::AssetWorld;

/// A WAV file of silence: 16-bit mono at 22050 Hz.
Bytes silence(int milliseconds) {
    // For 40 ms this is 22050 * 40 / 1000 = 882 samples, or 1764 bytes of data. The product is 32
    // bits wide and would wrap above about 194 seconds.
    const std::uint32_t samples = 22050u * static_cast<std::uint32_t>(milliseconds) / 1000u;
    const std::uint32_t data = samples * 2;
    Bytes wav;
    const auto text = [&wav](std::string_view s) { wav.insert(wav.end(), s.begin(), s.end()); };
    // Writes the lowest byte first, as WAV wants it: 22050 is 0x5622 and goes out as 22 56 00 00.
    const auto number = [&wav](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            wav.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    };
    text("RIFF");
    // Counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk and 8 for the
    // data header make 36, plus the samples.
    number(36 + data, 4);
    text("WAVEfmt ");
    // Size of the format fields that follow: uncompressed PCM, one channel, the sample rate, 22050
    // * 2 = 44100 bytes per second, 2 bytes per sample frame and 16 bits per sample.
    number(16, 4);
    number(1, 2);
    number(1, 2);
    number(22050, 4);
    number(44100, 4);
    number(2, 2);
    number(16, 2);
    text("data");
    number(data, 4);
    // Zero is the resting level of signed 16-bit samples. The size must match the data length
    // written just before.
    wav.resize(wav.size() + data, 0);
    return wav;
}

class Sounds : public AssetWorld {
protected:
    Audio audio{AudioSettings{"dummy"}};

    Sounds() {
        // The services keep a pointer to the fixture's own member, which the destructor has to
        // take back.
        AssetServices::setAudio(&audio);
        LoaderManager::current().initialize("");
        // The click lasts 40 ms so that a test can wait for its end. The others last 3 seconds and
        // stay audible during the checks made on them.
        for (const SoundEntry& entry : SoundTable::EMBEDDED) {
            write(EmbeddedFiles::soundPath(entry.file), silence(entry.key == "button_click" ? 40 : 3000));
        }
        // WAV data under .mp3 names, so playing them relies on the content and not on the ending.
        // Level_loop_2.mp3 is not written, and the test for a missing file depends on that.
        write("sounds/Tovik_zabble_map.mp3", silence(3000));
        write("sounds/Level_loop_1.mp3", silence(3000));
        write("sounds/balls_out.mp3", silence(3000));
    }
    ~Sounds() override {
        // Goes first, while the Audio is still connected; the member itself is destroyed after
        // this body.
        SoundManager::resetInstance();
        AssetServices::setAudio(nullptr);
    }
    SoundManager& sounds() { return SoundManager::getInstance(); }
    [[nodiscard]] double volumeOf(const std::string& key) { return sounds().getSoundTransform(key).volume; }
    /// Whether the key plays on the output now, its file in.
    [[nodiscard]] bool heard(const std::string& key) {
        // The manager already counts a sound as playing while its file is being fetched, and then
        // getSoundChannel throws. That state is reported as not heard.
        if (!sounds().soundIsPlaying(key)) {
            return false;
        }
        try {
            return audio.isPlaying(sounds().getSoundChannel(key));
        } catch (const RuntimeError&) {
            return false;
        }
    }
};

/// Every key that the game plays and that has a file, ranges written out.
std::set<std::string> playedKeys() {
    // Written out apart from the table so that the two can be compared. These 26 keys and the 43
    // from the ranges below make 69.
    std::set<std::string> keys{
        "ChangeBall",    "CeilingBall",     "BombSound",        "BonusSound",   "Morph",          "FreezeBall",
        "IceBreak",      "BlackHolSound_3", "BeeSound_0",       "BeeSound_2",   "OctopusSound_0", "OctopusSound_2",
        "Toad_0",        "Toad_1",          "ChameleonSound_0", "FlyAway",      "SuperGameBegin", "SuperGameEnd",
        "StarObtain_1",  "StarObtain_2",    "StarObtain_3",     "button_click", "TabClick",       "WinSound",
        "GameOverSound", "DramaticGameOver"};
    // Both ends are included: from 0 to 4 adds five keys.
    const auto range = [&keys](const std::string& stem, int from, int to) {
        for (int i = from; i <= to; ++i) {
            keys.insert(stem + std::to_string(i));
        }
    };
    range("RandomFire_", 0, 4);
    range("Ball_cool_", 0, 4);
    range("RandomPing_", 0, 4);
    range("plock_", 0, 4);
    range("BasketScore_", 0, 2);
    // Adds 0 to 2; number 3 of this family is in the list above.
    range("BlackHolSound_", 0, 2);
    range("GameOverBubble_", 0, 4);
    range("FlyAppear_", 1, 4);
    range("FlyCollision_", 1, 8);
    return keys;
}

TEST_F(Sounds, TheTableHoldsEveryKeyThatTheGamePlaysAndNoOther) {
    std::set<std::string> keys;
    std::set<std::string> files;
    for (const SoundEntry& entry : SoundTable::EMBEDDED) {
        keys.emplace(entry.key);
        files.emplace(entry.file);
        EXPECT_TRUE(sounds().soundIsAdded(std::string(entry.key)));
    }
    // Comparing whole sets finds a key missing from the table as well as one too many.
    EXPECT_EQ(keys, playedKeys());
    // Fewer files than the 69 keys, so some keys share a file.
    EXPECT_EQ(files.size(), 61u);
    std::set<std::string> streamed;
    for (const StreamedSoundEntry& entry : SoundTable::STREAMED) {
        streamed.emplace(entry.key);
    }
    EXPECT_EQ(streamed, (std::set<std::string>{"MainSound", "GameMusic_1", "GameMusic_2", "CatSound_0"}));
    // Keys without a sound, among them numbers that fall outside or between those of a family.
    for (const char* silent : {"Cash", "MouseBonusSound", "DisplayDialog", "BlackHolSound_-1", "OctopusSound_1"}) {
        EXPECT_FALSE(sounds().soundIsAdded(silent)) << silent;
    }
}

TEST_F(Sounds, PlainAndAdvancedPlays) {
    sounds().playSound("RandomPing_2");
    sounds().playSound("Ball_cool_2");
    EXPECT_TRUE(sounds().soundIsPlaying("RandomPing_2"));
    EXPECT_TRUE(sounds().soundIsPlaying("Ball_cool_2"));

    const auto first = sounds().getSoundChannel("RandomPing_2");
    // A plain play of a key that is already playing changes nothing: the channel stays and the
    // volume of 0.3 is not taken.
    sounds().playSound("RandomPing_2", 0.3);
    EXPECT_EQ(sounds().getSoundChannel("RandomPing_2"), first);
    EXPECT_DOUBLE_EQ(volumeOf("RandomPing_2"), 1);
    // The last argument allows an overlap. The key now answers with the new channel, while the
    // first one plays on untracked by it.
    sounds().playSound("RandomPing_2", 1, 1, 0, true);
    EXPECT_NE(sounds().getSoundChannel("RandomPing_2"), first);
    EXPECT_TRUE(audio.isPlaying(first));

    // An effect restarts, a jingle replaces the other of its group.
    const auto bomb = (sounds().playSoundAdv("BombSound"), sounds().getSoundChannel("BombSound"));
    sounds().playSoundAdv("BombSound");
    // The advanced play started a new channel and ended the old one, where a plain play would have
    // left it alone.
    EXPECT_NE(sounds().getSoundChannel("BombSound"), bomb);
    EXPECT_FALSE(audio.isPlaying(bomb));
    sounds().playSoundAdv("GameOverSound");
    sounds().playSoundAdv("DramaticGameOver");
    EXPECT_FALSE(sounds().soundIsPlaying("GameOverSound"));
    EXPECT_EQ(sounds().getCurrPlayingGroupSoundId(SoundManager::GROUP_TYPE_GAMEOVER_MUSIC), "DramaticGameOver");
    // The default group names no current sound, although effects are still playing.
    EXPECT_FALSE(sounds().getCurrPlayingGroupSoundId(SoundManager::GROUP_TYPE_DEFAULT));
}

TEST_F(Sounds, MusicIsFetchedOnceAndTheTrackThatPlaysGoesOn) {
    EXPECT_FALSE(sounds().soundIsAdded("MainSound"));
    // A plain play does not fetch a streamed key, so nothing is added or started.
    sounds().playSound("MainSound");
    EXPECT_FALSE(sounds().soundIsPlaying("MainSound"));

    // Counts as added and playing from this call on, before the file is in; until then asking for
    // the channel throws.
    sounds().playSoundAdv("MainSound", 1, 999);
    EXPECT_TRUE(sounds().soundIsAdded("MainSound"));
    EXPECT_TRUE(sounds().soundIsPlaying("MainSound"));
    EXPECT_THROW((void)sounds().getSoundChannel("MainSound"), RuntimeError) << "its file is still on its way";
    ASSERT_TRUE(frameUntil([&] { return heard("MainSound"); }));
    const auto track = sounds().getSoundChannel("MainSound");
    // Music that is already playing keeps its channel, so asking for it again does not start it
    // over. An effect such as BombSound would restart.
    sounds().playSoundAdv("MainSound", 1, 999);
    EXPECT_EQ(sounds().getSoundChannel("MainSound"), track);

    // A plain play of CatSound_0 is silent and fetches nothing; its first advanced play fetches it, and it is
    // heard as an effect that leaves the music playing.
    sounds().playSound("CatSound_0");
    EXPECT_FALSE(sounds().soundIsAdded("CatSound_0"));
    EXPECT_FALSE(sounds().soundIsPlaying("CatSound_0"));
    EXPECT_FALSE(frameUntil([&] { return heard("CatSound_0"); }, 10));
    sounds().playSoundAdv("CatSound_0");
    EXPECT_TRUE(sounds().soundIsAdded("CatSound_0"));
    ASSERT_TRUE(frameUntil([&] { return heard("CatSound_0"); }));
    EXPECT_TRUE(audio.isPlaying(track));

    // Replaces the other track of the group at once: no frame runs before the checks, so the old
    // music does not wait for the new file.
    sounds().playSoundAdv("GameMusic_1", 1, 999);
    EXPECT_FALSE(sounds().soundIsPlaying("MainSound"));
    EXPECT_FALSE(audio.isPlaying(track));

    // Stops the music even though no frame has run since it was requested. CatSound_0 does not
    // belong to this group and goes on.
    sounds().stopAllGroupSounds(SoundManager::GROUP_TYPE_BACKGROUND_MUSIC);
    EXPECT_FALSE(sounds().soundIsPlaying("GameMusic_1"));
    EXPECT_TRUE(sounds().soundIsPlaying("CatSound_0"));
}

TEST_F(Sounds, AMissingMusicFileIsLoggedAndStaysSilent) {
    testing::LogCapture log;
    sounds().playSoundAdv("GameMusic_2", 1, 999);
    // The key counts as playing until the fetch has failed, and then the flag is cleared.
    ASSERT_TRUE(frameUntil([&] { return !sounds().soundIsPlaying("GameMusic_2"); }));
    EXPECT_TRUE(log.contains("sounds/Level_loop_2.mp3"));
    // Remains added after the failure, and a further advanced play does not set it playing again.
    EXPECT_TRUE(sounds().soundIsAdded("GameMusic_2"));
    sounds().playSoundAdv("GameMusic_2");
    EXPECT_FALSE(sounds().soundIsPlaying("GameMusic_2"));
}

TEST_F(Sounds, TheGlobalVolumeAndTheMusicSwitch) {
    sounds().playSound("Morph", 0.5);
    EXPECT_DOUBLE_EQ(volumeOf("Morph"), 0.5);
    // Sets sounds to this value instead of scaling them: Morph goes from 0.5 to 1, and IceBreak,
    // asked for at 0.5, starts at 1.
    sounds().setGlobalVolume(1);
    sounds().playSound("IceBreak", 0.5);
    EXPECT_DOUBLE_EQ(volumeOf("IceBreak"), 1);
    EXPECT_DOUBLE_EQ(volumeOf("Morph"), 1);

    // Switched off before the music is requested, so the switch must also hold for a track that
    // starts later.
    sounds().muteAllMusic(true);
    sounds().playSoundAdv("MainSound", 1, 999);
    ASSERT_TRUE(frameUntil([&] { return heard("MainSound"); }));
    EXPECT_DOUBLE_EQ(volumeOf("MainSound"), 0);
    // Taking the global volume down and up again brings effects back to 1 but must not undo the
    // music switch.
    sounds().setGlobalVolume(0);
    sounds().setGlobalVolume(1);
    EXPECT_DOUBLE_EQ(volumeOf("MainSound"), 0);
    EXPECT_DOUBLE_EQ(volumeOf("IceBreak"), 1);
    sounds().muteAllMusic(false);
    EXPECT_DOUBLE_EQ(volumeOf("MainSound"), 1);

    sounds().muteAll();
    // Works on the master volume of the output, unlike the music switch, which is seen in the
    // volume of the key.
    EXPECT_EQ(audio.masterVolume(), 0);
    sounds().muteAll(false);
    EXPECT_EQ(audio.masterVolume(), 1);
}

TEST_F(Sounds, AFadedStopTakesSixtyFrames) {
    sounds().playSound("FlyAway");
    // Fades over sixty frames, during which the sound still counts as playing. After 30 frames
    // half the volume is left, with a tolerance of 0.05 or three frames.
    sounds().stopSound("FlyAway", 1);
    for (int i = 0; i < 30; ++i) {
        frame();
    }
    EXPECT_NEAR(sounds().getSoundVolume("FlyAway"), 0.5, 0.05);
    EXPECT_NEAR(volumeOf("FlyAway"), 0.5, 0.05);
    // Brings the count to 59, the last frame on which it still plays; the single frame after it
    // ends the sound.
    for (int i = 0; i < 29; ++i) {
        frame();
    }
    EXPECT_TRUE(sounds().soundIsPlaying("FlyAway"));
    frame();
    EXPECT_FALSE(sounds().soundIsPlaying("FlyAway"));

    sounds().playSound("FlyAway");
    sounds().playSound("Toad_0");
    // Without a fade, both sounds are gone as soon as the call returns.
    sounds().stopAllSounds();
    EXPECT_FALSE(sounds().soundIsPlaying("FlyAway"));
    EXPECT_FALSE(sounds().soundIsPlaying("Toad_0"));
}

TEST_F(Sounds, AnEndedSoundCanPlayAgain) {
    sounds().playSound("button_click");
    ASSERT_TRUE(sounds().soundIsPlaying("button_click"));
    // Bounds the wait in real time, so a sound that does not end fails the check below instead of
    // hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (sounds().soundIsPlaying("button_click") && std::chrono::steady_clock::now() < deadline) {
        // Real time has to pass for the 40 ms of sound to play out. The test clock is moved by the
        // same 5 ms, and poll lets the Audio take note of the end.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        clock().advance(5);
        audio.poll();
    }
    EXPECT_FALSE(sounds().soundIsPlaying("button_click"));
    sounds().playByKey("button_click");
    EXPECT_TRUE(sounds().soundIsPlaying("button_click"));
}

TEST_F(Sounds, MisuseIsRefusedWithTheGamesMessages) {
    // Runs the call and turns its RuntimeError into text, so messages can be compared directly. An
    // exception of another type passes through and fails the test.
    const auto message = [](const std::function<void()>& misuse) {
        try {
            misuse();
        } catch (const RuntimeError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    // The message is matched to the letter, including the space before the closing bracket.
    EXPECT_EQ(message([&] { sounds().setVolume("Morph", 1); }), "This sound (id = Morph ) is not currently playing");
    EXPECT_EQ(message([&] { sounds().tweenVolume("Morph"); }), "This sound (id = Morph ) is not currently playing");
    EXPECT_EQ(message([&] { sounds().removeSound("Nothing"); }),
              "The sound you are trying to remove is not in the sound manager");
    // Just the beginning is compared, so the rest of this message may vary.
    EXPECT_TRUE(message([&] {
                    (void)sounds().getSoundVolume("Morph");
                }).starts_with("You are trying to get a non-existent volume."));
    sounds().playSound("Morph");
    // Removing a sound that is playing also stops it, so the caller need not stop it first.
    sounds().removeSound("Morph");
    EXPECT_FALSE(sounds().soundIsAdded("Morph"));
    EXPECT_FALSE(sounds().soundIsPlaying("Morph"));
}

} // namespace
} // namespace tovik
