/*
 * Tests sound content at three stages: recipe text through parseRecipe, MIDI bytes through
 * midiLength, and whole builds that turn recipes and scores into MP3 files. The first two work on
 * data in memory. The build tests write sources with the fixture, call build(), then read either
 * the report's errors or the MP3 files, which decodeMp3 turns back into samples. Loudness, peak
 * and length are therefore measured on the encoded result and need tolerances.
 */
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

#include "ContentError.h"
#include "MidiLength.h"
#include "PackFixture.h"
#include "Process.h"
#include "SoundRecipe.h"

namespace tovik::pack::testing {
namespace {

/// The samples of a 16-bit WAV file, all channels interleaved, as the MP3 decoder writes them.
struct Wav {
    int channels = 0;
    std::vector<std::int16_t> samples;

    // A frame is one sample for each channel, so 176400 stereo frames are 352800 samples. A
    // default Wav has 0 channels, and the test for that avoids an integer division by zero.
    [[nodiscard]] std::size_t frames() const { return channels == 0 ? 0 : samples.size() / channels; }
    // Gives the largest magnitude as a share of full scale: 24576 reads 0.75. Widening to int
    // matters for -32768, whose positive counterpart does not fit 16 bits.
    [[nodiscard]] double peak() const {
        int most = 0;
        for (const std::int16_t s : samples) {
            most = std::max(most, std::abs(static_cast<int>(s)));
        }
        return most / 32768.0;
    }
    // Ten times the logarithm of the mean square equals twenty times that of its root, so no
    // square root is taken. Silence gives minus infinity, and no samples give NaN, which fails a
    // later EXPECT_NEAR.
    [[nodiscard]] double rmsDb() const {
        double sum = 0;
        for (const std::int16_t s : samples) {
            sum += (s / 32768.0) * (s / 32768.0);
        }
        return 10 * std::log10(sum / static_cast<double>(samples.size()));
    }
};

// Decodes into a WAV beside the MP3, then walks its chunks up to "data". Without such a chunk the
// samples stay empty.
Wav decodeMp3(const std::filesystem::path& mp3) {
    const auto wav = mp3.parent_path() / (mp3.stem().string() + ".decoded.wav");
    runChecked({"lame", "--quiet", "--decode", mp3.string(), wav.string()});
    std::ifstream in(wav, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Wav out;
    // The channel count is a 16-bit little-endian field at byte 22 when the format chunk comes
    // first. The int starts at 0, so filling its two low bytes on a little-endian host gives the
    // number.
    std::memcpy(&out.channels, bytes.data() + 22, 2);
    out.channels &= 0xFFFF;
    // The first chunk follows the 12 bytes of "RIFF", size and "WAVE". Each chunk has a 4-byte
    // name and a 4-byte size before its body, hence the 8 in the bound and in the step.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        std::uint32_t size = 0;
        std::memcpy(&size, bytes.data() + at + 4, 4);
        if (bytes.compare(at, 4, "data") == 0) {
            // The stated size may exceed what the file holds; clamping it keeps the copy inside
            // the bytes read.
            size = std::min<std::uint32_t>(size, static_cast<std::uint32_t>(bytes.size() - at - 8));
            out.samples.resize(size / 2);
            std::memcpy(out.samples.data(), bytes.data() + at + 8, out.samples.size() * 2);
            break;
        }
        at += 8 + size;
    }
    return out;
}

TEST(SoundRecipe, ReadsVoicesWithTheirStartsAndTheMix) {
    const SoundRecipe recipe = parseRecipe(R"(# a blip
rate 22050
channels 2
voice
  synth 0.1 sine 440:880   # rising
  fade q 0.01 0.1 0.05
voice at 0.25
  synth 0.2 pinknoise
mix
  reverb 20
)",
                                           "blip.sfx");
    EXPECT_EQ(recipe.rate, 22050);
    EXPECT_EQ(recipe.channels, 2);
    ASSERT_EQ(recipe.voices.size(), 2u);
    // Comparing the whole effect also shows that the trailing "# rising" is dropped and does not
    // become more words.
    EXPECT_EQ(recipe.voices[0].effects[0], (SoxEffect{"synth", "0.1", "sine", "440:880"}));
    EXPECT_EQ(recipe.voices[0].effects.size(), 2u);
    EXPECT_DOUBLE_EQ(recipe.voices[1].at, 0.25);
    EXPECT_EQ(recipe.mix, (std::vector<SoxEffect>{{"reverb", "20"}}));
}

TEST(SoundRecipe, RefusesWhatItCannotPlaySafelyNamingTheLine) {
    struct Case {
        const char* text;
        // Where the error points: a line counted from 1, "voice 1" for a voice left without
        // effects, or nothing when the recipe as a whole is at fault.
        const char* key;
        const char* problem;
    };
    const Case cases[] = {
        {"voice\nsynth 1 sine 440\nnoiseprof noise.prof\n", "line 3", "\"noiseprof\" is no effect"},
        {"voice\nsynth 1 sine 440\ngain /etc/passwd\n", "line 3", "may hold only letters"},
        {"voice\nsynth 1 sine 440\ngain `reboot`\n", "line 3", "may hold only letters"},
        {"lowpass 300\nvoice\nsynth 1 sine 440\n", "line 1", "must follow \"voice\" or \"mix\""},
        {"voice\nlowpass 300\n", "line 2", "a voice begins with \"synth\""},
        {"voice\nsynth 1 sine 440\nsynth 1 sine 220\n", "line 3", "a voice has one \"synth\""},
        {"rate 4\nvoice\nsynth 1 sine 440\n", "line 1", "must be a number from 8000 to 96000"},
        {"voice\nsynth 1 sine 440\nmix\nsynth 1 sine 20\n", "line 4", "the mix takes no \"synth\""},
        {"voice at soon\nsynth 1 sine 440\n", "line 1", "must be a number"},
        {"voice\n", "voice 1", "a voice begins with \"synth\""},
        {"# nothing\n", "", "the recipe has no voice"},
    };
    for (const Case& c : cases) {
        // A plain EXPECT_THROW would check the type alone; catching the error lets the file, key
        // and message be compared too.
        try {
            (void)parseRecipe(c.text, "s.sfx");
            // Reached when the parser accepts the text, which would otherwise pass unnoticed.
            ADD_FAILURE() << c.text;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), "s.sfx");
            EXPECT_EQ(e.key(), c.key) << c.text;
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
}

// Wraps raw track bodies in a format 1 MIDI file. The bodies bring their own delta times and end
// events, and the track count has to fit one byte.
std::vector<std::uint8_t> midiFile(const std::vector<std::vector<std::uint8_t>>& tracks) {
    // The last two header bytes, 0x01 and 0xE0, are 0x01E0 = 480 ticks a beat, on which the tick
    // sums of the tests rest.
    std::vector<std::uint8_t> out{'M',  'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, static_cast<std::uint8_t>(tracks.size()),
                                  0x01, 0xE0};
    for (const auto& t : tracks) {
        const auto n = static_cast<std::uint32_t>(t.size());
        // MIDI lengths are big-endian, so the highest byte goes first: a body of 20 bytes is
        // written 0, 0, 0, 20.
        out.insert(out.end(),
                   {'M', 'T', 'r', 'k', static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(n >> 16),
                    static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)});
        out.insert(out.end(), t.begin(), t.end());
    }
    return out;
}

TEST(MidiLength, TakesTheLongestTrackToTheNearestBarWithItsTempos) {
    // 480 ticks a beat, 3/4: a bar is 1440 ticks. The notes end at 4320, the tracks a few ticks later.
    const std::vector<std::uint8_t> conductor{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, // 120 a minute
                                              0x00, 0xFF, 0x58, 0x04, 0x03, 0x02, 0x18,
                                              0x08, 0xA1, 0x64, 0xFF, 0x2F, 0x00};        // end at 4324
    // Delta times carry 7 bits a byte: 0xA1, 0x60 is 0x21 * 128 + 0x60 = 4320. The next two bytes
    // reuse status 0x90, and velocity 0 ends the note.
    const std::vector<std::uint8_t> notes{0x00, 0x90, 0x3C, 0x64, 0xA1, 0x60, 0x3C, 0x00, // running status
                                          0x1E, 0xFF, 0x2F, 0x00};                        // end at 4350
    // The longer track ends at 4350, and 4350 / 1440 is about 3.02, so 3 bars. Nine beats of half
    // a second make 4.5 seconds.
    const MidiLength length = midiLength(midiFile({conductor, notes}), "a.mid");
    EXPECT_EQ(length.bars, 3);
    EXPECT_DOUBLE_EQ(length.loopSeconds, 4.5);

    // Twice as fast from the second bar on.
    const std::vector<std::uint8_t> faster{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xFF, 0x58, 0x04, 0x03,
                                           0x02, 0x18, 0x08, 0x8B, 0x20, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90, // at 1440
                                           0x96, 0x44, 0xFF, 0x2F, 0x00}; // end at 4324
    // The first bar has 3 beats of 0.5 s; the other two have 6 beats of 0.25 s, since 0x03D090 is
    // 250000 microseconds a beat.
    EXPECT_DOUBLE_EQ(midiLength(midiFile({faster, notes}), "a.mid").loopSeconds, 1.5 + 1.5);

    const auto cut = midiFile({conductor, notes});
    // Five bytes less cut into the last track, whose header still promises its full length.
    EXPECT_THROW((void)midiLength(std::span(cut).first(cut.size() - 5), "a.mid"), std::runtime_error);
    // A lone track that ends at tick 0 leaves no bar to measure.
    EXPECT_THROW((void)midiLength(midiFile({{0x00, 0xFF, 0x2F, 0x00}}), "a.mid"), std::runtime_error);
}

class SoundsTest : public PackFixture {};

TEST_F(SoundsTest, RecipesAndScoresBecomeLevelledMp3FilesThatNeverClip) {
    // "beep" names no level, so its expected -18 dB must come from the build; "loud" sets both
    // level and peak.
    write("sound/sounds.json", R"({
        "files": {"beep": {"recipe": "beep.sfx"},
                  "loud": {"recipe": "loud.sfx", "level": -6, "peak": -3},
                  "tune": {"score": "tune.abc", "streamed": true, "loop": true}},
        "keys": {"Beep": "beep", "Loud": "loud", "Music": "tune"}})");
    write("sound/beep.sfx", "voice\n  synth 0.3 sine 660\n  fade h 0.01 0.3 0.1\n");
    write("sound/loud.sfx", "voice\n  synth 0.3 square 220\n  gain -1\n");
    write("sound/tune.abc", "X:1\nT:t\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nCEGc|e2 c2|\n");
    const BuildReport report = build();
    // The streamed text is evaluated on failure alone, so front() is not called on an empty list.
    ASSERT_TRUE(report.errors.empty()) << report.errors.front();

    const Wav beep = decodeMp3(output() / "embedded/sounds/beep.mp3");
    EXPECT_NEAR(beep.rmsDb(), -18, 1.5);
    EXPECT_LT(beep.peak(), 0.95);
    const Wav loud = decodeMp3(output() / "embedded/sounds/loud.mp3");
    // -3 dB is 10^(-3/20), about 0.708. The bounds 0.75 and 0.6 leave room around it for the
    // change that MP3 coding makes.
    EXPECT_LT(loud.peak(), 0.75) << "the peak holds below -3 dB although the level asks for more";
    EXPECT_GT(loud.peak(), 0.6);

    // Two bars of 4/4 at 120 a minute: exactly four seconds, so that it repeats in time.
    const Wav tune = decodeMp3(output() / "sounds/tune.mp3");
    EXPECT_EQ(tune.channels, 2);
    // An MP3 frame holds 1152 samples, so a tolerance of 2 fails on any encoder padding left in
    // the loop.
    EXPECT_NEAR(static_cast<double>(tune.frames()), 4 * 44100.0, 2);
    EXPECT_LT(tune.peak(), 0.95);
}

TEST_F(SoundsTest, AMissingFileAClippingMixOrABrokenScoreFailsNamingWhere) {
    // Two different gaps: "gone" is listed but its recipe is not written, while "Nothing" points
    // to a file that is not listed.
    write("sound/sounds.json", R"({
        "files": {"hot": {"recipe": "hot.sfx"}, "bad": {"score": "bad.abc"}, "gone": {"recipe": "gone.sfx"}},
        "keys": {"Hot": "hot", "Bad": "bad", "Nothing": "silence"}})");
    // Neither voice has a start time, so two equal sines run in phase and add up to twice the
    // amplitude.
    write("sound/hot.sfx", "voice\n  synth 0.2 sine 440\nvoice\n  synth 0.2 sine 440\n");
    write("sound/bad.abc", "X:1\nT:t\nM:4/4\nK:C\nC D E F | G2 & | ]]] \n");
    const BuildReport report = build();
    std::string all;
    for (const std::string& e : report.errors) {
        all += e + "\n";
    }
    EXPECT_NE(all.find("content/sound/sounds.json: key \"gone\": missing sound source content/sound/gone.sfx"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("content/sound/sounds.json: key \"Nothing\": missing sound file silence"), std::string::npos)
        << all;
    EXPECT_NE(all.find("content/sound/hot.sfx: key \"mix\": the sound clips"), std::string::npos) << all;
    EXPECT_NE(all.find("content/sound/bad.abc"), std::string::npos) << all;
    // One build reports the four faults together, and the exact count shows that none brings a
    // follow-on error, such as for the key "Hot".
    EXPECT_EQ(report.errors.size(), 4u) << all;
    EXPECT_FALSE(built("embedded/sounds/hot.mp3"));
}

} // namespace
} // namespace tovik::pack::testing
