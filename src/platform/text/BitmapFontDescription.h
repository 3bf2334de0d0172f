#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Geometry.h"

namespace tovik {

/// What a bitmap font description says: the face, its metrics, its page pictures, and where each glyph lies on them.
/// Every number is in the font's pixels.
struct BitmapFontDescription {
    struct Glyph {
        char32_t id = 0;
        /// On its page.
        Rect region;
        /// From the pen position at the line's top to the region's top left corner.
        float xOffset = 0;
        float yOffset = 0;
        float xAdvance = 0;
        int page = 0;
    };
    struct Kerning {
        char32_t first = 0;
        char32_t second = 0;
        float amount = 0;
    };

    std::string face;
    /// The em size the glyphs were drawn at.
    float size = 0;
    bool bold = false;
    bool italic = false;
    /// From one line's top to the next.
    float lineHeight = 0;
    /// From the line's top to the baseline.
    float base = 0;
    /// The size of a page picture.
    int pageWidth = 0;
    int pageHeight = 0;
    /// Page picture files by page id, as the description names them.
    std::vector<std::string> pages;
    /// Sorted by id, each id once.
    std::vector<Glyph> glyphs;
    std::vector<Kerning> kernings;
    /// The faults that were passed over, a line each.
    std::vector<std::string> warnings;

    /// Reads a description in either layout below; `source` names it in messages. Faults that leave no font
    /// (no face metrics, no page, not a description at all) throw `FontError` naming the source; a damaged glyph or
    /// kerning line is left out with a warning in the log and in `warnings`.
    [[nodiscard]] static BitmapFontDescription parse(std::string_view text, std::string_view source);
};

} // namespace tovik
