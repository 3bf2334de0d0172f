/*
 * Turns a font description and its page textures into glyphs and kernings, and sets text with
 * them. `layout` picks a size and has `setAt` do the work: decode the text, split it into
 * paragraphs, wrap these into lines, and place the glyphs once the widest line and the total
 * height are known. With automatic scaling, `setAt` runs afresh for each size tried. Glyph
 * measures and kernings stay in the description's units and are scaled while setting, so one font
 * serves every size. A library maps names to shared fonts.
 */
#include "platform/text/BitmapFont.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/Texture.h"
#include "platform/text/Utf8.h"

namespace tovik {

namespace {

// A glyph's rectangle may stray this far (in points) past its page from rounding in the tool that made it.
constexpr float PAGE_SLACK = 0.01f;
// Absorbs float rounding, so that text measuring exactly the given width neither wraps nor counts
// as too large.
constexpr float EPSILON = 1e-3f;

// The first character fills the upper half and the second the lower, so "AV" and "VA" have
// separate kernings.
[[nodiscard]] std::uint64_t pairKey(char32_t first, char32_t second) {
    return static_cast<std::uint64_t>(first) << 32 | second;
}

[[nodiscard]] float finite(float v) {
    return std::isfinite(v) ? v : 0;
}

/// One character ready to be set: its glyph (none shows nothing), its advance in units with the kerning before it.
struct Item {
    const BitmapGlyph* glyph = nullptr;
    float kerning = 0;
    // Scaled, with `kerning` included but without letter spacing; whoever clears the kerning must
    // take it off here too.
    float advance = 0;
    std::size_t offset = 0;
    bool blank = false;
};

} // namespace

// Throws `FontError` when a described page has no texture; textures beyond the described pages are
// accepted. Single glyphs that cannot be used are dropped instead, and the font is still made. A
// description without a size takes its line height as the size.
BitmapFont::BitmapFont(const BitmapFontDescription& description, std::vector<std::shared_ptr<Texture>> pages,
                       std::string_view source)
    : name_(description.face), size_(description.size > 0 ? description.size : description.lineHeight),
      lineHeight_(description.lineHeight), baseline_(description.base), pages_(std::move(pages)) {
    const std::string where = source.empty() ? "bitmap font '" + name_ + "'" : std::string(source);
    if (pages_.size() < description.pages.size()) {
        throw FontError(fmt::format("{}: {} page pictures described, {} textures given", where,
                                    description.pages.size(), pages_.size()));
    }
    for (std::size_t i = 0; i < description.pages.size(); ++i) {
        if (!pages_[i]) {
            throw FontError(fmt::format("{}: page {} ('{}') has no texture", where, i, description.pages[i]));
        }
    }
    // Stands in for blanks that the font has no glyph for: with a line height of 32 they advance
    // by 8.
    blank_.xAdvance = lineHeight_ / 4;
    for (const BitmapFontDescription::Glyph& g : description.glyphs) {
        if (g.page < 0 || static_cast<std::size_t>(g.page) >= description.pages.size()) {
            continue;
        }
        // Starts without a texture. A glyph with an empty region, such as a space, is stored that
        // way and still moves the pen by its advance.
        BitmapGlyph glyph{g.id, nullptr, g.region.width, g.region.height, g.xOffset, g.yOffset, g.xAdvance};
        if (g.region.width > 0 && g.region.height > 0) {
            const std::shared_ptr<Texture>& page = pages_[static_cast<std::size_t>(g.page)];
            // The description counts in the page picture's pixels; a trimmed atlas region starts inside it.
            const float s = page->scale() > 0 ? page->scale() : 1;
            const Point shift = page->frame() ? Point{page->frame()->x, page->frame()->y} : Point{};
            // Only the texture region is converted to the page's points; the glyph's own measures
            // stay in font units. On a page of scale 2 without a frame, a region at x = 100 starts
            // at 50.
            const Rect region{g.region.x / s + shift.x, g.region.y / s + shift.y, g.region.width / s,
                              g.region.height / s};
            if (region.x < -PAGE_SLACK || region.y < -PAGE_SLACK || region.right() > page->regionWidth() + PAGE_SLACK ||
                region.bottom() > page->regionHeight() + PAGE_SLACK) {
                log::warn("{}: char {} lies outside its page texture; it is left out", where, +g.id);
                // The glyph is then unknown to the font, so `setAt` shows '?' in its place, or
                // uses `blank_` if it is a blank.
                continue;
            }
            glyph.texture = Texture::fromRegion(page, region);
        }
        // When an id comes twice, the later usable glyph replaces the earlier.
        glyphs_[g.id] = std::move(glyph);
    }
    for (const BitmapFontDescription::Kerning& k : description.kernings) {
        kernings_[pairKey(k.first, k.second)] = k.amount;
    }
}

// Asks for the page textures in the order of the description, because glyphs refer to pages by
// index. A null texture from the callback makes the constructor throw.
std::shared_ptr<BitmapFont>
BitmapFont::load(std::string_view description, std::string_view source,
                 const std::function<std::shared_ptr<Texture>(const std::string& file)>& pageTexture) {
    const BitmapFontDescription parsed = BitmapFontDescription::parse(description, source);
    std::vector<std::shared_ptr<Texture>> pages;
    for (const std::string& file : parsed.pages) {
        pages.push_back(pageTexture(file));
    }
    return std::make_shared<BitmapFont>(parsed, std::move(pages), source);
}

// Null for a character the font lacks. The pointer leads into the font's own table, so it must not
// be used after the font is gone.
const BitmapGlyph* BitmapFont::glyph(char32_t id) const {
    auto found = glyphs_.find(id);
    return found == glyphs_.end() ? nullptr : &found->second;
}

// In font units, and 0 for a pair that is not listed; `setAt` scales it.
float BitmapFont::kerning(char32_t first, char32_t second) const {
    auto found = kernings_.find(pairKey(first, second));
    return found == kernings_.end() ? 0 : found->second;
}

BitmapTextLayout BitmapFont::layout(std::string_view text, const BitmapTextFormat& format, float width,
                                    float height) const {
    // A width or height that is 0, negative or not finite ends up as 0, which means no limit in
    // that direction.
    width = std::max(finite(width), 0.0f);
    height = std::max(finite(height), 0.0f);
    const float start = finite(format.size) > 0 ? format.size : size_;
    const auto fits = [&](const BitmapTextLayout& l) {
        return (width <= 0 || l.textWidth <= width + EPSILON) && (height <= 0 || l.textHeight <= height + EPSILON);
    };
    BitmapTextLayout best = setAt(text, format, start, width, height);
    if (!format.autoScale || fits(best) || start <= 1) {
        return best;
    }
    // Whole units down from the size, the least being 1: the fewest steps that fit.
    const auto steps = static_cast<long>(std::floor(start - 1));
    long fails = 0;
    long fitting = steps;
    // Set the smallest size first, so that `best` holds a result even if nothing fits; in that
    // case the smallest is returned, overflowing.
    best = setAt(text, format, start - static_cast<float>(steps), width, height);
    // `fails` is a step count known not to fit, and `best` always belongs to `fitting`. From size
    // 20 there are 19 steps: after size 1 comes step 9, size 11; if that fits, step 4, size 16.
    // The halving relies on smaller sizes fitting whenever a larger one does.
    while (fails + 1 < fitting) {
        const long middle = fails + (fitting - fails) / 2;
        BitmapTextLayout trial = setAt(text, format, start - static_cast<float>(middle), width, height);
        if (fits(trial)) {
            fitting = middle;
            best = std::move(trial);
        } else {
            fails = middle;
        }
    }
    return best;
}

BitmapTextLayout BitmapFont::setAt(std::string_view text, const BitmapTextFormat& format, float size, float width,
                                   float height) const {
    BitmapTextLayout out;
    out.size = size;
    // A font made at size 32 and set at 24 gives 0.75. Letter spacing and leading are not
    // multiplied by it, so automatic scaling shrinks the glyphs but not these gaps.
    const float k = size_ > 0 ? size / size_ : 1;
    const float spacing = finite(format.letterSpacing);
    const float leading = finite(format.leading);
    const BitmapGlyph* unknown = glyph(U'?');

    struct Line {
        std::vector<Item> items;
        float width = 0;
        std::size_t blanks = 0;
        // Whether the line ends its paragraph; justified text leaves such a line unstretched.
        bool last = true;
    };
    std::vector<Line> lines;
    const std::vector<utf8::Char> chars = utf8::decode(text);
    std::size_t i = 0;
    // Runs at least once, so empty text still gives one line, and a break at the very end gives an
    // empty line after it. The height below subtracts 1 from the number of lines and depends on
    // this.
    while (true) {
        // One paragraph.
        std::vector<Item> items;
        char32_t previous = 0;
        for (; i < chars.size() && !utf8::isLineBreak(chars[i].codepoint); ++i) {
            const char32_t c = chars[i].codepoint;
            Item item;
            item.offset = chars[i].offset;
            item.blank = utf8::isBlank(c);
            item.glyph = glyph(c);
            if (item.glyph == nullptr) {
                item.glyph = item.blank ? &blank_ : unknown;
            }
            if (item.glyph == nullptr) {
                // Without even a '?' the character vanishes. `previous` stays as it was, so its
                // neighbours are kerned as if they stood side by side.
                continue;
            }
            // Looked up by the characters of the text, even where '?' is shown in place of one.
            item.kerning = format.kerning && previous != 0 ? kerning(previous, c) * k : 0;
            item.advance = item.kerning + item.glyph->xAdvance * k;
            items.push_back(item);
            previous = c;
        }
        std::size_t begin = 0;
        // Tested at the end, so that an empty paragraph still produces its line.
        do {
            // Greedy: as many items as fit, broken after the last blank, or between letters for a long word.
            Line line;
            float pen = 0;
            std::size_t end = items.size();
            std::size_t lastBlank = items.size();
            for (std::size_t j = begin; j < items.size(); ++j) {
                const float advance = items[j].advance - (j == begin ? items[j].kerning : 0);
                // `j > begin` puts at least one item on every line; without it a box narrower than
                // a letter would loop for ever. Blanks never cause a break and may hang over the
                // edge.
                if (format.wordWrap && width > 0 && j > begin && !items[j].blank && pen + advance > width + EPSILON) {
                    // `lastBlank` equals the item count while the line has no blank. With "ab cd",
                    // 10 units a character and a width of 35, 'c' would reach 40, so the line ends
                    // after the blank and "cd" moves down.
                    end = lastBlank < items.size() ? lastBlank + 1 : j;
                    break;
                }
                pen += advance + spacing;
                if (items[j].blank) {
                    lastBlank = j;
                }
            }
            while (end < items.size() && items[end].blank) {
                ++end;
            }
            line.items.assign(items.begin() + static_cast<std::ptrdiff_t>(begin),
                              items.begin() + static_cast<std::ptrdiff_t>(end));
            if (!line.items.empty()) {
                // The kerning refers to a character on the line above. The wrapping test left it
                // out as well, so both measures agree.
                line.items.front().advance -= line.items.front().kerning;
                line.items.front().kerning = 0;
            }
            // Blanks at the end stay among the items but count neither for the width nor for
            // justifying; otherwise centred and right-aligned lines would look shifted to the
            // left.
            std::size_t content = line.items.size();
            while (content > 0 && line.items[content - 1].blank) {
                --content;
            }
            for (std::size_t j = 0; j < content; ++j) {
                line.width += line.items[j].advance + (j + 1 < content ? spacing : 0);
                line.blanks += line.items[j].blank ? 1 : 0;
            }
            line.last = end >= items.size();
            lines.push_back(std::move(line));
            begin = end;
        } while (begin < items.size());
        if (i >= chars.size()) {
            break;
        }
        // A carriage return followed by a line feed is one break, not two.
        const bool crlf = chars[i].codepoint == U'\r' && i + 1 < chars.size() && chars[i + 1].codepoint == U'\n';
        i += crlf ? 2 : 1;
    }

    const float lineStep = lineHeight_ * k + leading;
    out.numLines = static_cast<int>(lines.size());
    for (const Line& line : lines) {
        out.textWidth = std::max(out.textWidth, line.width);
    }
    // Leading lies between lines only. Three lines of height 32 at k = 0.5 with a leading of 2
    // make 48 + 4 = 52.
    out.textHeight =
        static_cast<float>(lines.size()) * lineHeight_ * k + static_cast<float>(lines.size() - 1) * leading;
    out.boxWidth = width > 0 ? width : out.textWidth;
    out.boxHeight = height > 0 ? height : out.textHeight;
    // Negative when the text is taller than the box: centred text then sticks out equally above
    // and below, bottom-aligned text at the top.
    const float room = out.boxHeight - out.textHeight;
    float y = format.verticalAlign == VerticalAlign::Middle   ? room / 2
              : format.verticalAlign == VerticalAlign::Bottom ? room
                                                              : 0;
    for (const Line& line : lines) {
        const float free = out.boxWidth - line.width;
        float x = format.align == HorizontalAlign::Center  ? free / 2
                  : format.align == HorizontalAlign::Right ? free
                                                           : 0;
        // Shares the free width among the blanks, so 12 units over 3 blanks add 4 to each. Lines
        // that are not stretched stay at the left.
        const float spread = format.align == HorizontalAlign::Justify && !line.last && line.blanks > 0 && free > 0
                                 ? free / static_cast<float>(line.blanks)
                                 : 0;
        for (const Item& item : line.items) {
            // Kerning moves the pen before the glyph is placed, and is therefore taken out of the
            // advance added afterwards.
            x += item.kerning;
            if (item.glyph->texture) {
                out.glyphs.push_back(
                    {item.glyph, x + item.glyph->xOffset * k, y + item.glyph->yOffset * k, k, item.offset});
            }
            x += item.advance - item.kerning + spacing + (item.blank ? spread : 0);
        }
        y += lineStep;
    }
    return out;
}

// Made on the first call, so it can be used from static initialisers whatever order they run in.
BitmapFontLibrary& BitmapFontLibrary::shared() {
    static BitmapFontLibrary library;
    return library;
}

// A null font is ignored, and an empty name means the font's own. A name already taken gets the
// new font, while holders of the old one keep it alive.
void BitmapFontLibrary::registerFont(std::shared_ptr<const BitmapFont> font, std::string name) {
    if (!font) {
        return;
    }
    if (name.empty()) {
        name = font->name();
    }
    fonts_[std::move(name)] = std::move(font);
}

// Null for an unknown name. The caller shares ownership, so the font stays valid if the name is
// registered again.
std::shared_ptr<const BitmapFont> BitmapFontLibrary::font(std::string_view name) const {
    auto found = fonts_.find(name);
    return found == fonts_.end() ? nullptr : found->second;
}

} // namespace tovik
