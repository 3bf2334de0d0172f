/*
 * Turns a text into placed glyphs and lines, and answers questions about carets and fit from the
 * result. TextShaper works paragraph by paragraph: it splits the characters into runs by font,
 * shapes them into clusters, marks where lines may break, breaks greedily and emits lines whose
 * glyphs are still relative to the line. Only when all lines exist does place() move them into the
 * box, since alignment needs the full width and height. Offsets are bytes of the original text
 * throughout, which lets caret positions map back to it. fitFontSize() repeats the whole layout at
 * trial sizes.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/text/FontFace.h"
#include "platform/text/Utf8.h"

namespace tovik {

namespace {

// Measurements closer than this count as equal, so that a text measured at a width fits that width.
constexpr float EPSILON = 1e-3f;
// A tab is as wide as this many spaces, wherever it stands; there are no tab stops.
constexpr float TAB_SPACES = 4;

/// Characters that shape together and stay together on a line: a letter with its accents, or a ligature's letters.
struct Cluster {
    // Byte offsets into the text, `end` exclusive. `end` and the two flags are filled in by
    // markBreaks(), after shaping.
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
    // Without letter spacing, which breakLines() and emitLine() add themselves.
    float advance = 0;
    std::size_t firstGlyph = 0;
    std::size_t glyphCount = 0;
    bool blank = false;
    bool breakAfter = false;
};

/// A shaped glyph relative to the pen position of its cluster.
struct ShapedGlyph {
    std::uint32_t glyph = 0;
    // An index into the layout's fonts: 0 is the format's face, 1 the fallback.
    std::uint16_t font = 0;
    float x = 0;
    float y = 0;
    std::uint32_t cluster = 0;
};

// The non-breaking hyphen U+2011 is not among these, so it offers no break.
[[nodiscard]] bool isHyphen(char32_t c) {
    return c == U'-' || c == 0x2010 || c == 0x2013 || c == 0x2014;
}

[[nodiscard]] bool isMark(char32_t c) {
    const auto category = hb_unicode_general_category(hb_unicode_funcs_get_default(), c);
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

[[nodiscard]] float finiteOr(float value, float otherwise) {
    return std::isfinite(value) ? value : otherwise;
}

} // namespace

/// Lays out one text: shapes each paragraph into clusters, breaks them into lines, and places the lines in the box.
class TextShaper {
public:
    TextShaper(const FontLibrary& library, std::string_view text, const TextFormat& format, const TextBox& box)
        : text_(text), chars_(utf8::decode(text)), box_(box) {
        out_.format_ = format;
        size_ = std::max(0.0f, finiteOr(format.size, 0));
        letterSpacing_ = finiteOr(format.letterSpacing, 0);
        leading_ = finiteOr(format.leading, 0);
        // A missing or non-finite width leaves width_ empty: then nothing wraps and the box
        // becomes as wide as the text.
        if (box.width && std::isfinite(*box.width)) {
            width_ = std::max(0.0f, *box.width);
        }
        // Goes in first even when it resolved to nothing, because face(0) is read without a check
        // on the list's size.
        out_.fonts_.push_back(library.resolve(format.font, format.bold, format.italic));
        fallback_ = library.fallback();
        if (!format.kerning) {
            features_.push_back({HB_TAG('k', 'e', 'r', 'n'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END});
        }
        // A ligature is one glyph, so no space could be put between its letters.
        if (letterSpacing_ != 0) {
            for (const hb_tag_t tag : {HB_TAG('l', 'i', 'g', 'a'), HB_TAG('c', 'l', 'i', 'g')}) {
                features_.push_back({tag, 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END});
            }
        }
    }

    TextLayout run() {
        std::size_t begin = 0;
        while (true) {
            std::size_t end = begin;
            while (end < chars_.size() && !utf8::isLineBreak(chars_[end].codepoint)) {
                ++end;
            }
            // Runs for empty paragraphs too, including the one after a final line break. So there
            // is at least one line even for an empty text, and place() relies on that.
            paragraph(begin, end);
            if (end >= chars_.size()) {
                break;
            }
            // CR followed by LF is one break; taken singly they would add an empty line.
            const bool crlf =
                chars_[end].codepoint == U'\r' && end + 1 < chars_.size() && chars_[end + 1].codepoint == U'\n';
            begin = end + (crlf ? 2 : 1);
        }
        place();
        return std::move(out_);
    }

private:
    [[nodiscard]] std::uint32_t byteAt(std::size_t index) const {
        return index < chars_.size() ? chars_[index].offset : static_cast<std::uint32_t>(text_.size());
    }

    [[nodiscard]] const FontFace* face(std::uint16_t font) const { return out_.fonts_[font].face.get(); }

    /// The font for a character: the format's face while it has the glyph, else the default face when that has it.
    [[nodiscard]] std::uint16_t fontFor(char32_t c) {
        const FontFace* primary = face(0);
        if (primary == nullptr || primary->hasGlyph(c) || utf8::isBlank(c) || fallback_.face == nullptr ||
            fallback_.face.get() == primary || !fallback_.face->hasGlyph(c)) {
            return 0;
        }
        // The fallback joins the list when first needed, so a layout lists it only if some
        // character called for it. A character that neither face has stays with font 0 and shows
        // that font's missing glyph.
        if (out_.fonts_.size() == 1) {
            out_.fonts_.push_back(fallback_);
        }
        return 1;
    }

    void paragraph(std::size_t begin, std::size_t end) {
        clusters_.clear();
        glyphs_.clear();
        std::size_t runBegin = begin;
        std::uint16_t runFont = 0;
        for (std::size_t i = begin; i < end; ++i) {
            const char32_t c = chars_[i].codepoint;
            // Accents keep the face of their letter.
            const std::uint16_t font = i > begin && isMark(c) ? runFont : fontFor(c);
            // A change of font closes the run before this character. With "ab" in the format's
            // face and "c" in the fallback, "ab" is shaped here and "c" after the loop.
            if (i > runBegin && font != runFont) {
                shape(runBegin, i, runFont);
                runBegin = i;
            }
            runFont = font;
        }
        if (runBegin < end) {
            shape(runBegin, end, runFont);
        }
        markBreaks(begin, end);
        breakLines(byteAt(begin));
    }

    void shape(std::size_t begin, std::size_t end, std::uint16_t font) {
        const FontFace* file = face(font);
        if (file == nullptr) {
            return;
        }
        hb_buffer_t* buffer = hb_buffer_create();
        hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
        for (std::size_t i = begin; i < end; ++i) {
            const char32_t c = chars_[i].codepoint;
            // Other control characters have no place in a line.
            if (c < 0x20 && c != U'\t') {
                continue;
            }
            // The byte offset serves as cluster value, so glyphs lead back to the text. A skipped
            // control character leaves a gap in the offsets, which falls to the cluster before it.
            hb_buffer_add(buffer, c == U'\t' ? U' ' : c, chars_[i].offset);
        }
        // Set before the guess, which fills in only what is unset, here script and language.
        // Left-to-right order also keeps cluster values ascending, as markBreaks() needs.
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(file->shaper(), buffer, features_.data(), static_cast<unsigned>(features_.size()));

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        // From font units to text units: an advance of 500 in an em of 1000 at size 20 gives 10.
        const float scale = size_ / file->unitsPerEm();
        for (unsigned g = 0; g < count; ++g) {
            // Neighbouring glyphs with the same value form one cluster; a new run starts its own
            // in any case.
            if (clusters_.empty() || g == 0 || infos[g].cluster != infos[g - 1].cluster) {
                Cluster cluster;
                cluster.begin = infos[g].cluster;
                cluster.firstGlyph = glyphs_.size();
                clusters_.push_back(cluster);
            }
            Cluster& cluster = clusters_.back();
            // The advance so far is added because the offset counts from this glyph's own pen,
            // while x counts from the cluster's. The font's y points up, the layout's down.
            glyphs_.push_back({infos[g].codepoint, font, cluster.advance + positions[g].x_offset * scale,
                               -positions[g].y_offset * scale, infos[g].cluster});
            cluster.advance += positions[g].x_advance * scale;
            ++cluster.glyphCount;
        }
        hb_buffer_destroy(buffer);
    }

    /// Sets each cluster's end, blankness and break opportunity from its characters.
    void markBreaks(std::size_t begin, std::size_t end) {
        std::size_t c = begin;
        for (std::size_t k = 0; k < clusters_.size(); ++k) {
            Cluster& cluster = clusters_[k];
            // The last cluster reaches to the end of the paragraph, not counting the line break
            // itself.
            cluster.end = k + 1 < clusters_.size() ? clusters_[k + 1].begin : byteAt(end);
            // `c` only moves forward, since cluster offsets ascend, so one walk over the
            // characters serves all clusters.
            while (c < end && chars_[c].offset < cluster.begin) {
                ++c;
            }
            bool blank = true;
            char32_t last = 0;
            for (std::size_t i = c; i < end && chars_[i].offset < cluster.end; ++i) {
                last = chars_[i].codepoint;
                blank = blank && utf8::isBlank(last);
                if (last == U'\t') {
                    cluster.advance *= TAB_SPACES;
                }
            }
            cluster.blank = blank;
            // The next cluster's flag is not set yet at this point, so this mainly tells whether
            // there is one; the loop below takes the following blank into account. A hyphen that
            // opens the paragraph, as in "-5", gives no break.
            const bool beforeLetter = k + 1 < clusters_.size() && !clusters_[k + 1].blank;
            cluster.breakAfter = blank || (isHyphen(last) && k > 0 && beforeLetter);
        }
        // A blank's successor is only known once it is marked.
        for (std::size_t k = 0; k + 1 < clusters_.size(); ++k) {
            if (clusters_[k].breakAfter && !clusters_[k].blank && clusters_[k + 1].blank) {
                // In "a- b" the line may break after the blank but not between hyphen and blank.
                clusters_[k].breakAfter = false;
            }
        }
    }

    void breakLines(std::uint32_t paragraphByte) {
        const std::size_t n = clusters_.size();
        if (n == 0) {
            // An empty paragraph, or one without any font to shape it, still takes up a line.
            emitLine(0, 0, paragraphByte);
            return;
        }
        const bool wrap = box_.wordWrap && width_.has_value();
        std::size_t start = 0;
        while (start < n) {
            float pen = 0;
            std::size_t end = n;
            // The value n stands for "no break found on this line yet".
            std::size_t lastBreak = n;
            for (std::size_t j = start; j < n; ++j) {
                const Cluster& cluster = clusters_[j];
                // A line takes at least one cluster, or a width of 0 would loop forever. Blanks do
                // not overflow but hang past the edge. With clusters 10 wide and a width of 45,
                // "aaa bbb" reaches pen 40 after the blank; the first b would end at 50, so the
                // line closes behind the blank.
                if (wrap && j > start && !cluster.blank && pen + cluster.advance > *width_ + EPSILON) {
                    if (lastBreak < n) {
                        end = lastBreak + 1;
                    } else {
                        // The word alone is too wide and is cut before this cluster. The flag
                        // makes fits() refuse the layout.
                        end = j;
                        out_.brokeWords_ = true;
                    }
                    break;
                }
                pen += cluster.advance + letterSpacing_;
                if (cluster.breakAfter) {
                    lastBreak = j;
                }
            }
            while (end < n && clusters_[end].blank) {
                ++end;
            }
            emitLine(start, end, paragraphByte);
            start = end;
        }
    }

    void emitLine(std::size_t start, std::size_t end, std::uint32_t paragraphByte) {
        TextLine line;
        line.firstGlyph = out_.glyphs_.size();
        line.begin = start < end ? clusters_[start].begin : paragraphByte;
        line.end = start < end ? clusters_[end - 1].end : paragraphByte;
        std::size_t contentEnd = end;
        // Trailing blanks do not count towards the width, so they cannot shift centred or
        // right-aligned lines. Their glyphs are still emitted below, which gives the caret stops
        // there.
        while (contentEnd > start && clusters_[contentEnd - 1].blank) {
            --contentEnd;
        }
        std::size_t innerBlanks = 0;
        for (std::size_t k = start; k < contentEnd; ++k) {
            innerBlanks += clusters_[k].blank ? 1 : 0;
        }
        // Justified lines but for the last of a paragraph spread their blanks to the width.
        float natural = 0;
        for (std::size_t k = start; k < contentEnd; ++k) {
            // Letter spacing stands between clusters only, not behind the last.
            natural += clusters_[k].advance + (k + 1 < contentEnd ? letterSpacing_ : 0);
        }
        float spread = 0;
        // `end` below the cluster count means that the paragraph goes on after this line. A width
        // of 100 with 80 of content and two inner blanks widens each blank by 10.
        if (out_.format_.align == HorizontalAlign::Justify && width_ && end < clusters_.size() && innerBlanks > 0 &&
            *width_ > natural) {
            spread = (*width_ - natural) / static_cast<float>(innerBlanks);
        }

        float pen = 0;
        std::vector<bool> used(out_.fonts_.size() + 1, false);
        for (std::size_t k = start; k < end; ++k) {
            const Cluster& cluster = clusters_[k];
            for (std::size_t g = cluster.firstGlyph; g < cluster.firstGlyph + cluster.glyphCount; ++g) {
                const ShapedGlyph& shaped = glyphs_[g];
                // Every glyph also stores the pen of its cluster, free of glyph offsets, for the
                // caret.
                out_.glyphs_.push_back({shaped.glyph, shaped.font, pen + shaped.x, shaped.y, shaped.cluster, pen});
                used[shaped.font] = true;
            }
            pen += cluster.advance + letterSpacing_ + (cluster.blank && k < contentEnd ? spread : 0);
            if (k + 1 == contentEnd) {
                // Taken at the last cluster that is not a trailing blank, less the spacing just
                // added behind it.
                line.width = pen - letterSpacing_;
            }
        }
        line.glyphCount = out_.glyphs_.size() - line.firstGlyph;
        // A line without glyphs takes the height of the format's face. Otherwise only fonts that
        // appear on the line count, so a fallback glyph can make its line taller than the others.
        used[0] = used[0] || line.glyphCount == 0;
        for (std::size_t f = 0; f < out_.fonts_.size(); ++f) {
            const FontFace* file = face(static_cast<std::uint16_t>(f));
            if (used[f] && file != nullptr) {
                line.ascent = std::max(line.ascent, file->ascent() * size_);
                line.descent = std::max(line.descent, file->descent() * size_);
            }
        }
        if (face(0) == nullptr) {
            // Without any font a line still takes the room that a usual one would.
            line.ascent = 0.8f * size_;
            line.descent = 0.2f * size_;
        }
        out_.lines_.push_back(line);
    }

    void place() {
        auto& lines = out_.lines_;
        out_.textWidth_ = 0;
        for (const TextLine& line : lines) {
            out_.textWidth_ = std::max(out_.textWidth_, line.width);
        }
        out_.boxWidth_ = width_.value_or(out_.textWidth_);
        float baseline = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // With ascent 8, descent 2 and leading 1 the baselines are 8 and 8 + 2 + 1 + 8 = 19,
            // and the text is 21 high.
            baseline += i == 0 ? lines[i].ascent : lines[i - 1].descent + leading_ + lines[i].ascent;
            lines[i].baseline = baseline;
        }
        out_.textHeight_ = lines.back().baseline + lines.back().descent;
        // -1 stands for "no height given", since 0 is a height that a box may have.
        const float boxHeight = box_.height && std::isfinite(*box_.height) ? std::max(0.0f, *box_.height) : -1;
        out_.boxHeight_ = boxHeight >= 0 ? boxHeight : out_.textHeight_;
        // Negative when the text is higher than the box: centred text then sticks out equally
        // above and below, bottom-aligned text above.
        const float room = out_.boxHeight_ - out_.textHeight_;
        const float dy = out_.format_.verticalAlign == VerticalAlign::Middle   ? room / 2
                         : out_.format_.verticalAlign == VerticalAlign::Bottom ? room
                                                                               : 0;
        for (TextLine& line : lines) {
            const float free = out_.boxWidth_ - line.width;
            switch (out_.format_.align) {
            case HorizontalAlign::Center:
                line.x = free / 2;
                break;
            case HorizontalAlign::Right:
                line.x = free;
                break;
            default:
                line.x = 0;
            }
            line.baseline += dy;
            // Until now the glyphs were relative to the line's start and baseline. This must
            // happen exactly once per line.
            for (std::size_t g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
                out_.glyphs_[g].x += line.x;
                out_.glyphs_[g].pen += line.x;
                out_.glyphs_[g].y += line.baseline;
            }
        }
    }

    // Only a view: make() creates and runs the shaper in one expression, while the caller's text
    // is alive.
    std::string_view text_;
    std::vector<utf8::Char> chars_;
    TextBox box_;
    std::optional<float> width_;
    float size_ = 0;
    float letterSpacing_ = 0;
    float leading_ = 0;
    ResolvedFont fallback_;
    std::vector<hb_feature_t> features_;
    std::vector<Cluster> clusters_;
    std::vector<ShapedGlyph> glyphs_;
    TextLayout out_;
};

TextLayout TextLayout::make(const FontLibrary& library, std::string_view text, const TextFormat& format,
                            const TextBox& box) {
    return TextShaper(library, text, format, box).run();
}

bool TextLayout::fits(std::optional<float> width, std::optional<float> height) const {
    // A side that is not given sets no limit. Cut words count as too wide even though each piece
    // fits, so fitFontSize() goes on shrinking until words stay whole.
    const bool wide = width && (textWidth_ > *width + EPSILON || brokeWords_);
    const bool high = height && textHeight_ > *height + EPSILON;
    return !wide && !high;
}

int TextLayout::lineOf(std::size_t offset) const {
    int found = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // The last line that begins at or before the offset wins. With lines beginning at 0 and 4,
        // offset 4 belongs to the second, so a caret at a wrap stands at the start of the new
        // line.
        if (lines_[i].begin <= offset) {
            found = static_cast<int>(i);
        }
    }
    return found;
}

namespace {
/// The caret places of a line: each cluster's first byte with its pen position, and the line's end.
std::vector<std::pair<std::size_t, float>> caretStops(const TextLine& line, const std::vector<PlacedGlyph>& glyphs) {
    std::vector<std::pair<std::size_t, float>> stops;
    for (std::size_t g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
        // Glyphs of one cluster, such as a letter and its accent, share a single stop.
        if (stops.empty() || glyphs[g].cluster != stops.back().first) {
            stops.emplace_back(glyphs[g].cluster, glyphs[g].pen);
        }
    }
    float end = line.x + line.width;
    if (!stops.empty()) {
        // Trailing blanks start beyond the line's width, and the end must not lie left of the last
        // stop.
        end = std::max(end, stops.back().second);
    }
    // After this there is at least one stop, so the front() and back() calls here and in the
    // callers hold.
    if (stops.empty() || stops.back().first < line.end) {
        stops.emplace_back(line.end, end);
    } else {
        stops.back().second = std::max(stops.back().second, end);
    }
    if (stops.front().first > line.begin) {
        stops.insert(stops.begin(), {line.begin, stops.front().second});
    }
    return stops;
}
} // namespace

float TextLayout::caretX(std::size_t offset) const {
    if (lines_.empty()) {
        return 0;
    }
    const TextLine& line = lines_[static_cast<std::size_t>(lineOf(offset))];
    const auto stops = caretStops(line, glyphs_);
    for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
        const auto [a, ax] = stops[i];
        const auto [b, bx] = stops[i + 1];
        if (offset < b) {
            // Inside a cluster the caret moves in proportion to the bytes: halfway through a
            // two-byte ligature from x 10 to 20 it stands at 15.
            const float t = offset <= a ? 0 : static_cast<float>(offset - a) / static_cast<float>(b - a);
            return ax + (bx - ax) * t;
        }
    }
    // An offset at or past the last stop gets the end of the line.
    return stops.back().second;
}

std::size_t TextLayout::offsetAt(Point point) const {
    if (lines_.empty()) {
        return 0;
    }
    // Points above the text fall to the first line, points below it to the last.
    std::size_t index = 0;
    for (std::size_t i = 1; i < lines_.size(); ++i) {
        // The boundary between two lines lies halfway through the gap between them.
        if (point.y >= (lines_[i - 1].baseline + lines_[i - 1].descent + lines_[i].top()) / 2) {
            index = i;
        }
    }
    const auto stops = caretStops(lines_[index], glyphs_);
    std::size_t best = stops.front().first;
    float distance = std::numeric_limits<float>::max();
    for (const auto& [offset, x] : stops) {
        // Strictly less, so at equal distance the earlier offset stays. Only stops are returned,
        // so the answer does not split a cluster.
        if (std::abs(x - point.x) < distance) {
            distance = std::abs(x - point.x);
            best = offset;
        }
    }
    return best;
}

float fitFontSize(const FontLibrary& library, std::string_view text, const TextFormat& format, const TextBox& box,
                  float minSize, float step) {
    // Written as a negation so that NaN is caught along with 0 and negative steps.
    if (!(step > 0)) {
        step = 1;
    }
    const float start = finiteOr(format.size, 0);
    minSize = std::max(finiteOr(minSize, 0), 0.0f);
    TextFormat trial = format;
    const auto fitsAt = [&](float size) {
        trial.size = size;
        return TextLayout::make(library, text, trial, box).fits(box.width, box.height);
    };
    // Nothing grows: a text already at or below the least size keeps its size.
    if (start <= minSize) {
        return start;
    }
    if (fitsAt(start)) {
        return start;
    }
    // The answer is start - k * step for the least k that fits, within the steps that stay above the least size.
    const auto steps = static_cast<long>(std::floor((start - minSize) / step + EPSILON));
    long fails = 0;
    long fitting = steps + 1; // that is, none
    // Halving keeps the number of full layouts small and takes for granted that a text which fits
    // at one size fits at smaller ones. `fails` is known not to fit, `fitting` fits or means none.
    // From 20 down to 10 by 2, if 14 is the largest that fits: 14 fits, 18 and 16 do not, so 14 is
    // returned.
    while (fails + 1 < fitting) {
        const long middle = fails + (fitting - fails) / 2;
        if (fitsAt(start - static_cast<float>(middle) * step)) {
            fitting = middle;
        } else {
            fails = middle;
        }
    }
    // When no step fits, the least size is the answer, whether or not the text fits there.
    return fitting <= steps ? start - static_cast<float>(fitting) * step : minSize;
}

} // namespace tovik
