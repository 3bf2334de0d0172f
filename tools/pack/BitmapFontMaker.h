#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/render/PixelImage.h"

namespace tovik::pack {

/// How the glyphs of a bitmap font are drawn from a font file.
struct GlyphStyle {
    std::filesystem::path fontFile;
    /// The em size in pixels.
    int size = 32;
    /// The characters, as UTF-8.
    std::string characters = "0123456789";
    /// The fill runs from the top colour at the line's top to the bottom colour at its bottom, 0xRRGGBB.
    std::uint32_t fillTop = 0xFFFFFF;
    std::uint32_t fillBottom = 0xFFFFFF;
    std::uint32_t outline = 0x000000;
    /// In pixels; 0 for none.
    int outlineWidth = 0;
};

/// One drawn glyph, with the offsets of a bitmap font description (from the pen at the line's top).
struct GlyphPicture {
    char32_t id = 0;
    PixelImage image;
    int xOffset = 0;
    int yOffset = 0;
    int xAdvance = 0;
};

struct DrawnFont {
    int lineHeight = 0;
    int base = 0;
    std::vector<GlyphPicture> glyphs;
};

/// Draws the glyphs; throws `ContentError` for `shown` and `key` when the font cannot be read or lacks a character.
[[nodiscard]] DrawnFont drawGlyphs(const GlyphStyle& style, const std::string& shown, const std::string& key);

/// A bitmap font description in its XML layout, the glyphs placed at `places` on one page named `pageFile`.
[[nodiscard]] std::string writeFontDescription(const std::string& face, const GlyphStyle& style, const DrawnFont& font,
                                               const std::vector<Rect>& places, const std::string& pageFile,
                                               int pageWidth, int pageHeight);

} // namespace tovik::pack
