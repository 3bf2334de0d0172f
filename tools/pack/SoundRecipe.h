#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovik::pack {

/// One effect of the sound tool: its name and its arguments.
using SoxEffect = std::vector<std::string>;

/// A synthesised sound: voices drawn from the tone and noise generators, each with its own effects and start,
/// mixed, then the mix's effects.
struct SoundRecipe {
    int rate = 44100;
    int channels = 1;
    struct Voice {
        /// Seconds from the start of the sound.
        double at = 0;
        /// The first is always the generator, "synth".
        std::vector<SoxEffect> effects;
    };
    std::vector<Voice> voices;
    std::vector<SoxEffect> mix;
};

/// Reads a recipe; throws `ContentError` naming `shown` and the line at fault.
[[nodiscard]] SoundRecipe parseRecipe(std::string_view text, const std::string& shown);

} // namespace tovik::pack
