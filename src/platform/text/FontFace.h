#pragma once

// Used inside the text module only: it brings in the font engine's own headers.

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/text/FontLibrary.h"

namespace tovik {

/// One handle on the font engine, shared by the faces opened with it.
class FreeType {
public:
    FreeType();
    ~FreeType();
    FreeType(const FreeType&) = delete;
    FreeType& operator=(const FreeType&) = delete;
    [[nodiscard]] FT_Library handle() const { return library_; }

private:
    FT_Library library_ = nullptr;
};

/// The coverage of one glyph drawn at a size: 8-bit alpha, `left` and `top` from the pen position on the baseline to
/// the bitmap's top left corner, in pixels, y growing downwards.
struct GlyphBitmap {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// How a glyph is to be drawn; equal requests give equal bitmaps.
struct GlyphRequest {
    std::uint32_t glyph = 0;
    /// The em size in 1/64 pixel.
    std::int32_t size64 = 0;
    /// The pen's position within its pixel, in 1/64 pixel.
    std::int32_t offsetX64 = 0;
    std::int32_t offsetY64 = 0;
    /// A stroke radius in 1/64 pixel; 0 draws the glyph itself.
    std::int32_t stroke64 = 0;
    bool bold = false;
    bool italic = false;

    friend bool operator==(const GlyphRequest&, const GlyphRequest&) = default;
};

/// A font file opened for shaping and for drawing. Its metrics are fractions of the em.
class FontFace {
public:
    /// Throws `FontError` when the bytes are no font.
    FontFace(std::shared_ptr<FreeType> freeType, std::vector<std::uint8_t> bytes, std::string name, FontStyle style);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] FontStyle style() const { return style_; }
    /// Above and below the baseline, both positive.
    [[nodiscard]] float ascent() const { return ascent_; }
    [[nodiscard]] float descent() const { return descent_; }
    /// The underline's top below the baseline, and its thickness.
    [[nodiscard]] float underlineOffset() const { return underlineOffset_; }
    [[nodiscard]] float underlineThickness() const { return underlineThickness_; }
    [[nodiscard]] float unitsPerEm() const { return static_cast<float>(unitsPerEm_); }
    [[nodiscard]] bool hasGlyph(char32_t codepoint) const;
    /// The shaping font, scaled in font units.
    [[nodiscard]] hb_font_t* shaper() const { return shaper_; }

    /// Draws a glyph; kept for later requests, so the reference is valid until the next call.
    [[nodiscard]] const GlyphBitmap& draw(const GlyphRequest& request) const;

private:
    struct RequestHash {
        std::size_t operator()(const GlyphRequest& r) const;
    };
    [[nodiscard]] GlyphBitmap render(const GlyphRequest& request) const;

    std::shared_ptr<FreeType> freeType_;
    std::vector<std::uint8_t> bytes_;
    std::string name_;
    FontStyle style_;
    FT_Face face_ = nullptr;
    hb_font_t* shaper_ = nullptr;
    int unitsPerEm_ = 1000;
    float ascent_ = 0.8f;
    float descent_ = 0.2f;
    float underlineOffset_ = 0.1f;
    float underlineThickness_ = 0.05f;
    mutable std::unordered_map<GlyphRequest, GlyphBitmap, RequestHash> cache_;
};

} // namespace tovik
