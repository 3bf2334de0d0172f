#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextFormat.h"

namespace tovik {

/// The space that a text is laid out in. Without a width the lines run as long as their paragraphs; without a height
/// the box is as high as its text.
struct TextBox {
    std::optional<float> width;
    std::optional<float> height;
    /// Lines break between words to stay within the width; a word longer than the width is broken between letters.
    bool wordWrap = true;
};

/// One glyph in place: its pen position on the baseline, in the text's units from the box's top left corner.
struct PlacedGlyph {
    std::uint32_t glyph = 0;
    /// Into `TextLayout::fonts()`.
    std::uint16_t font = 0;
    float x = 0;
    float y = 0;
    /// The byte offset in the text of the first character that the glyph shows.
    std::uint32_t cluster = 0;
    /// Where the pen stood on the line when the glyph's characters began: the place of a caret before them.
    float pen = 0;
};

/// One line of a laid-out text. `begin` and `end` are byte offsets of its characters in the text, the line break
/// excluded; its glyphs are `glyphCount` glyphs from `firstGlyph`.
struct TextLine {
    /// The left end after alignment, and the baseline, in the box.
    float x = 0;
    float baseline = 0;
    /// Above and below the baseline, both positive.
    float ascent = 0;
    float descent = 0;
    /// The glyphs' advance, blanks at the end not counted.
    float width = 0;
    std::size_t firstGlyph = 0;
    std::size_t glyphCount = 0;
    std::size_t begin = 0;
    std::size_t end = 0;

    [[nodiscard]] float top() const { return baseline - ascent; }
    [[nodiscard]] float height() const { return ascent + descent; }
};

/// A text shaped and broken into lines within a box, with alignment applied: everything needed to measure it or
/// draw it. Paragraphs end at line feeds, carriage returns (alone or before a line feed) and the Unicode line and
/// paragraph separators; an empty paragraph is an empty line. A tab counts as four spaces. Characters that the chosen
/// face lacks are taken from the library's default face.
class TextLayout {
public:
    TextLayout() = default;
    [[nodiscard]] static TextLayout make(const FontLibrary& library, std::string_view text, const TextFormat& format,
                                         const TextBox& box = {});

    [[nodiscard]] const TextFormat& format() const { return format_; }
    [[nodiscard]] const std::vector<TextLine>& lines() const { return lines_; }
    [[nodiscard]] int numLines() const { return static_cast<int>(lines_.size()); }
    [[nodiscard]] const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
    /// The faces that the glyphs name; the first is the format's own.
    [[nodiscard]] const std::vector<ResolvedFont>& fonts() const { return fonts_; }

    /// The widest line, and the height from the first line's top to the last one's bottom, leading between included.
    [[nodiscard]] float textWidth() const { return textWidth_; }
    [[nodiscard]] float textHeight() const { return textHeight_; }
    /// The box's size: as given, or the text's own where not given.
    [[nodiscard]] float boxWidth() const { return boxWidth_; }
    [[nodiscard]] float boxHeight() const { return boxHeight_; }
    /// Whether a word had to be broken between letters to fit the width.
    [[nodiscard]] bool brokeWords() const { return brokeWords_; }
    /// Whether the text lies within a width and height (either may be absent) without broken words.
    [[nodiscard]] bool fits(std::optional<float> width, std::optional<float> height) const;

    /// The line that holds the byte offset; an offset where one line ends and the next begins is on the next.
    [[nodiscard]] int lineOf(std::size_t offset) const;
    /// Where a caret before the character at a byte offset stands: its x in the box, on its line. Within a ligature
    /// the letters share its width.
    [[nodiscard]] float caretX(std::size_t offset) const;
    /// The byte offset of the caret place nearest to a point of the box.
    [[nodiscard]] std::size_t offsetAt(Point point) const;

private:
    friend class TextShaper;
    TextFormat format_;
    std::vector<TextLine> lines_;
    std::vector<PlacedGlyph> glyphs_;
    std::vector<ResolvedFont> fonts_;
    float textWidth_ = 0;
    float textHeight_ = 0;
    float boxWidth_ = 0;
    float boxHeight_ = 0;
    bool brokeWords_ = false;
};

/// The largest of `format.size`, `format.size - step`, ... down to `minSize` at which the text fits the box (width
/// and, when given, height, without broken words); `minSize` when none does. Laying out is assumed to grow with the
/// size, so the sizes are searched by halving.
[[nodiscard]] float fitFontSize(const FontLibrary& library, std::string_view text, const TextFormat& format,
                                const TextBox& box, float minSize, float step = 1);

} // namespace tovik
