#pragma once

#include <string_view>

namespace tovik {

/// Registers the game's embedded fonts: the vector font of every layout text under `MAIN_FONT_NAME`, and the bitmap
/// font of the play field's basket labels, face "DR Agu 28". The display root makes one while it sets itself up; a
/// font that is missing or damaged is logged and left out.
class FontManager final {
public:
    static constexpr std::string_view MAIN_FONT_NAME = "Marvin";
    static constexpr std::string_view BITMAP_FONT_NAME = "DR Agu 28";

    FontManager();

    [[nodiscard]] bool hasMainFont() const { return mainFont_; }
    [[nodiscard]] bool hasBitmapFont() const { return bitmapFont_; }

private:
    void registerFaces();
    bool mainFont_ = false;
    bool bitmapFont_ = false;
};

} // namespace tovik
