#include "SoundRecipe.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <sstream>

#include "ContentError.h"

// A sound recipe (.sfx) is plain text, a statement a line; "#" starts a comment.
//
//     # A click: a falling blip over a short thump.
//     rate 44100                  samples a second (44100); "channels 1" or 2 (1)
//     voice                       a new voice, starting at once...
//       synth 0.05 sine 2200:900  ...drawn by the generator: length, then waves and frequencies
//       fade q 0.002 0.05 0.04
//     voice at 0.004              ...or this many seconds in
//       synth 0.09 pinknoise
//       lowpass 900
//       gain -8
//     mix                         the effects on all voices together
//       reverb 20
//
// Every other line is an effect of the sound tool with its arguments, applied in order to the voice or the mix above
// it. Each voice begins with "synth". Only the effects in the list below are taken, and an argument may hold only
// letters, digits and ". : + - % =", so that a recipe can name no file and reach nothing but the sound.
namespace tovik::pack {
namespace {

constexpr std::array knownEffects = {
    "allpass", "band", "bandpass",  "bandreject", "bass",   "chorus",  "compand", "contrast", "dcshift",
    "delay",   "echo", "echos",     "equalizer",  "fade",   "flanger", "gain",    "highpass", "loudness",
    "lowpass", "norm", "overdrive", "pad",        "phaser", "pitch",   "repeat",  "reverb",   "reverse",
    "silence", "sinc", "speed",     "synth",      "tempo",  "treble",  "tremolo", "trim",     "vol"};

bool safeArgument(std::string_view token) {
    return !token.empty() && std::all_of(token.begin(), token.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               std::string_view(".:+-%=").find(c) != std::string_view::npos;
    });
}

std::vector<std::string> words(std::string_view line) {
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    for (std::string word; in >> word;) {
        out.push_back(word);
    }
    return out;
}

double number(const std::string& word, double low, double high, const std::string& shown, int line) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !(value >= low && value <= high)) {
        throw ContentError(shown, fmt::format("line {}", line),
                           fmt::format("\"{}\" must be a number from {} to {}", word, low, high));
    }
    return value;
}

} // namespace

SoundRecipe parseRecipe(std::string_view text, const std::string& shown) {
    SoundRecipe recipe;
    enum class Section { None, Voice, Mix } section = Section::None;
    std::istringstream in{std::string(text)};
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        if (const auto hash = line.find('#'); hash != std::string::npos) {
            line.erase(hash);
        }
        const std::vector<std::string> w = words(line);
        if (w.empty()) {
            continue;
        }
        const std::string key = fmt::format("line {}", lineNumber);
        const auto fail = [&](const std::string& problem) { throw ContentError(shown, key, problem); };
        if (w[0] == "rate" || w[0] == "channels") {
            if (w.size() != 2 || section != Section::None) {
                fail(fmt::format("\"{}\" takes one number and comes before the voices", w[0]));
            }
            if (w[0] == "rate") {
                recipe.rate = static_cast<int>(number(w[1], 8000, 96000, shown, lineNumber));
            } else {
                recipe.channels = static_cast<int>(number(w[1], 1, 2, shown, lineNumber));
            }
        } else if (w[0] == "voice") {
            SoundRecipe::Voice voice;
            if (w.size() == 3 && w[1] == "at") {
                voice.at = number(w[2], 0, 600, shown, lineNumber);
            } else if (w.size() != 1) {
                fail("a voice is \"voice\" or \"voice at SECONDS\"");
            }
            recipe.voices.push_back(std::move(voice));
            section = Section::Voice;
        } else if (w[0] == "mix") {
            if (w.size() != 1 || section == Section::Mix) {
                fail("\"mix\" stands alone on its line, once");
            }
            section = Section::Mix;
        } else {
            if (std::find(knownEffects.begin(), knownEffects.end(), w[0]) == knownEffects.end()) {
                fail(fmt::format("\"{}\" is no effect that a recipe may use", w[0]));
            }
            for (const std::string& argument : w) {
                if (!safeArgument(argument)) {
                    fail(fmt::format("\"{}\" may hold only letters, digits and . : + - % =", argument));
                }
            }
            if (section == Section::None) {
                fail("an effect must follow \"voice\" or \"mix\"");
            }
            if (section == Section::Voice) {
                auto& effects = recipe.voices.back().effects;
                if (effects.empty() != (w[0] == "synth")) {
                    fail(effects.empty() ? "a voice begins with \"synth\"" : "a voice has one \"synth\", its first");
                }
                effects.push_back(w);
            } else {
                if (w[0] == "synth") {
                    fail("the mix takes no \"synth\"");
                }
                recipe.mix.push_back(w);
            }
        }
    }
    if (recipe.voices.empty()) {
        throw ContentError(shown, "", "the recipe has no voice");
    }
    for (std::size_t i = 0; i < recipe.voices.size(); ++i) {
        if (recipe.voices[i].effects.empty()) {
            throw ContentError(shown, fmt::format("voice {}", i + 1), "a voice begins with \"synth\"");
        }
    }
    return recipe;
}

} // namespace tovik::pack
