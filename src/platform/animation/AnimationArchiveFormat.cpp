/*
 * Converts animation archives between zip bytes and description structs, in both directions.
 * Reading goes from `read` through `readDocument` and `readAnimation` to `readKeyframe`; a `Fault`
 * thrown on the way is turned into a message by `reporting`. Writing goes from `write` through
 * `writeDocument` and `animationValue` to `keyframeValue`. Keyframes are stored as differences, so
 * both directions carry the part's previous keyframe along and must begin from the same starting
 * keyframe, or left-out fields would read back with other values.
 */
#include "platform/animation/AnimationArchiveFormat.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fmt/format.h>
#include <initializer_list>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

#include "platform/animation/JsonFields.h"
#include "platform/animation/ZipWriter.h"
#include "platform/core/Json.h"
#include "platform/io/ZipArchive.h"

namespace tovik::animation_archive {
namespace {

// `readDocument` accepts this number alone and `writeDocument` writes it, so raising it also makes
// the reader refuse documents that carry the former number.
constexpr int formatVersion = 1;
/// The "ease" of a keyframe whose pose holds until the next one.
constexpr std::string_view holdName = "step";
// Far more than any animation has; keeps a damaged number from asking for a huge timeline.
constexpr int maxFrame = 100000;

using json_fields::Fault;
using json_fields::Fields;

// Builds the path of a message from the outside in, such as `bundle animation 2: part 1`. An empty
// outer place adds no separator.
std::string within(const std::string& where, const std::string& what) {
    return where.empty() ? what : where + ": " + what;
}

// A missing field gives `fallback`, which for a keyframe is the previous colour. A field that is
// present must match in full: "#FF8000" gives 0xFF8000, while "#F80" fails.
std::uint32_t colorOf(const Fields& fields, std::string_view key, std::uint32_t fallback) {
    const Value& v = fields.raw(key);
    if (v.isUndefined()) {
        return fallback;
    }
    const std::string text = v.textOr(std::string_view{});
    // The length is tested first, as `begin() + 1` would step past the end of an empty text.
    // Exactly six digits also mean that `stoul` below has no more than 0xFFFFFF to read.
    const bool hex = text.size() == 7 && text[0] == '#' &&
                     std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(c) != 0; });
    if (!hex) {
        fields.fail(key, "must be a colour \"#RRGGBB\"");
    }
    return static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16));
}

// Starts from a copy of `previous` and replaces what the object names. After a keyframe with x 10
// and alpha 0.5, `{"frame": 5, "x": 20}` gives x 20 and still alpha 0.5. That the frames rise is
// checked by `readAnimation`, not here.
Keyframe readKeyframe(const Value& value, const std::string& where, const Keyframe& previous) {
    const Fields f(value, where,
                   {"frame", "x", "y", "scaleX", "scaleY", "rotation", "skewX", "skewY", "alpha", "visible", "depth",
                    "color", "ease", "filter"});
    // The one field that is not inherited: a copied frame number would put two keyframes on the
    // same frame. The fallback of 1 passed below therefore never comes into play.
    if (!f.has("frame")) {
        f.fail("\"frame\" is missing");
    }
    Keyframe key = previous;
    key.frame = f.integer("frame", 1, 1, maxFrame);
    const PartPose& was = previous.pose;
    PartPose& pose = key.pose;
    pose.x = f.number("x", was.x);
    pose.y = f.number("y", was.y);
    pose.scaleX = f.number("scaleX", was.scaleX);
    pose.scaleY = f.number("scaleY", was.scaleY);
    pose.rotation = f.number("rotation", was.rotation);
    pose.skewX = f.number("skewX", was.skewX);
    pose.skewY = f.number("skewY", was.skewY);
    pose.alpha = f.number("alpha", was.alpha);
    // Must hold for every stored keyframe, because `partStateAt` clamps alpha only while it blends
    // and hands out a keyframe's own pose as it stands.
    if (pose.alpha < 0 || pose.alpha > 1) {
        f.fail("alpha", "must be from 0 to 1");
    }
    pose.visible = f.flag("visible", was.visible);
    // Negative depths are allowed, so a part can be put beneath those that keep their index, from
    // 0 up, as depth.
    pose.depth = f.integer("depth", was.depth, -maxFrame, maxFrame);
    pose.color = colorOf(f, "color", was.color);
    // One field sets both `hold` and `easing`. When it is left out, both stay as they were in the
    // previous keyframe.
    if (f.has("ease")) {
        const Value& ease = f.raw("ease");
        const std::string name = ease.textOr(std::string_view{});
        const auto easing = easeNamed(name);
        if (!easing && name != holdName) {
            f.fail("ease", fmt::format("names no easing: {}", json::stringify(ease)));
        }
        // A held keyframe stores `Ease::Linear`, so two held ones in a row are equal in both
        // members and `keyframeValue` does not write "step" again.
        key.hold = !easing;
        key.easing = easing.value_or(Ease::Linear);
    }
    if (f.has("filter")) {
        const Value& filter = f.raw("filter");
        if (!filter.isNull() && !filter.isObject()) {
            f.fail("filter", "must be an object or null");
        }
        // An explicit null becomes an undefined value, which stands for no filter and which
        // `keyframeValue` turns back into null. Leaving the field out is different: it keeps the
        // previous filter.
        key.filter = filter.isNull() ? Value() : filter;
    }
    return key;
}

// The numbers are checked as doubles before the casts, since converting a double beyond float's
// range is undefined behaviour.
Point readPivot(const Fields& f) {
    if (!f.has("pivot")) {
        return {};
    }
    const Value::Array& items = f.array("pivot");
    if (items.size() != 2 || !items[0].isNumber() || !items[1].isNumber() ||
        !json_fields::fitsFloat(items[0].numberOr(0)) || !json_fields::fitsFloat(items[1].numberOr(0))) {
        f.fail("pivot", "must be [x, y]");
    }
    return {static_cast<float>(items[0].numberOr(0)), static_cast<float>(items[1].numberOr(0))};
}

// The order of the steps matters: the parts come first because the timeline looks them up by id,
// and the frame count comes last because its default and its lower limit are the highest frame met
// in the timeline and the sequences.
AnimationDescription readAnimation(const Value& value, const std::string& where) {
    const Fields f(value, where, {"id", "frameRate", "frames", "parts", "timeline", "sequences"});
    AnimationDescription animation;
    if (f.has("id")) {
        animation.id = f.text("id");
    }
    // A rate of 0 means that the field was left out, and `animationValue` then leaves it out too.
    // To keep that meaning clear, a 0 written in the text is refused.
    animation.frameRate = f.number("frameRate", 0);
    if (animation.frameRate < 0 || (f.has("frameRate") && animation.frameRate == 0)) {
        f.fail("frameRate", "must be above 0");
    }

    std::set<std::string, std::less<>> ids;
    for (const Value& item : f.array("parts")) {
        const Fields p(item, within(f.where(), fmt::format("part {}", animation.parts.size() + 1)),
                       {"id", "texture", "pivot"});
        AnimationPart part;
        part.id = p.text("id");
        // The timeline refers to parts by id and the search below stops at the first match, so a
        // second part with the same id could never get keyframes.
        if (!ids.insert(part.id).second) {
            p.fail(fmt::format("the id \"{}\" is used twice", part.id));
        }
        part.texture = p.text("texture");
        part.pivot = readPivot(p);
        animation.parts.push_back(std::move(part));
    }

    // With neither keyframes nor sequences this stays 1, so an animation has at least one frame.
    int lastFrame = 1;
    const Value& timeline = f.raw("timeline");
    if (!timeline.isUndefined() && !timeline.isObject()) {
        f.fail("timeline", "must be an object");
    }
    if (timeline.isObject()) {
        for (const auto& [id, keys] : timeline.members()) {
            const std::string here = within(f.where(), fmt::format("timeline \"{}\"", id));
            auto part = std::find_if(animation.parts.begin(), animation.parts.end(),
                                     [&id = id](const AnimationPart& p) { return p.id == id; });
            if (part == animation.parts.end()) {
                throw Fault{here + ": no part has this id"};
            }
            if (!keys.isArray()) {
                throw Fault{here + ": must be an array of keyframes"};
            }
            // The first keyframe inherits from this one. A part at index 2 whose keyframes never
            // name a depth gets depth 2. `animationValue` sets up the same start.
            Keyframe previous;
            previous.pose.depth = static_cast<int>(part - animation.parts.begin());
            for (const Value& item : keys.items()) {
                const std::string at = fmt::format("{}: keyframe {}", here, part->keyframes.size() + 1);
                Keyframe key = readKeyframe(item, at, previous);
                // `partStateAt` finds keyframes by binary search and needs strictly rising frames:
                // 1, 5, 5 fails at keyframe 3. The first keyframe is exempt, since `previous` is
                // then only the starting pose and no real keyframe.
                if (!part->keyframes.empty() && key.frame <= previous.frame) {
                    throw Fault{fmt::format("{}: frame {} does not follow frame {}", at, key.frame, previous.frame)};
                }
                lastFrame = std::max(lastFrame, key.frame);
                // Stored as a copy, because the next line moves `key` into `previous` for the
                // keyframe that follows.
                part->keyframes.push_back(key);
                previous = std::move(key);
            }
        }
    }

    std::set<std::string, std::less<>> names;
    if (f.has("sequences")) {
        for (const Value& item : f.array("sequences")) {
            const Fields s(item, within(f.where(), fmt::format("sequence {}", animation.sequences.size() + 1)),
                           {"name", "start", "end"});
            AnimationSequence sequence;
            sequence.name = s.text("name");
            if (!names.insert(sequence.name).second) {
                s.fail(fmt::format("the name \"{}\" is used twice", sequence.name));
            }
            // Both ends are required, so the fallbacks of 1 below are never used. Start and end
            // may be equal, which makes a sequence of one frame.
            if (!s.has("start") || !s.has("end")) {
                s.fail("needs \"start\" and \"end\"");
            }
            sequence.startFrame = s.integer("start", 1, 1, maxFrame);
            sequence.endFrame = s.integer("end", 1, 1, maxFrame);
            if (sequence.endFrame < sequence.startFrame) {
                s.fail(fmt::format("ends at frame {} before it starts at frame {}", sequence.endFrame,
                                   sequence.startFrame));
            }
            lastFrame = std::max(lastFrame, sequence.endFrame);
            animation.sequences.push_back(std::move(sequence));
        }
    }

    // With a last keyframe at 24 and a sequence that ends at 30, leaving "frames" out gives 30, 40
    // is accepted and 25 fails.
    animation.frameCount = f.integer("frames", lastFrame, 1, maxFrame);
    if (animation.frameCount < lastFrame) {
        f.fail("frames", fmt::format("is {}, but the timeline and the sequences reach frame {}", animation.frameCount,
                                     lastFrame));
    }
    return animation;
}

// For example, 0.1f widened straight to a double is about 0.1000000015, whereas the detour through
// the text "0.1" gives the double 0.1, which is written short.
Value tidy(float number) {
    // The shortest text that reads back as the same float, not the float's long double expansion.
    return Value(std::strtod(fmt::format("{}", number).c_str(), nullptr));
}

// The inverse of `readKeyframe`: writes the frame and just those fields that differ from
// `previous`. If x goes from 10 to 20 and nothing else changes, frame 5 becomes `{"frame": 5, "x":
// 20}`. A field added to one of the two functions needs its counterpart in the other.
Value keyframeValue(const Keyframe& key, const Keyframe& previous) {
    Value out = Value::object({{"frame", key.frame}});
    const PartPose& p = key.pose;
    const PartPose& was = previous.pose;
    // The comparison is exact on purpose of the format: a small change that was skipped here would
    // read back as the previous value.
    const auto put = [&](const char* name, float now, float then) {
        if (now != then) {
            out[name] = tidy(now);
        }
    };
    put("x", p.x, was.x);
    put("y", p.y, was.y);
    put("scaleX", p.scaleX, was.scaleX);
    put("scaleY", p.scaleY, was.scaleY);
    put("rotation", p.rotation, was.rotation);
    put("skewX", p.skewX, was.skewX);
    put("skewY", p.skewY, was.skewY);
    put("alpha", p.alpha, was.alpha);
    if (p.visible != was.visible) {
        out["visible"] = p.visible;
    }
    if (p.depth != was.depth) {
        out["depth"] = p.depth;
    }
    if (p.color != was.color) {
        // The mask and the zero padding give exactly the six digits that `colorOf` demands:
        // 0x00FF80 becomes "#00FF80".
        out["color"] = fmt::format("#{:06X}", p.color & 0xFFFFFF);
    }
    // Both members are compared because "ease" carries both: going from "linear" to "step" changes
    // `hold` alone.
    if (key.easing != previous.easing || key.hold != previous.hold) {
        out["ease"] = std::string(key.hold ? holdName : easeName(key.easing));
    }
    // A filter that ends has to be written as null, since leaving the field out would let the
    // earlier filter go on.
    if (!(key.filter == previous.filter)) {
        out["filter"] = key.filter.isUndefined() ? Value(nullptr) : key.filter;
    }
    return out;
}

Value animationValue(const AnimationDescription& animation) {
    Value out = Value::object();
    if (!animation.id.empty()) {
        out["id"] = animation.id;
    }
    if (animation.frameRate > 0) {
        out["frameRate"] = animation.frameRate;
    }
    // Written even when it equals the default, so that frames after the last keyframe or sequence
    // are kept.
    out["frames"] = animation.frameCount;
    Value parts = Value::array();
    Value timeline = Value::object();
    for (std::size_t i = 0; i < animation.parts.size(); ++i) {
        const AnimationPart& part = animation.parts[i];
        parts.push(Value::object({{"id", part.id},
                                  {"texture", part.texture},
                                  {"pivot", Value::Array{tidy(part.pivot.x), tidy(part.pivot.y)}}}));
        // A part without keyframes gets no timeline entry but stays in "parts", where its place
        // still counts towards the starting depth of the parts after it.
        if (part.keyframes.empty()) {
            continue;
        }
        Value keys = Value::array();
        Keyframe previous;
        // Has to equal the start in `readAnimation`. A part at index 2 with depth 2 then writes no
        // "depth", and the reader fills in 2 again.
        previous.pose.depth = static_cast<int>(i);
        for (const Keyframe& key : part.keyframes) {
            keys.push(keyframeValue(key, previous));
            previous = key;
        }
        timeline[part.id] = std::move(keys);
    }
    out["parts"] = std::move(parts);
    out["timeline"] = std::move(timeline);
    Value sequences = Value::array();
    for (const AnimationSequence& s : animation.sequences) {
        sequences.push(Value::object({{"name", s.name}, {"start", s.startFrame}, {"end", s.endFrame}}));
    }
    out["sequences"] = std::move(sequences);
    return out;
}

std::optional<Value> parseJson(std::string_view text, std::string_view fileName, std::string* error) {
    std::string why;
    auto value = json::parse(text, &why);
    if (!value && error != nullptr) {
        *error = fmt::format("{}: not valid JSON: {}", fileName, why);
    }
    return value;
}

// Runs `read` and turns a `Fault` into a message that begins with the file name. Exceptions of
// other types pass through to the caller.
template <class F>
bool reporting(std::string_view fileName, std::string* error, F&& read) {
    try {
        read();
        return true;
    } catch (const Fault& fault) {
        if (error != nullptr) {
            *error = fmt::format("{}: {}", fileName, fault.message);
        }
        return false;
    }
}

} // namespace

std::optional<Document> readDocument(std::string_view text, std::string_view fileName, std::string* error) {
    const auto value = parseJson(text, fileName, error);
    if (!value) {
        return std::nullopt;
    }
    Document document;
    const bool ok = reporting(fileName, error, [&] {
        const Fields f(*value, "", {"format", "atlases", "animation", "bundle"});
        // The fallback of 0 differs from `formatVersion`, so a document without "format" is
        // refused as well.
        if (f.integer("format", 0, 0, maxFrame) != formatVersion) {
            f.fail("format", fmt::format("must be {}", formatVersion));
        }
        for (const Value& atlas : f.array("atlases")) {
            const std::string name = atlas.textOr(std::string_view{});
            if (name.empty()) {
                f.fail("atlases", "must list the atlas descriptions' file names");
            }
            document.atlases.push_back(name);
        }
        // The two are equal when both fields are there or neither is, so this lets through exactly
        // one of them.
        if (f.has("animation") == f.has("bundle")) {
            f.fail("must hold either \"animation\" or \"bundle\"");
        }
        if (f.has("animation")) {
            document.animations.push_back(readAnimation(f.raw("animation"), "animation"));
            // Leaves the lambda only; `reporting` then returns true and `bundle` stays false.
            return;
        }
        document.bundle = true;
        std::set<std::string, std::less<>> ids;
        for (const Value& item : f.array("bundle")) {
            const std::string where = fmt::format("bundle animation {}", document.animations.size() + 1);
            AnimationDescription animation = readAnimation(item, where);
            // In a bundle the id is what tells the animations apart, so it may be neither empty
            // nor repeated. A single animation may go without one.
            if (animation.id.empty() || !ids.insert(animation.id).second) {
                throw Fault{where + ": needs an \"id\" of its own"};
            }
            document.animations.push_back(std::move(animation));
        }
    });
    // After a fault the document may be half filled, so it is dropped rather than returned.
    return ok ? std::optional<Document>(std::move(document)) : std::nullopt;
}

// The `bundle` flag, not the number of animations, chooses the layout: a bundle of one stays a
// bundle. Without the flag only the first animation is written.
std::string writeDocument(const Document& document) {
    Value out = Value::object({{"format", formatVersion}});
    Value atlases = Value::array();
    for (const std::string& name : document.atlases) {
        atlases.push(name);
    }
    out["atlases"] = std::move(atlases);
    if (document.bundle) {
        Value bundle = Value::array();
        for (const AnimationDescription& animation : document.animations) {
            bundle.push(animationValue(animation));
        }
        out["bundle"] = std::move(bundle);
    } else if (!document.animations.empty()) {
        out["animation"] = animationValue(document.animations.front());
    }
    return json::stringify(out, 1) + "\n";
}

std::string writeAtlas(const AtlasDescription& atlas) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("TextureAtlas");
    root.append_attribute("imagePath") = atlas.imagePath.c_str();
    // Gives the shortest text that reads back as the same float. The temporary string may end with
    // the statement, as pugixml copies the text.
    const auto put = [](pugi::xml_node& node, const char* name, float value) {
        node.append_attribute(name) = fmt::format("{}", value).c_str();
    };
    for (const AtlasRegion& r : atlas.regions) {
        pugi::xml_node node = root.append_child("SubTexture");
        node.append_attribute("name") = r.name.c_str();
        put(node, "x", r.region.x);
        put(node, "y", r.region.y);
        put(node, "width", r.region.width);
        put(node, "height", r.region.height);
        // The frame attributes are written as a group of four or not at all, following the
        // optional `frame`.
        if (r.frame) {
            put(node, "frameX", r.frame->x);
            put(node, "frameY", r.frame->y);
            put(node, "frameWidth", r.frame->width);
            put(node, "frameHeight", r.frame->height);
        }
        if (r.rotated) {
            node.append_attribute("rotated") = "true";
        }
    }
    std::ostringstream out;
    document.save(out, "  ");
    return out.str();
}

// Each step returns at the first failure. The parts' textures are checked last, since a part may
// use a picture from any of the atlases.
std::optional<AnimationArchive> read(std::span<const std::uint8_t> bytes, std::string_view archiveName,
                                     std::string* error) {
    std::string why;
    const auto fail = [&](const std::string& message) -> std::optional<AnimationArchive> {
        if (error != nullptr) {
            *error = message;
        }
        return std::nullopt;
    };
    const auto zip = ZipArchive::open(Bytes(bytes.begin(), bytes.end()), std::string(archiveName), &why);
    if (!zip) {
        return fail(why);
    }
    // Puts its message in the shared `why`, which the callers hand on unchanged; the message for a
    // missing entry already begins with the archive's name.
    const auto entry = [&](const std::string& name) -> std::optional<Bytes> {
        if (zip->find(name) == nullptr) {
            why = fmt::format("{}: {} is missing", archiveName, name);
            return std::nullopt;
        }
        return zip->read(name, &why);
    };
    const auto description = entry(std::string(DESCRIPTION_FILE));
    if (!description) {
        return fail(why);
    }
    auto document = readDocument(textOf(*description), DESCRIPTION_FILE, &why);
    if (!document) {
        // The message from `readDocument` begins with the file name, so the archive's name is put
        // before it: `hero.zip: animation.json: ...`.
        return fail(fmt::format("{}: {}", archiveName, why));
    }
    AnimationArchive archive;
    archive.bundle = document->bundle;
    archive.animations = std::move(document->animations);
    std::set<std::string, std::less<>> pictures;
    for (const std::string& file : document->atlases) {
        const auto xml = entry(file);
        if (!xml) {
            return fail(why);
        }
        AnimationAtlas atlas;
        atlas.file = file;
        // A malformed atlas is reported through `error` like the other failures, instead of
        // leaving `read` as an exception.
        try {
            atlas.description = TextureAtlas::parse(textOf(*xml), file);
        } catch (const std::runtime_error& e) {
            return fail(fmt::format("{}: {}", archiveName, e.what()));
        }
        auto png = entry(atlas.description.imagePath);
        // An empty image path gets a message of its own, as "is missing" without a name would tell
        // the reader nothing.
        if (atlas.description.imagePath.empty() || !png) {
            return fail(atlas.description.imagePath.empty()
                            ? fmt::format("{}: {}: names no picture in its imagePath", archiveName, file)
                            : why);
        }
        atlas.png = std::move(*png);
        for (const AtlasRegion& region : atlas.description.regions) {
            pictures.insert(region.name);
        }
        archive.atlases.push_back(std::move(atlas));
    }
    for (const AnimationDescription& animation : archive.animations) {
        for (const AnimationPart& part : animation.parts) {
            if (!pictures.contains(part.texture)) {
                return fail(fmt::format("{}: {}: part \"{}\": no atlas holds the picture \"{}\"", archiveName,
                                        DESCRIPTION_FILE, part.id, part.texture));
            }
        }
    }
    return archive;
}

// The atlas names are collected in the loop, so the description can only be written after it. Each
// picture is stored under its atlas's `imagePath`, the name by which `read` looks it up.
std::vector<std::uint8_t> write(const AnimationArchive& archive) {
    Document document;
    document.bundle = archive.bundle;
    document.animations = archive.animations;
    zip_writer::Files files;
    for (const AnimationAtlas& atlas : archive.atlases) {
        document.atlases.push_back(atlas.file);
        const std::string regions = writeAtlas(atlas.description);
        files[atlas.file] = {regions.begin(), regions.end()};
        files[atlas.description.imagePath] = atlas.png;
    }
    const std::string description = writeDocument(document);
    files[std::string(DESCRIPTION_FILE)] = {description.begin(), description.end()};
    return zip_writer::write(files);
}

} // namespace tovik::animation_archive
