#pragma once

#include <memory>
#include <vector>

#include "platform/controls/TextRenderer.h"
#include "platform/text/BitmapFilter.h"

namespace tovik {

class FontLibrary;
class TextSprite;

/// The stock text renderer: a text sprite, which draws the text with its outline and filters into textures.
class TextSpriteRenderer : public TextRenderer {
public:
    [[nodiscard]] const std::vector<BitmapFilter>& filters() const { return filters_; }
    void setFilters(std::vector<BitmapFilter> filters);
    /// The fonts to lay the text out in; the shared library unless given. Not owned.
    void setFontLibrary(const FontLibrary* library);
    [[nodiscard]] TextSprite& sprite() const { return *sprite_; }

    [[nodiscard]] Point measureText() override;
    [[nodiscard]] float baseline() override;

protected:
    void created() override;
    void draw() override;

private:
    [[nodiscard]] const FontLibrary& fonts() const;

    std::shared_ptr<TextSprite> sprite_;
    std::vector<BitmapFilter> filters_;
    const FontLibrary* library_ = nullptr;
};

} // namespace tovik
