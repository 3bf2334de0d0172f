/*
 * Turns an XML description into named sub-textures in two steps. `parse` reads the text into plain
 * pixel numbers and needs no texture; the constructor converts them to points, checks them against
 * the texture and fills a map through `addRegion`. The map is ordered by name, so a prefix search
 * is a walk over one unbroken run. Faults found in either step go through `fail`, which throws.
 */
#include "platform/render/TextureAtlas.h"
#include "platform/io/XmlReading.h"

#include <cmath>
#include <pugixml.hpp>
#include <stdexcept>

namespace tovik {
namespace {

[[noreturn]] void fail(std::string_view source, const std::string& what) {
    throw std::runtime_error("atlas " + std::string(source.empty() ? "description" : source) + ": " + what);
}

// Reads a required attribute and accepts it only if the whole text is one finite number.
// `std::stof` stops at the first character it cannot use: "12px" gives 12 with `used` at 2 of 4
// characters, and is refused.
float number(const pugi::xml_node& node, const char* attribute, std::string_view source, const std::string& name) {
    const pugi::xml_attribute a = node.attribute(attribute);
    if (!a) {
        fail(source, "sub-texture \"" + name + "\" has no " + attribute);
    }
    const std::string text = a.value();
    std::size_t used = 0;
    float value = 0;
    try {
        value = std::stof(text, &used);
    } catch (const std::exception&) {
        // Text without a number and values beyond the range of a float both throw; 0 sends them to
        // the refusal below.
        used = 0;
    }
    if (used == 0 || used != text.size() || !std::isfinite(value)) {
        fail(source, "sub-texture \"" + name + "\" has the " + attribute + " \"" + text + "\", which is no number");
    }
    return value;
}

} // namespace

AtlasDescription TextureAtlas::parse(std::string_view xml, std::string_view source) {
    pugi::xml_document document;
    if (const auto fault = xml::read(document, xml)) {
        fail(source, fault->message);
    }
    const pugi::xml_node root = document.child("TextureAtlas");
    if (!root) {
        fail(source, "no <TextureAtlas> element");
    }
    AtlasDescription description;
    // pugixml reads a missing attribute as an empty string, so a description without `imagePath`
    // is accepted, whereas a missing name is refused below.
    description.imagePath = root.attribute("imagePath").value();
    for (const pugi::xml_node& node : root.children("SubTexture")) {
        AtlasRegion region;
        region.name = node.attribute("name").value();
        if (region.name.empty()) {
            fail(source, "a sub-texture has no name");
        }
        // A braced list is evaluated from left to right, so the first faulty attribute in this
        // order is the one reported.
        region.region = {number(node, "x", source, region.name), number(node, "y", source, region.name),
                         number(node, "width", source, region.name), number(node, "height", source, region.name)};
        // A width or height of 0 passes. NaN would slip through these comparisons, but `number`
        // has refused it already.
        if (region.region.x < 0 || region.region.y < 0 || region.region.width < 0 || region.region.height < 0) {
            fail(source, "sub-texture \"" + region.name + "\" has a negative place or size");
        }
        const bool hasFrame = node.attribute("frameX") || node.attribute("frameY") || node.attribute("frameWidth") ||
                              node.attribute("frameHeight");
        // One frame attribute is enough to demand all four, as `number` throws for each that is
        // missing.
        if (hasFrame) {
            region.frame =
                Rect{number(node, "frameX", source, region.name), number(node, "frameY", source, region.name),
                     number(node, "frameWidth", source, region.name), number(node, "frameHeight", source, region.name)};
            // Only the size is checked: the frame's x and y are normally 0 or negative.
            if (region.frame->width <= 0 || region.frame->height <= 0) {
                fail(source, "sub-texture \"" + region.name + "\" has an empty frame");
            }
        }
        region.rotated = node.attribute("rotated").as_bool(false);
        description.regions.push_back(std::move(region));
    }
    return description;
}

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture, const AtlasDescription& description,
                           std::string_view source)
    : texture_(std::move(texture)) {
    if (!texture_) {
        fail(source, "no texture");
    }
    const float scale = texture_->scale();
    // Half a pixel of slack for sizes that were rounded when the atlas was packed.
    const float slack = 0.5f / scale;
    for (const AtlasRegion& r : description.regions) {
        // From pixels to points: at scale 2, a region at (10, 20) of 80 by 60 pixels becomes one
        // at (5, 10) of 40 by 30.
        const Rect region{r.region.x / scale, r.region.y / scale, r.region.width / scale, r.region.height / scale};
        // The bounds concern the room taken in the picture, so a turned region swaps its sides: 40
        // by 30 as drawn takes 30 by 40.
        const float packedWidth = r.rotated ? region.height : region.width;
        const float packedHeight = r.rotated ? region.width : region.height;
        // At scale 2 the slack is 0.25 points: in a texture 100 points wide, a right edge at
        // 100.25 passes and one at 100.5, a whole pixel over, fails. The left and upper edges are
        // left to `parse`, which refuses negative places.
        if (region.x + packedWidth > texture_->width() + slack ||
            region.y + packedHeight > texture_->height() + slack) {
            fail(source, "sub-texture \"" + r.name + "\" lies outside the " +
                             std::to_string(texture_->root().pixelWidth()) + "x" +
                             std::to_string(texture_->root().pixelHeight()) + " picture");
        }
        std::optional<Rect> frame;
        if (r.frame) {
            frame = Rect{r.frame->x / scale, r.frame->y / scale, r.frame->width / scale, r.frame->height / scale};
        }
        // Of several regions with the same name, the last one in the description stays.
        addRegion(r.name, region, frame, r.rotated);
    }
}

std::shared_ptr<Texture> TextureAtlas::texture(std::string_view name) const {
    // The map's `std::less<>` lets a string view be looked up without building a string.
    const auto found = textures_.find(name);
    return found != textures_.end() ? found->second : nullptr;
}

std::pair<TextureAtlas::Map::const_iterator, TextureAtlas::Map::const_iterator>
TextureAtlas::withPrefix(std::string_view prefix) const {
    // Names sharing a prefix stand together, beginning at the first name not less than it. With
    // "bg", "gui/a", "gui/b" and "hud", the prefix "gui/" starts at "gui/a" and stops at "hud". An
    // empty prefix matches every name.
    const auto begin = textures_.lower_bound(prefix);
    auto end = begin;
    // `substr` clips at the end of a name shorter than the prefix, which then compares unequal.
    while (end != textures_.end() && std::string_view(end->first).substr(0, prefix.size()) == prefix) {
        ++end;
    }
    return {begin, end};
}

std::vector<std::shared_ptr<Texture>> TextureAtlas::textures(std::string_view prefix) const {
    std::vector<std::shared_ptr<Texture>> out;
    const auto [begin, end] = withPrefix(prefix);
    for (auto it = begin; it != end; ++it) {
        out.push_back(it->second);
    }
    return out;
}

std::vector<std::string> TextureAtlas::names(std::string_view prefix) const {
    std::vector<std::string> out;
    const auto [begin, end] = withPrefix(prefix);
    for (auto it = begin; it != end; ++it) {
        out.push_back(it->first);
    }
    return out;
}

void TextureAtlas::addRegion(const std::string& name, Rect region, std::optional<Rect> frame, bool rotated) {
    // Replacing an entry leaves a texture handed out earlier under this name as it was, for its
    // holders share ownership of it.
    textures_[name] = Texture::fromRegion(texture_, region, frame, rotated);
}

} // namespace tovik
