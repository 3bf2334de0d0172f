/*
 * Draws the characters of a font file as coloured glyph pictures and writes the XML that describes
 * them on a page. Drawing and describing are separate steps, because the glyphs need places on a
 * page in between. The list of glyphs and the list of places are matched by index, so neither may
 * be reordered or thinned out before the description is written. The outline width widens every
 * measure consistently: picture size, offsets, advance, base and line height.
 */
#include "BitmapFontMaker.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <pugixml.hpp>
#include <sstream>

#include "ContentError.h"

namespace tovik::pack {
namespace {

// Expects well-formed UTF-8. The first byte gives the length and the top bits, and each following
// byte adds six more: C3 A9 has length 2, starts with 3 and becomes 3 * 64 + 41 = 233, which is
// U+00E9.
std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? c : length == 2 ? c & 0x1F : length == 3 ? c & 0x0F : c & 0x07;
        // The second condition keeps a sequence cut off at the end from reading past the text.
        for (int k = 1; k < length && i + k < text.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        out.push_back(code);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// Releases the font handles on every way out of drawGlyphs, exceptions included. The face goes
// first because it belongs to the library, which would free it too; the null checks cover a start
// that failed halfway.
struct Library {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Library() {
        if (face != nullptr) {
            FT_Done_Face(face);
        }
        if (library != nullptr) {
            FT_Done_FreeType(library);
        }
    }
};

// Blends one 8-bit channel of two packed colours, with t from 0 to 1. Working in floats lets the
// value fall as well as rise: from 255 to 0 at t = 0.25 gives 191.
std::uint8_t mix(std::uint32_t a, std::uint32_t b, int shift, float t) {
    const float from = static_cast<float>((a >> shift) & 0xFF);
    const float to = static_cast<float>((b >> shift) & 0xFF);
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
}

/// The glyph's coverage grown by `radius`, with a soft edge.
std::vector<float> grow(const std::vector<float>& alpha, int width, int height, int radius) {
    std::vector<float> out(alpha.size(), 0.0f);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float best = 0;
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    const int sx = x + dx;
                    const int sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= width || sy >= height) {
                        continue;
                    }
                    // Full strength up to half a pixel inside the radius, then falling to 0 over
                    // one pixel. For radius 2, a distance of 1 counts fully, 2 counts half, and
                    // the corner at about 2.83 not at all.
                    const float reach =
                        std::clamp(static_cast<float>(radius) + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)),
                                   0.0f, 1.0f);
                    // The strongest neighbour wins. A sum would go above 1 where several covered
                    // pixels are in reach.
                    best = std::max(best, alpha[static_cast<std::size_t>(sy) * width + sx] * reach);
                }
            }
            out[static_cast<std::size_t>(y) * width + x] = best;
        }
    }
    return out;
}

} // namespace

DrawnFont drawGlyphs(const GlyphStyle& style, const std::string& shown, const std::string& key) {
    Library ft;
    if (FT_Init_FreeType(&ft.library) != 0) {
        throw ContentError(shown, key, "the font library could not start");
    }
    if (FT_New_Face(ft.library, style.fontFile.c_str(), 0, &ft.face) != 0) {
        throw ContentError(shown, key, fmt::format("the font file {} cannot be read", style.fontFile.string()));
    }
    // The range is tested first, so a negative size never reaches the unsigned cast. The size must
    // be set before the metrics below are read.
    if (style.size < 4 || style.size > 512 || FT_Set_Pixel_Sizes(ft.face, 0, static_cast<FT_UInt>(style.size)) != 0) {
        throw ContentError(shown, key, fmt::format("{} is no size for a bitmap font (4 to 512)", style.size));
    }
    // A negative outline width counts as none.
    const int pad = std::max(0, style.outlineWidth);
    DrawnFont font;
    // FreeType gives these metrics in 64ths of a pixel, and the shift takes them to whole pixels:
    // 1856 becomes 29.
    const int ascender = static_cast<int>(ft.face->size->metrics.ascender >> 6);
    font.base = ascender + pad;
    font.lineHeight = static_cast<int>(ft.face->size->metrics.height >> 6) + 2 * pad;

    for (const char32_t code : decodeUtf8(style.characters)) {
        // Index 0 means that the font lacks the character. Without this test, loading would
        // succeed and draw the font's placeholder glyph.
        if (FT_Get_Char_Index(ft.face, code) == 0 || FT_Load_Char(ft.face, code, FT_LOAD_RENDER) != 0) {
            throw ContentError(shown, key,
                               fmt::format("the font {} has no character U+{:04X}", style.fontFile.filename().string(),
                                           static_cast<unsigned>(code)));
        }
        // The slot is reused by the next load, so everything needed from it is copied within this
        // pass.
        const FT_GlyphSlot slot = ft.face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        GlyphPicture glyph;
        glyph.id = code;
        // The picture widens by the outline on both sides, but the advance by one outline width
        // only.
        glyph.xAdvance = static_cast<int>(slot->advance.x >> 6) + pad;
        const int width = static_cast<int>(bitmap.width) + 2 * pad;
        const int height = static_cast<int>(bitmap.rows) + 2 * pad;
        glyph.xOffset = slot->bitmap_left - pad;
        // The distance from the line's top to the picture's top. With an ascender of 29 and an
        // outline of 2 the base is 31, and a glyph reaching 20 above the baseline gets 31 - 20 - 2
        // = 9.
        glyph.yOffset = font.base - slot->bitmap_top - pad;
        // A character without pixels, such as a space, is kept with an empty picture: its advance
        // still matters, and the indices must go on matching the places.
        if (bitmap.width == 0 || bitmap.rows == 0) {
            font.glyphs.push_back(std::move(glyph));
            continue;
        }
        std::vector<float> fill(static_cast<std::size_t>(width) * height, 0.0f);
        for (unsigned y = 0; y < bitmap.rows; ++y) {
            for (unsigned x = 0; x < bitmap.width; ++x) {
                // Rows are stepped by the bitmap's pitch, which may differ from its width. The
                // shift by pad leaves an empty margin for the outline to grow into.
                fill[(y + pad) * width + x + pad] =
                    bitmap.buffer[static_cast<std::ptrdiff_t>(y) * bitmap.pitch + x] / 255.0f;
            }
        }
        const std::vector<float> outline = pad > 0 ? grow(fill, width, height, pad) : fill;
        glyph.image =
            PixelImage{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
        for (int y = 0; y < height; ++y) {
            // The position is taken within the line and not within the glyph, so the gradient runs
            // evenly through a whole text. With line height 40 and offset 9, row 11 is at 20 / 40
            // = 0.5. The clamp covers glyphs that reach beyond the line.
            const float t =
                std::clamp(static_cast<float>(glyph.yOffset + y) / static_cast<float>(font.lineHeight), 0.0f, 1.0f);
            const std::uint8_t fr = mix(style.fillTop, style.fillBottom, 16, t);
            const std::uint8_t fg = mix(style.fillTop, style.fillBottom, 8, t);
            const std::uint8_t fb = mix(style.fillTop, style.fillBottom, 0, t);
            for (int x = 0; x < width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * width + x;
                // The fill over the outline, with straight alpha.
                const float fa = fill[i];
                const float oa = pad > 0 ? outline[i] : 0.0f;
                // The outline shows only where the fill leaves room: a fill of 0.5 over a full
                // outline gives 0.5 + 1 * 0.5 = 1.
                const float a = fa + oa * (1 - fa);
                std::uint8_t* out = glyph.image.rgba.data() + i * 4;
                // Leaves the pixel at zero and avoids dividing by zero below.
                if (a <= 0) {
                    continue;
                }
                // Dividing by the combined alpha keeps the colour at full strength: without an
                // outline, a pixel covered by a quarter keeps the plain fill colour and only its
                // alpha drops, to 64.
                const auto channel = [&](std::uint8_t f, int shift) {
                    const float o = static_cast<float>((style.outline >> shift) & 0xFF);
                    return static_cast<std::uint8_t>(std::lround((f * fa + o * oa * (1 - fa)) / a));
                };
                out[0] = channel(fr, 16);
                out[1] = channel(fg, 8);
                out[2] = channel(fb, 0);
                out[3] = static_cast<std::uint8_t>(std::lround(a * 255));
            }
        }
        font.glyphs.push_back(std::move(glyph));
    }
    return font;
}

// Needs one place for every glyph that has pixels, at the glyph's own index. Blank glyphs take up
// an index as well.
std::string writeFontDescription(const std::string& face, const GlyphStyle& style, const DrawnFont& font,
                                 const std::vector<Rect>& places, const std::string& pageFile, int pageWidth,
                                 int pageHeight) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("font");
    pugi::xml_node info = root.append_child("info");
    info.append_attribute("face") = face.c_str();
    info.append_attribute("size") = style.size;
    pugi::xml_node common = root.append_child("common");
    common.append_attribute("lineHeight") = font.lineHeight;
    common.append_attribute("base") = font.base;
    common.append_attribute("scaleW") = pageWidth;
    common.append_attribute("scaleH") = pageHeight;
    common.append_attribute("pages") = 1;
    pugi::xml_node page = root.append_child("pages").append_child("page");
    page.append_attribute("id") = 0;
    page.append_attribute("file") = pageFile.c_str();
    pugi::xml_node chars = root.append_child("chars");
    chars.append_attribute("count") = static_cast<unsigned>(font.glyphs.size());
    for (std::size_t i = 0; i < font.glyphs.size(); ++i) {
        const GlyphPicture& g = font.glyphs[i];
        // For a blank glyph the place is not read, and position and size are written as 0. Its
        // offsets and advance are written as they are.
        const bool blank = g.image.isEmpty();
        pugi::xml_node c = chars.append_child("char");
        // The character code is written as a decimal number, so the digit 0 appears as 48.
        c.append_attribute("id") = static_cast<unsigned>(g.id);
        c.append_attribute("x") = blank ? 0 : static_cast<int>(places[i].x);
        c.append_attribute("y") = blank ? 0 : static_cast<int>(places[i].y);
        c.append_attribute("width") = blank ? 0 : g.image.width;
        c.append_attribute("height") = blank ? 0 : g.image.height;
        c.append_attribute("xoffset") = g.xOffset;
        c.append_attribute("yoffset") = g.yOffset;
        c.append_attribute("xadvance") = g.xAdvance;
        c.append_attribute("page") = 0;
    }
    std::ostringstream out;
    document.save(out, "  ");
    return out.str();
}

} // namespace tovik::pack
