#pragma once

#include <memory>

#include "platform/controls/StockPictures.h"
#include "platform/controls/Theme.h"
#include "platform/render/Texture.h"
#include "platform/text/TextFormat.h"

namespace tovik {

class DisplayObject;

/// The kit's own look, for controls that the game gives none: lit, rounded skins drawn once into textures and
/// stretched as nine-slice images, and plain text formats in the default face. It styles buttons, labels, text
/// inputs, sliders, scrollers, lists and their stock renderers; a style sets only what the control lacks.
class StockTheme : public Theme {
public:
    /// `scale` multiplies every size of the skins and texts.
    explicit StockTheme(float scale = 1);

    /// A fresh skin of one of the stock pictures, for controls built in code.
    enum class Picture : unsigned char {
        ButtonUp,
        ButtonDown,
        ButtonHover,
        ButtonDisabled,
        ButtonSelected,
        Track,
        Fill,
        Thumb,
        Input,
        InputFocused,
        Panel,
        Row,
    };
    [[nodiscard]] std::shared_ptr<DisplayObject> skin(Picture picture) const;
    [[nodiscard]] const TextFormat& buttonFormat() const { return buttonFormat_; }
    [[nodiscard]] const TextFormat& textFormat() const { return textFormat_; }

private:
    struct Sheet {
        std::shared_ptr<Texture> texture;
        Rect grid;
    };
    void addPicture(Picture picture, const PanelLook& look);
    void setStyles();

    float scale_;
    Sheet sheets_[12];
    TextFormat buttonFormat_;
    TextFormat textFormat_;
    TextFormat promptFormat_;
};

} // namespace tovik
