#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationDescription.h"

/// Our animation archives, read from and written to bytes.
///
/// An animation archive is a zip archive that holds, at its root:
///
///     animation.json    the description below
///     NAME.xml          every atlas description that it lists, in the layout of `TextureAtlas`
///     NAME.png          the picture that each atlas description names as its image path
///
/// animation.json is a JSON object:
///
///     "format"      1
///     "atlases"     ["NAME.xml", ...]
///     "animation"   ANIMATION             one animation, or
///     "bundle"      [ANIMATION, ...]      several, each with its own id
///
/// ANIMATION is an object:
///
///     "id"          text; required in a bundle, where ids differ
///     "frameRate"   frames a second (left out: the player's default)
///     "frames"      the number of frames (left out: the last keyframe's frame or sequence end)
///     "parts"       [{"id": text, "texture": a picture of the atlases, "pivot": [x, y]}, ...]; the pivot is in the
///                   picture's points; parts of equal depth are drawn in this order
///     "timeline"    {PART ID: [KEYFRAME, ...], ...}, keyframes in rising frame order; a part that has none never shows
///     "sequences"   [{"name": text, "start": frame, "end": frame}, ...], both frames included, names differ
///
/// KEYFRAME is an object with "frame" (from 1) and any of:
///
///     "x", "y"                       where the pivot stands, in the animation's space
///     "scaleX", "scaleY"
///     "rotation", "skewX", "skewY"   degrees, clockwise
///     "alpha"                        0 to 1
///     "visible"                      true or false
///     "depth"                        integer; higher is drawn over lower
///     "color"                        "#RRGGBB", multiplies the picture
///     "ease"                         how the part moves on to the next keyframe: a curve of the tweens
///                                    ("linear", "easeInQuad", "easeOutBack", ... as `Ease` names them), or
///                                    "step", which holds the pose until the next keyframe
///     "filter"                       an object that the player's filter maker turns into a filter; null for none
///
/// A field that a keyframe leaves out keeps its value from the part's previous keyframe. The first keyframe starts
/// from x = y = 0, scale 1, no rotation or skew, alpha 1, visible, the part's index as its depth, "#FFFFFF",
/// "linear" and no filter. Between two keyframes the numbers and the colour move by the earlier one's easing;
/// visibility, depth and filter change at the keyframe. After its last keyframe a part holds its pose; before its
/// first it is not shown.
///
/// The atlases' numbers are the pictures' pixels; the player divides them by its content scale.
namespace tovik::animation_archive {

/// The description's file name in an archive.
inline constexpr std::string_view DESCRIPTION_FILE = "animation.json";

/// Reads an archive. On failure gives none and a message in `error` that begins with `archiveName` and names the
/// file inside it that is at fault. Checks that the description holds together: parts, keyframes, sequences and
/// the pictures they name; the PNG pictures are decoded later, by the player.
[[nodiscard]] std::optional<AnimationArchive> read(std::span<const std::uint8_t> bytes, std::string_view archiveName,
                                                   std::string* error);
/// The archive's bytes; the same content always gives the same bytes.
[[nodiscard]] std::vector<std::uint8_t> write(const AnimationArchive& archive);

/// The description alone (animation.json, or a source text in the same format): the animations and the atlas files.
struct Document {
    bool bundle = false;
    std::vector<AnimationDescription> animations;
    std::vector<std::string> atlases;
};
/// Reads a description; on failure none, with a message that begins with `fileName`.
[[nodiscard]] std::optional<Document> readDocument(std::string_view text, std::string_view fileName,
                                                   std::string* error);
[[nodiscard]] std::string writeDocument(const Document& document);
/// An atlas description in the layout that `TextureAtlas` reads.
[[nodiscard]] std::string writeAtlas(const AtlasDescription& atlas);

} // namespace tovik::animation_archive
