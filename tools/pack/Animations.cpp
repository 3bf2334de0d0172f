/*
 * Turns each animation source folder into one task of the build plan, and runs that task to make
 * the archive. Planning only looks at which files exist; parsing, checking and drawing happen
 * later, when the task calls buildArchive. There the description is parsed and checked against the
 * game's requirements before any picture is drawn, so a missing sequence fails early. Pictures are
 * then rendered at whole pixel sizes, the pivots are scaled by the same factors, and one atlas is
 * packed. The finished bytes are read back before they are written.
 */
#include <cmath>
#include <fmt/format.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "AtlasPacker.h"
#include "ContentError.h"
#include "Manifest.h"
#include "PackFiles.h"
#include "Pipelines.h"
#include "Svg.h"
#include "platform/animation/AnimationArchiveFormat.h"
#include "platform/animation/PngEncoder.h"

// An animation source is a folder under animations/ holding animation.json and the parts' pictures as SVG
// documents; it becomes the archive embedded/FOLDER.zip.
//
// animation.json is the archive's own description (parts with pivots, keyframes with easing, named sequences; one
// "animation" or a "bundle"), where a part's "texture" names an SVG document of the folder without ".svg". The
// description's "format" and "atlases" may be left out. Two members of the source's own may stand beside them:
//
//     "scale"       pixels per SVG unit for every picture (1)
//     "pictures"    {NAME: {"scale": S} or {"width": W, "height": H}} for single pictures
//
// A pivot is given in its picture's SVG units and scales with it. The pictures are packed into one atlas.
//
// animations/sequences.json says what the game asks of the archives, by folder name:
//
//     {"Rabbit": {"sequences": ["Idle_1", ...], "parts": ["38"]},
//      "Bubbles": {"bundle": {"Bubbles_Cloud": {"sequences": ["Sleep", ...]}, ...}},
//      "preloader_bubbles": {"parts": ["2"], "frames": 25}}
//
// An archive that lacks a listed animation, sequence or part, or has fewer frames, fails the build.
namespace tovik::pack {
namespace {

// Becomes the signature of every task planned below. It says nothing of the input files, which
// each task lists separately.
constexpr std::string_view animationsVersion = "animations 1";

// What one animation must offer. Empty lists and a frame count of 0 ask for nothing, so a default
// object passes every check.
struct Requirement {
    std::vector<std::string> sequences;
    std::vector<std::string> parts;
    int frames = 0;
};

// The bundle flag tells which member is filled: single when it is false, animations by id when it
// is true. The other one stays empty.
struct Requirements {
    bool bundle = false;
    Requirement single;
    std::map<std::string, Requirement> animations;
};

// Reads one animation's entry, whether it stands alone or inside a bundle. A list that is left out
// stays empty and so asks for nothing.
Requirement readRequirement(const Json& value, const std::string& shown, const std::string& key) {
    const Fields f(value, shown, key);
    Requirement r;
    // One loop reads both lists, and the name picks the vector that receives the items. A further
    // list name would need its own target there, since everything but "sequences" goes to parts.
    for (const char* name : {"sequences", "parts"}) {
        if (!f.has(name)) {
            continue;
        }
        if (!f.raw(name).is_array()) {
            f.fail(fmt::format("\"{}\" must be an array of names", name));
        }
        for (const Json& item : f.raw(name)) {
            if (!item.is_string()) {
                f.fail(fmt::format("\"{}\" must be an array of names", name));
            }
            (std::string_view(name) == "sequences" ? r.sequences : r.parts).push_back(item.get<std::string>());
        }
    }
    r.frames = f.integer("frames", 0, 0, 100000);
    return r;
}

std::map<std::string, Requirements> readRequirements(const fs::path& file, const std::string& shown) {
    std::map<std::string, Requirements> all;
    // Without the file the map is empty, so buildArchive finds no entry and checks nothing.
    if (!fs::exists(file)) {
        return all;
    }
    const Json data = readJson(file, shown);
    const Fields top(data, shown, "");
    for (const auto& [archive, entry] : data.items()) {
        const Fields f(entry, shown, archive);
        Requirements r;
        // The mere presence of "bundle" decides how the entry is read. Sequences, parts or frames
        // written beside it are then not looked at.
        r.bundle = f.has("bundle");
        if (!r.bundle) {
            r.single = readRequirement(entry, shown, archive);
        } else if (!f.raw("bundle").is_object()) {
            f.fail("\"bundle\" must be an object of animations by id");
        } else {
            for (const auto& [id, item] : f.raw("bundle").items()) {
                r.animations[id] = readRequirement(item, shown, id);
            }
        }
        all[archive] = std::move(r);
    }
    return all;
}

// Throws at the first thing that is missing, so one run reports one problem. The text in where
// goes in front of the message: empty for a single animation, or naming the animation of a bundle.
void check(const AnimationDescription& animation, const Requirement& required, const std::string& shown,
           const std::string& where) {
    for (const std::string& name : required.sequences) {
        if (animation.findSequence(name) == nullptr) {
            throw ContentError(shown, name, where + "missing animation sequence, which the game plays");
        }
    }
    for (const std::string& id : required.parts) {
        const bool found = std::any_of(animation.parts.begin(), animation.parts.end(),
                                       [&](const AnimationPart& p) { return p.id == id; });
        if (!found) {
            throw ContentError(shown, id, where + "missing part, which the game replaces or tints");
        }
    }
    // Having more frames than asked is fine: with 25 required, 25 passes and 24 fails.
    if (animation.frameCount < required.frames) {
        throw ContentError(
            shown, "frames",
            fmt::format("{}{} frames, and the game needs {} at least", where, animation.frameCount, required.frames));
    }
}

void checkRequirements(const animation_archive::Document& document, const Requirements& required,
                       const std::string& shown) {
    // The kind is compared first because the steps below depend on it: a single requirement looks
    // at the first animation only, a bundle searches by id.
    if (required.bundle != document.bundle) {
        throw ContentError(shown, required.bundle ? "bundle" : "animation",
                           required.bundle ? "the game reads this archive as a bundle of animations"
                                           : "the game reads this archive as one animation");
    }
    if (!required.bundle) {
        check(document.animations.front(), required.single, shown, "");
        return;
    }
    // Only the listed ids are looked up. Further animations in the archive are accepted without a
    // check.
    for (const auto& [id, requirement] : required.animations) {
        // The capture gives the structured binding a name of its own, as C++17 does not let a
        // lambda capture a binding directly.
        const auto found = std::find_if(document.animations.begin(), document.animations.end(),
                                        [&id = id](const AnimationDescription& a) { return a.id == id; });
        if (found == document.animations.end()) {
            throw ContentError(shown, id, "missing animation of the bundle, which the game looks up");
        }
        check(*found, requirement, shown, fmt::format("in \"{}\": ", id));
    }
}

// The paths of one archive's build, worked out while planning and copied into the task, so that
// the task does not depend on the planning loop's variables.
struct AnimationOrder {
    fs::path folder;
    std::string name;
    fs::path description;
    fs::path requirements;
};

// Makes one archive from start to end. Every failure leaves by an exception, and the output is
// written in the last step.
void buildArchive(const AnimationOrder& order, const fs::path& source, const TaskContext& context) {
    const std::string shown = shownName(source, order.description);
    Json data = readJson(order.description, shown);
    const Fields top(data, shown, "");
    const double scale = top.number("scale", 1);
    // Written as a negated comparison so that a value that is not a number would be refused along
    // with 0 and negative ones.
    if (!(scale > 0)) {
        top.fail("\"scale\" must be above 0");
    }
    // The size rules are copied out here because "pictures" is erased from the data further down.
    // They are looked up by texture name, so a rule for a picture that no part names has no
    // effect.
    std::map<std::string, Json> pictureRules;
    if (top.has("pictures")) {
        if (!top.raw("pictures").is_object()) {
            top.fail("\"pictures\" must be an object of sizes by picture name");
        }
        for (const auto& [name, rule] : top.raw("pictures").items()) {
            pictureRules[name] = rule;
        }
    }
    // The two members belong to the source alone and are taken out before the archive's parser
    // sees the data. Erasing a key that is absent does nothing.
    data.erase("scale");
    data.erase("pictures");
    if (!data.contains("format")) {
        data["format"] = 1;
    }
    // The real atlas is added after packing. Of the parsed document only the bundle flag and the
    // animations go into the archive, so atlases listed in the source are not carried over.
    if (!data.contains("atlases")) {
        data["atlases"] = Json::array();
    }
    std::string why;
    // The adjusted data is turned back into text so that it passes through the archive format's
    // own parser.
    auto document = animation_archive::readDocument(data.dump(), shown, &why);
    if (!document) {
        throw std::runtime_error(why);
    }
    const auto requirements = readRequirements(order.requirements, shownName(source, order.requirements));
    if (const auto found = requirements.find(order.name); found != requirements.end()) {
        checkRequirements(*document, found->second, shown);
    }

    // Every picture that a part names, drawn once, and the factor that takes its SVG units to pixels.
    std::map<std::string, std::pair<double, double>> factors;
    std::vector<AtlasPicture> pictures;
    for (const AnimationDescription& animation : document->animations) {
        for (const AnimationPart& part : animation.parts) {
            if (factors.contains(part.texture)) {
                continue;
            }
            const fs::path file = order.folder / (part.texture + ".svg");
            // A name with ".." could lead out of the folder, so it is refused just like a picture
            // that is not there.
            if (part.texture.find("..") != std::string::npos || !fs::is_regular_file(file)) {
                throw ContentError(
                    shown, part.texture,
                    fmt::format("part \"{}\" names a picture, and {} is missing", part.id, shownName(source, file)));
            }
            const std::string svgShown = shownName(source, file);
            const auto svg = files::readBytes(file, svgShown);
            const SvgSize size = svgSize(svg, svgShown);
            double w = size.width * scale;
            double h = size.height * scale;
            // A picture's own scale replaces the common one and is not multiplied with it. Width
            // and height are overridden separately: a 40 x 20 picture at scale 2 becomes 80 x 40,
            // and with only "width": 100 it becomes 100 x 40.
            if (const auto rule = pictureRules.find(part.texture); rule != pictureRules.end()) {
                const Fields r(rule->second, shown, part.texture);
                const double own = r.number("scale", scale);
                w = r.number("width", size.width * own);
                h = r.number("height", size.height * own);
            }
            // Whole pixels are needed for rendering, and the lower bound of 1 keeps a very small
            // picture, say 0.3 wide, from rounding to nothing.
            const int pw = std::max(1, static_cast<int>(std::lround(w)));
            const int ph = std::max(1, static_cast<int>(std::lround(h)));
            // The factor comes from the rounded size and not from the scale, so pivots match the
            // pixels really drawn. A width of 10.3 at scale 2 gives 21 pixels and a factor of
            // about 2.039, which takes a pivot at 10.3 to 21.
            factors[part.texture] = {pw / size.width, ph / size.height};
            pictures.push_back({part.texture, renderSvg(svg, svgShown, pw, ph), 0, 0, pw, ph, false});
        }
    }
    // A second pass over the parts, since parts that share a picture have pivots of their own. The
    // first pass has entered every texture, so the lookup here never adds one.
    for (AnimationDescription& animation : document->animations) {
        for (AnimationPart& part : animation.parts) {
            const auto [sx, sy] = factors[part.texture];
            part.pivot.x = static_cast<float>(part.pivot.x * sx);
            part.pivot.y = static_cast<float>(part.pivot.y * sy);
        }
    }
    const PackedAtlas atlas = packAtlas(pictures, AtlasSettings{}, "atlas.png", shown);

    AnimationArchive archive;
    archive.bundle = document->bundle;
    // The animations are moved out only now, after the pivots have been scaled; the document's
    // list must not be used afterwards.
    archive.animations = std::move(document->animations);
    archive.atlases.push_back({"atlas.xml", atlas.description, encodePng(atlas.page)});
    const auto bytes = animation_archive::write(archive);
    // The archive must read back as the game will read it.
    if (!animation_archive::read(bytes, order.name + ".zip", &why)) {
        throw std::runtime_error(fmt::format("{}: the archive made from it does not read back: {}", shown, why));
    }
    // This path must agree with the task id and output set in planAnimations.
    files::write(context.output / "embedded" / "anim" / (order.name + ".zip"), bytes);
}

} // namespace

// Adds one task for each folder that holds an animation.json; other folders are passed over. When
// the animations folder cannot be opened, the error code ends the loop at once and no task is
// added.
void planAnimations(const fs::path& source, Plan& plan) {
    const fs::path root = source / "animations";
    const fs::path requirements = root / "sequences.json";
    std::vector<fs::path> folders;
    std::error_code error;
    for (auto it = fs::directory_iterator(root, error); !error && it != fs::directory_iterator(); it.increment(error)) {
        if (it->is_directory() && fs::is_regular_file(it->path() / "animation.json")) {
            folders.push_back(it->path());
        }
    }
    // Directory iteration has no fixed order, so sorting keeps the plan the same from run to run.
    std::sort(folders.begin(), folders.end());
    for (const fs::path& folder : folders) {
        const AnimationOrder order{folder, folder.filename().string(), folder / "animation.json", requirements};
        const fs::path& description = order.description;
        Task task;
        task.id = "embedded/anim/" + order.name + ".zip";
        task.outputs = {task.id};
        task.inputs = {description};
        // Each archive's build reads this whole file, so it is an input of every task. It is
        // listed only when it exists, as readRequirements also accepts its absence.
        if (fs::exists(requirements)) {
            task.inputs.push_back(requirements);
        }
        // All SVG documents of the folder count as inputs, whether or not a part names them,
        // because the description is not parsed while planning.
        for (const std::string& picture : files::listFiles(order.folder, ".svg")) {
            task.inputs.push_back(order.folder / picture);
        }
        task.signature = std::string(animationsVersion);
        // Grows with the number of files: a description, sequences.json and three pictures are 5
        // inputs and give 7.
        task.weight = 2 + static_cast<int>(task.inputs.size());
        // Both captures are copies, so the task stays valid after this function has returned.
        task.run = [order, source](const TaskContext& context) { buildArchive(order, source, context); };
        plan.tasks.push_back(std::move(task));
    }
}

} // namespace tovik::pack
