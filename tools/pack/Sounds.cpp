#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <regex>

#include "ContentError.h"
#include "Manifest.h"
#include "MidiLength.h"
#include "PackFiles.h"
#include "Pipelines.h"
#include "Process.h"
#include "SoundRecipe.h"

// sound/sounds.json lists the sound files and the sound table's keys:
//
//     {"files": {"Interface_click": {"recipe": "effects/click.sfx"},
//                "Level_loop_1": {"score": "music/level_loop_1.abc", "streamed": true, "loop": true}},
//      "keys": {"button_click": "Interface_click", "GameMusic_1": "Level_loop_1"}}
//
// A file is made from a synthesis recipe (.sfx, described with its reader) or from a score in ABC notation, whose
// first tune is played by the General MIDI sound font. It becomes embedded/sounds/NAME.mp3, or sounds/NAME.mp3 when
// "streamed". Its options:
//
//     "loop"       music that repeats without a gap: the notes still sounding after the last bar are laid over
//                  the first bars, and the file is exactly the whole bars long
//     "level"      the loudness sought, as the RMS level in dB below full scale (-18 for effects, -20 for music)
//     "peak"       the highest peak allowed in dB, which takes precedence over the level (-1)
//     "bitrate"    kbit/s of the MP3 (96 for effects, 160 for music)
//     "soundfont"  another sound font for a score
//
// Every key must name a listed file, and every file its source; the layouts may name only these keys.
namespace tovik::pack {
namespace {

constexpr std::string_view soundsVersion = "sounds 1";
constexpr std::string_view defaultSoundfont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

struct SoundOrder {
    std::string name;
    fs::path source;
    std::string shown;
    bool score = false;
    bool loop = false;
    double level = -18;
    double peak = -1;
    int bitrate = 96;
    std::string soundfont;
};

std::string path(const fs::path& p) {
    return p.string();
}

/// sox's global options for every call: repeatable dither and noise, and warnings, which tell of clipping.
std::vector<std::string> sox() {
    return {"sox", "-R", "-V2"};
}

/// Runs sox and refuses a result that clipped on the way.
void runSox(const std::vector<std::string>& args, const std::string& shown, const std::string& key) {
    std::string said;
    try {
        said = runChecked(args);
    } catch (const std::runtime_error& e) {
        throw ContentError(shown, key, e.what());
    }
    if (const auto at = said.find("clipped"); at != std::string::npos) {
        const auto start = said.rfind('\n', at);
        const auto end = said.find('\n', at);
        throw ContentError(shown, key,
                           "the sound clips; lower a gain: " +
                               said.substr(start == std::string::npos ? 0 : start + 1, end - start - 1));
    }
}

void append(std::vector<std::string>& to, const std::vector<std::string>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

void renderRecipe(const SoundOrder& order, const fs::path& scratch, const fs::path& out) {
    const SoundRecipe recipe = parseRecipe(files::readText(order.source, order.shown), order.shown);
    std::vector<std::string> voices;
    for (std::size_t i = 0; i < recipe.voices.size(); ++i) {
        const fs::path voice = scratch / fmt::format("voice{}.wav", i);
        std::vector<std::string> args = sox();
        append(args, {"-r", std::to_string(recipe.rate), "-c", std::to_string(recipe.channels), "-n", "-e",
                      "floating-point", "-b", "32", path(voice)});
        for (const SoxEffect& effect : recipe.voices[i].effects) {
            append(args, effect);
        }
        if (recipe.voices[i].at > 0) {
            append(args, {"pad", fmt::format("{}", recipe.voices[i].at)});
        }
        runSox(args, order.shown, fmt::format("voice {}", i + 1));
        voices.push_back(path(voice));
    }
    std::vector<std::string> args = sox();
    if (voices.size() > 1) {
        args.push_back("-m");
        for (const std::string& voice : voices) {
            append(args, {"-v", "1", voice});
        }
    } else {
        args.push_back(voices.front());
    }
    append(args, {"-e", "floating-point", "-b", "32", path(out)});
    for (const SoxEffect& effect : recipe.mix) {
        append(args, effect);
    }
    runSox(args, order.shown, "mix");
}

void renderScore(const SoundOrder& order, const fs::path& scratch, const fs::path& out) {
    const fs::path midi = scratch / "score.mid";
    const std::string said = runChecked({"abc2midi", path(order.source), "-o", path(midi)});
    // The score writer goes on after most faults and says so only in its output.
    static const std::regex fault("(^|\\n)(Error|error)[^\\n]*");
    if (std::smatch found; std::regex_search(said, found, fault) || !fs::exists(midi)) {
        throw ContentError(order.shown, "",
                           found.empty() ? "the score gave no MIDI file" : "the score has a fault: " + found.str());
    }
    const fs::path played = scratch / "played.wav";
    runChecked({"fluidsynth", "-n", "-i", "-q", "-r", "44100", "-g", "0.6", "-O", "float", "-T", "wav", "-F",
                path(played), order.soundfont, path(midi)});
    if (!order.loop) {
        // Keep the notes' tails, and nothing after them.
        std::vector<std::string> args = sox();
        append(args, {path(played), "-e", "floating-point", "-b", "32", path(out), "reverse", "silence", "1", "0.01",
                      "-80d", "reverse"});
        runSox(args, order.shown, "");
        return;
    }
    const MidiLength length = midiLength(files::readBytes(midi, order.shown), order.shown);
    const long samples = std::lround(length.loopSeconds * 44100);
    const fs::path head = scratch / "head.wav";
    const fs::path tail = scratch / "tail.wav";
    std::vector<std::string> cut = sox();
    append(cut, {path(played), path(head), "trim", "0", fmt::format("{}s", samples)});
    runChecked(cut);
    cut = sox();
    append(cut, {path(played), path(tail), "trim", fmt::format("{}s", samples)});
    runChecked(cut);
    // What rings on past the last bar sounds, in the game, over the first bars of the next time round.
    std::vector<std::string> args = sox();
    append(args, {"-m", "-v", "1", path(head), "-v", "1", path(tail), "-e", "floating-point", "-b", "32", path(out),
                  "trim", "0", fmt::format("{}s", samples)});
    runSox(args, order.shown, "");
}

/// The RMS level and the peak of a sound, in dB below full scale.
std::pair<double, double> measure(const fs::path& file) {
    std::vector<std::string> args = sox();
    append(args, {path(file), "-n", "stat"});
    const std::string said = runChecked(args);
    const auto value = [&](const char* label) {
        const std::regex line(std::string(label) + ":\\s*(-?[0-9.eE+-]+)");
        std::smatch found;
        if (!std::regex_search(said, found, line)) {
            throw std::runtime_error(fmt::format("the sound tool gave no {} for {}", label, file.string()));
        }
        return std::stod(found[1].str());
    };
    const double peak = std::max(std::abs(value("Maximum amplitude")), std::abs(value("Minimum amplitude")));
    const double rms = value("RMS     amplitude");
    const auto db = [](double amplitude) { return amplitude > 0 ? 20 * std::log10(amplitude) : -200.0; };
    return {db(rms), db(peak)};
}

void buildSound(const SoundOrder& order, const TaskContext& context, const std::string& output) {
    const fs::path raw = context.scratch / "raw.wav";
    if (order.score) {
        renderScore(order, context.scratch, raw);
    } else {
        renderRecipe(order, context.scratch, raw);
    }
    const auto [rms, peak] = measure(raw);
    if (peak < -100) {
        throw ContentError(order.shown, "", "the sound is silent");
    }
    const double gain = std::min(order.level - rms, order.peak - peak);
    const fs::path levelled = context.scratch / "levelled.wav";
    std::vector<std::string> args = sox();
    append(args, {path(raw), "-b", "16", path(levelled), "gain", fmt::format("{:.3f}", gain)});
    runSox(args, order.shown, "");
    const fs::path mp3 = context.scratch / "sound.mp3";
    runChecked({"lame", "--quiet", "--noreplaygain", "-q", "2", "-b", std::to_string(order.bitrate), path(levelled),
                path(mp3)});
    files::write(context.output / output, files::readBytes(mp3, order.shown));
}

} // namespace

void planSounds(const fs::path& source, Plan& plan) {
    const fs::path root = source / "sound";
    const fs::path manifest = root / "sounds.json";
    if (!fs::exists(manifest)) {
        return;
    }
    const std::string shown = shownName(source, manifest);
    const Json data = readJson(manifest, shown);
    const Fields top(data, shown, "");
    if (!top.raw("files").is_object() || !top.raw("keys").is_object()) {
        top.fail("\"files\" and \"keys\" must be objects");
    }
    for (const auto& [name, entry] : top.raw("files").items()) {
        try {
            const Fields f(entry, shown, name);
            if (name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
                f.fail("a sound file is named without folder or extension");
            }
            SoundOrder order;
            order.name = name;
            order.score = f.has("score");
            if (order.score == f.has("recipe")) {
                f.fail("a sound file has either a \"score\" or a \"recipe\"");
            }
            order.source = root / f.text(order.score ? "score" : "recipe");
            order.shown = shownName(source, order.source);
            if (!fs::is_regular_file(order.source)) {
                f.fail(fmt::format("missing sound source {}", order.shown));
            }
            order.loop = f.flag("loop", false);
            if (order.loop && !order.score) {
                f.fail("only a score loops");
            }
            order.level = f.number("level", order.score ? -20 : -18);
            order.peak = f.number("peak", -1);
            if (order.peak > 0 || order.level > order.peak) {
                f.fail("\"level\" and \"peak\" are dB below full scale, the level under the peak");
            }
            order.bitrate = f.integer("bitrate", order.score ? 160 : 96, 32, 320);
            order.soundfont = f.text("soundfont", std::string(defaultSoundfont));
            Task task;
            task.id = (f.flag("streamed", false) ? "sounds/" : "embedded/sounds/") + name + ".mp3";
            task.outputs = {task.id};
            task.inputs = {order.source};
            task.signature = fmt::format("{}\n{}", soundsVersion, entry.dump());
            task.weight = order.score ? 50 : 5;
            task.run = [order, id = task.id](const TaskContext& context) { buildSound(order, context, id); };
            plan.tasks.push_back(std::move(task));
        } catch (const ContentError& e) {
            plan.errors.emplace_back(e.what());
        }
    }
    for (const auto& [key, file] : top.raw("keys").items()) {
        if (!file.is_string() || !top.raw("files").contains(file.get<std::string>())) {
            plan.errors.push_back(ContentError(shown, key,
                                               fmt::format("missing sound file {}: no such entry under \"files\"",
                                                           file.is_string() ? file.get<std::string>() : file.dump()))
                                      .what());
            continue;
        }
        plan.catalogue.sounds.insert(key);
    }
}

} // namespace tovik::pack
