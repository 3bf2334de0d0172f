#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tovik {

/// Where the lines of a text stand across its box. Justified lines fill the width, but for the last line of each
/// paragraph, which stands left.
enum class HorizontalAlign : unsigned char { Left, Center, Right, Justify };
/// Where the block of lines stands within the height of its box.
enum class VerticalAlign : unsigned char { Top, Middle, Bottom };

/// How a text looks and is laid out: the same for all of it. Sizes and distances are in units of the text's own space
/// (stage units for a text on the stage); a drawing scale turns them into pixels.
struct TextFormat {
    /// A registered face name; an unknown one falls back to the library's default face.
    std::string font;
    /// The em size.
    float size = 12;
    /// 0xRRGGBB.
    std::uint32_t color = 0x000000;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    /// The font's own pair kerning.
    bool kerning = true;
    /// Extra space between lines; may be negative.
    float leading = 0;
    /// Extra space after each letter; ligatures are not formed while it is set.
    float letterSpacing = 0;
    HorizontalAlign align = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    /// A stroke around every glyph, drawn below it; 0 draws none.
    float outlineWidth = 0;
    std::uint32_t outlineColor = 0x000000;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

/// A font file or a font description that cannot be used.
class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tovik
