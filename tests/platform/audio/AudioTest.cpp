/*
 * Plays short tones through the real Audio object and checks what a caller sees: loading, end
 * notices, channel limits, streams and the silent fallback. Notices are delivered from poll(), so
 * the tests that wait for one drive it through pollUntil and compare what the callbacks recorded.
 * Playing runs in real time, which is why waits are bounded by a deadline instead of a fixed
 * number of polls. Audio objects are locals, since a second one cannot be made while the first
 * lives.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/audio/Audio.h"
#include "platform/core/Errors.h"
#include "platform/core/Object.h"
#include "platform/io/Files.h"

namespace tovik {
namespace {

using namespace std::chrono_literals;

std::filesystem::path fixture(const char* name) {
    return std::filesystem::path(TOVIK_TEST_DATA) / "io" / name;
}

/// Polls as a main loop would until `done` holds or three seconds of real time have passed.
template <class Condition>
bool pollUntil(Audio& audio, Condition done) {
    // A steady clock keeps the limit right even if the system time is changed during the wait.
    const auto deadline = std::chrono::steady_clock::now() + 3s;
    // The condition is tested before the first poll, so one that already holds returns true
    // without polling at all.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(5ms);
        audio.poll();
    }
    return true;
}

// Adds nothing to Object; it exists so that a playing can be tied to something whose lifetime the
// test controls.
struct Owner : Object {};

TEST(Audio, LoadsWavOggAndMp3FromFilesAndBytesAndRefusesOtherData) {
    Audio audio;
    for (const char* name : {"tone.wav", "tone.ogg", "tone.mp3"}) {
        std::string error;
        auto sound = audio.loadFile(fixture(name), &error);
        ASSERT_TRUE(sound) << name << ": " << error;
        EXPECT_EQ(sound->kind(), Sound::Kind::Decoded);
        EXPECT_EQ(sound->name(), name);
        // The tones last 150 ms; an MP3 pads its frames.
        EXPECT_GT(sound->durationMs(), 140) << name;
        EXPECT_LT(sound->durationMs(), 260) << name;

        auto stream = audio.openStream(*files::readBytes(fixture(name)), name, &error);
        ASSERT_TRUE(stream) << name << ": " << error;
        EXPECT_EQ(stream->kind(), Sound::Kind::Streamed);
    }
    std::string error;
    // The data begins with a real WAV tag, so recognising the first bytes is not enough to be
    // accepted. The name passed in has to come back as the prefix of the error.
    EXPECT_FALSE(audio.load(viewOf("RIFF, but no sound at all"), "broken.wav", &error));
    EXPECT_TRUE(error.starts_with("broken.wav: ")) << error;
    EXPECT_FALSE(audio.openStream(bytesOf("not music"), "broken.mp3", &error));
    EXPECT_TRUE(error.starts_with("broken.mp3: ")) << error;
    EXPECT_FALSE(audio.loadFile(fixture("missing.mp3"), &error));
}

TEST(Audio, APlayingEndsWithANoticeOnALaterPollAndAStoppedOneWithout) {
    Audio audio;
    auto sound = audio.loadFile(fixture("tone.wav"));
    ASSERT_TRUE(sound);
    std::vector<std::string> heard;
    auto once = audio.play(sound, {}, [&heard] { heard.push_back("once"); });
    // Four repeats of a 150 ms tone outlast the single playing started just before, which is what
    // makes the order "once", "four" certain below.
    auto four = audio.play(sound, {.volume = 0.5, .pan = -1, .repeats = 4}, [&heard] { heard.push_back("four"); });
    auto stopped = audio.play(sound, {}, [&heard] { heard.push_back("stopped"); });
    auto forever = audio.play(sound, {.repeats = 0}, [&heard] { heard.push_back("forever"); });
    ASSERT_TRUE(once && four && stopped && forever);
    // Nothing has polled yet, so an entry here would mean that play() itself had called a notice.
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(audio.isPlaying(*once));
    audio.stop(*stopped);
    // Stopping the same playing twice must do no harm, as its id may outlive it.
    audio.stop(*stopped);
    EXPECT_FALSE(audio.isPlaying(*stopped));

    EXPECT_TRUE(pollUntil(audio, [&] { return heard.size() == 2; }));
    EXPECT_EQ(heard, (std::vector<std::string>{"once", "four"}));
    EXPECT_FALSE(audio.isPlaying(*once));
    EXPECT_FALSE(audio.setVolume(*once, 1));
    EXPECT_TRUE(audio.isPlaying(*forever)) << "six times its length later";
    EXPECT_TRUE(audio.setVolume(*forever, 0.2, 0.5));
    audio.stopAll();
    // Gives the endless playing a chance to report after stopAll(); the count staying at 2 shows
    // that being stopped is not an end worth a notice.
    audio.poll();
    EXPECT_EQ(heard.size(), 2u);
}

TEST(Audio, ANoticeEndsWithItsOwnerAndAFullMixerRefusesMore) {
    AudioSettings two;
    two.channels = 2;
    Audio audio(two);
    auto sound = audio.loadFile(fixture("tone.wav"));
    int heard = 0;
    auto owner = make<Owner>();
    // The two callbacks add 1 and 10, so the sum tells which of them ran: 10 means only the
    // unowned one, 1 or 11 would mean the owned one was called after its owner had gone.
    ASSERT_TRUE(audio.play(
        sound, {}, [&heard] { ++heard; }, owner.get()));
    ASSERT_TRUE(audio.play(sound, {}, [&heard] { heard += 10; }));
    EXPECT_FALSE(audio.play(sound)) << "both channels are busy";
    owner.reset();
    EXPECT_TRUE(pollUntil(audio, [&] { return heard != 0; }));
    EXPECT_EQ(heard, 10);
    // Channels come free again once their playings end; one that ended unnoticed is noticed then.
    auto again = audio.play(sound, {}, [&heard] { heard += 100; });
    ASSERT_TRUE(again);
    // The earlier 10 plus 100 from the new playing gives 110; a late call of the owned notice
    // would make it 111 and the wait would fail.
    EXPECT_TRUE(pollUntil(audio, [&] { return heard == 110; }));
}

TEST(Audio, OneStreamPlaysAtATime) {
    Audio audio;
    auto first = audio.openStream(*files::readBytes(fixture("tone.ogg")), "tone.ogg");
    auto second = audio.openStream(*files::readBytes(fixture("tone.mp3")), "tone.mp3");
    ASSERT_TRUE(first && second);
    std::vector<std::string> heard;
    auto music = audio.play(first, {.repeats = 0}, [&heard] { heard.push_back("first"); });
    ASSERT_TRUE(music);
    auto jingle = audio.play(second, {.repeats = 2}, [&heard] { heard.push_back("second"); });
    // Starting the second stream has already ended the endless first one, and as with stop() that
    // brings no "first" entry.
    ASSERT_TRUE(jingle);
    EXPECT_FALSE(audio.isPlaying(*music));
    EXPECT_TRUE(pollUntil(audio, [&] { return !heard.empty(); }));
    EXPECT_EQ(heard, std::vector<std::string>{"second"});
}

TEST(Audio, WithoutADeviceEverythingWorksSilently) {
    AudioSettings missing;
    // An unknown driver does not make construction fail: Audio falls back to "dummy", where
    // playings still run to their end and give their notices.
    missing.driver = "no-such-driver";
    Audio audio(missing);
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_EQ(audio.driverName(), "dummy");
    auto sound = audio.loadFile(fixture("tone.mp3"));
    ASSERT_TRUE(sound);
    audio.setMasterVolume(0);
    EXPECT_EQ(audio.masterVolume(), 0);
    // The master volume is held within 0 to 1, so 7 reads back as 1.
    audio.setMasterVolume(7);
    EXPECT_EQ(audio.masterVolume(), 1);
    bool ended = false;
    ASSERT_TRUE(audio.play(sound, {}, [&ended] { ended = true; }));
    EXPECT_TRUE(pollUntil(audio, [&] { return ended; }));

    EXPECT_THROW(Audio second, IllegalOperationError);
}

} // namespace
} // namespace tovik
