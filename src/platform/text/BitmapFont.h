#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/display/Geometry.h"
#include "platform/render/TextureRoot.h"
#include "platform/text/BitmapFontDescription.h"
#include "platform/text/TextFormat.h"

namespace tovik {

class Texture;

/// One glyph of a bitmap font, in the font's pixels.
struct BitmapGlyph {
    char32_t id = 0;
    /// Its picture, cut from its page; none for a glyph that shows nothing (a space).
    std::shared_ptr<Texture> texture;
    float width = 0;
    float height = 0;
    /// From the pen position at the line's top to the picture's top left corner.
    float xOffset = 0;
    float yOffset = 0;
    float xAdvance = 0;
};

/// How a text is set in a bitmap font.
struct BitmapTextFormat {
    /// The em size in units; 0 or below sets the font at its own size, a unit to a font pixel.
    float size = 0;
    /// Tints the glyphs, 0xRRGGBB; white leaves them as drawn.
    std::uint32_t color = 0xFFFFFF;
    HorizontalAlign align = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Extra space after each letter and between lines, in units.
    float letterSpacing = 0;
    float leading = 0;
    bool kerning = true;
    /// Lines break between words to stay within the box's width.
    bool wordWrap = false;
    /// The size shrinks, by whole units, until the text fits the box.
    bool autoScale = false;

    friend bool operator==(const BitmapTextFormat&, const BitmapTextFormat&) = default;
};

/// One glyph placed by a layout: its picture's top left corner in units, and the factor from font pixels to units.
struct PlacedBitmapGlyph {
    const BitmapGlyph* glyph = nullptr;
    float x = 0;
    float y = 0;
    float scale = 1;
    /// The byte offset of its character in the text.
    std::size_t offset = 0;

    [[nodiscard]] Rect rect() const { return {x, y, glyph->width * scale, glyph->height * scale}; }
};

/// A text set in a bitmap font within a box.
struct BitmapTextLayout {
    std::vector<PlacedBitmapGlyph> glyphs;
    /// The size the text was set at, after any shrinking.
    float size = 0;
    int numLines = 0;
    /// The widest line's advance and the lines' height, in units.
    float textWidth = 0;
    float textHeight = 0;
    /// The box: as given, or the text's own size where a side was given as 0.
    float boxWidth = 0;
    float boxHeight = 0;
};

/// A font whose glyphs are pictures on one or more page textures, which may themselves be atlas regions. It sets
/// texts into glyph positions, for one batched drawing (`BitmapText`) or for a sprite of one image per glyph.
/// A character that the font lacks shows as its "?", or not at all; a space it lacks advances a quarter line.
class BitmapFont {
public:
    /// `pages[i]` shows the description's page i. Glyphs whose rectangle lies outside their page are left out with
    /// a warning; too few pages throw `FontError` naming the source.
    BitmapFont(const BitmapFontDescription& description, std::vector<std::shared_ptr<Texture>> pages,
               std::string_view source = {});

    /// Reads a description and takes each page's texture from `pageTexture`, given the file the page names.
    /// Throws `FontError` naming the source when the description is unusable or a page has no texture.
    [[nodiscard]] static std::shared_ptr<BitmapFont>
    load(std::string_view description, std::string_view source,
         const std::function<std::shared_ptr<Texture>(const std::string& file)>& pageTexture);

    [[nodiscard]] const std::string& name() const { return name_; }
    /// The em size, line height and baseline, in font pixels.
    [[nodiscard]] float size() const { return size_; }
    [[nodiscard]] float lineHeight() const { return lineHeight_; }
    [[nodiscard]] float baseline() const { return baseline_; }
    /// The glyph of a character, or none.
    [[nodiscard]] const BitmapGlyph* glyph(char32_t id) const;
    /// How far the second character of the pair moves, in font pixels.
    [[nodiscard]] float kerning(char32_t first, char32_t second) const;

    /// Sets a text in a box of `width` by `height` units; a side of 0 takes the text's own size.
    [[nodiscard]] BitmapTextLayout layout(std::string_view text, const BitmapTextFormat& format, float width,
                                          float height) const;

private:
    [[nodiscard]] BitmapTextLayout setAt(std::string_view text, const BitmapTextFormat& format, float size, float width,
                                         float height) const;
    std::string name_;
    float size_ = 0;
    float lineHeight_ = 0;
    float baseline_ = 0;
    std::unordered_map<char32_t, BitmapGlyph> glyphs_;
    /// Stands in for a space that the font lacks.
    BitmapGlyph blank_;
    std::unordered_map<std::uint64_t, float> kernings_;
    std::vector<std::shared_ptr<Texture>> pages_;
};

/// The bitmap fonts that texts may name, by face name.
class BitmapFontLibrary {
public:
    [[nodiscard]] static BitmapFontLibrary& shared();
    /// Registers a font under its own name, or another; a font of that name is replaced.
    void registerFont(std::shared_ptr<const BitmapFont> font, std::string name = {});
    /// The font of that name, or none.
    [[nodiscard]] std::shared_ptr<const BitmapFont> font(std::string_view name) const;

private:
    std::map<std::string, std::shared_ptr<const BitmapFont>, std::less<>> fonts_;
};

} // namespace tovik
