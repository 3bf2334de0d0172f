/*
 * Gives controls a stock look. The constructor paints each picture once into a texture with its
 * nine-slice grid, fills in the text formats, and registers one style function per kind of
 * control. A style function receives a control, checks what it already has, and hands it new skins
 * from skin() along with paddings and formats. These functions hold a pointer to the theme and
 * read its sheets and formats when they run, so the theme has to stay alive and in place as long
 * as a style can be applied.
 */
#include "platform/controls/StockTheme.h"

#include "platform/controls/Button.h"
#include "platform/controls/DefaultItemRenderer.h"
#include "platform/controls/Label.h"
#include "platform/controls/List.h"
#include "platform/controls/NineSliceImage.h"
#include "platform/controls/Scroller.h"
#include "platform/controls/Slider.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Quad.h"

namespace tovik {
namespace {

// Pixels per point of the pictures, so that they stay sharp on a screen with more pixels than stage units.
constexpr float pictureScale = 2;

// Outline width and fill opacity keep the PanelLook defaults; a picture that needs others changes
// the returned look before it is drawn, as the row does.
PanelLook look(float width, float height, float radius, std::uint32_t top, std::uint32_t bottom, std::uint32_t outline,
               float shadow, float gloss) {
    PanelLook l;
    l.width = width;
    l.height = height;
    l.radius = radius;
    l.top = top;
    l.bottom = bottom;
    l.outline = outline;
    l.shadow = shadow;
    l.gloss = gloss;
    l.scale = pictureScale;
    return l;
}

} // namespace

// Sizes are in points and grow with the scale: at 1.5 a button picture is 72 by 78 points, painted
// as 144 by 156 pixels.
StockTheme::StockTheme(float scale) : scale_(scale) {
    const float s = scale_;
    addPicture(Picture::ButtonUp, look(48 * s, 52 * s, 14 * s, 0x6CC4FF, 0x2A86D8, 0x1B5A96, 4 * s, 0.45f));
    // Same size as the other button pictures but with a shadow of 1 instead of 4, so at scale 1
    // the body is 50 high rather than 47 and reaches further down.
    addPicture(Picture::ButtonDown, look(48 * s, 52 * s, 14 * s, 0x3A93D8, 0x2369AE, 0x174C80, 1 * s, 0.15f));
    addPicture(Picture::ButtonHover, look(48 * s, 52 * s, 14 * s, 0x8AD3FF, 0x3C97E6, 0x1B5A96, 4 * s, 0.55f));
    addPicture(Picture::ButtonDisabled, look(48 * s, 52 * s, 14 * s, 0xC9D1D8, 0x9AA5AF, 0x6C7781, 3 * s, 0.3f));
    addPicture(Picture::ButtonSelected, look(48 * s, 52 * s, 14 * s, 0x8FE08A, 0x3FA83A, 0x26702A, 4 * s, 0.45f));
    addPicture(Picture::Track, look(40 * s, 16 * s, 7 * s, 0x44576A, 0x6C8196, 0x2C3A48, 0, 0.05f));
    addPicture(Picture::Fill, look(40 * s, 16 * s, 7 * s, 0xFFE07A, 0xF2A526, 0xB06C12, 0, 0.5f));
    // The radius of 18 is cut in drawPanel() to half of the 35 by 35 body, which makes the thumb a
    // circle at scale 1.
    addPicture(Picture::Thumb, look(36 * s, 39 * s, 18 * s, 0xFFFFFF, 0xCFE0EF, 0x2A6FB0, 3 * s, 0.5f));
    addPicture(Picture::Input, look(48 * s, 46 * s, 10 * s, 0xF2F6FA, 0xFFFFFF, 0x8FA6BC, 2 * s, 0));
    addPicture(Picture::InputFocused, look(48 * s, 46 * s, 10 * s, 0xF2F8FF, 0xFFFFFF, 0x2A86D8, 2 * s, 0));
    addPicture(Picture::Panel, look(64 * s, 64 * s, 18 * s, 0xFBFDFF, 0xE2ECF6, 0x8FA6BC, 5 * s, 0.2f));
    PanelLook row = look(40 * s, 40 * s, 10 * s, 0xC9E7FF, 0x9CD2FF, 0x5AA6E6, 0, 0.3f);
    // Has to be set before addPicture(), which paints the look at once.
    row.outlineWidth = 1.5f * s;
    addPicture(Picture::Row, row);

    buttonFormat_.size = 22 * s;
    buttonFormat_.color = 0xFFFFFF;
    buttonFormat_.bold = true;
    buttonFormat_.outlineWidth = 2 * s;
    buttonFormat_.outlineColor = 0x174C80;
    textFormat_.size = 20 * s;
    textFormat_.color = 0x27394A;
    // Copied once size and colour are set, so the prompt differs from the text only in colour and
    // slant.
    promptFormat_ = textFormat_;
    promptFormat_.color = 0x8A9BAB;
    promptFormat_.italic = true;
    setStyles();
}

void StockTheme::addPicture(Picture picture, const PanelLook& l) {
    // The enum value is the index, so sheets_ needs a slot for each Picture; a new picture means a
    // larger array. Grid and texture come from the same look and therefore fit each other.
    sheets_[static_cast<int>(picture)] = {Texture::fromPixels(drawPanel(l), l.scale), panelGrid(l)};
}

std::shared_ptr<DisplayObject> StockTheme::skin(Picture picture) const {
    const Sheet& sheet = sheets_[static_cast<int>(picture)];
    // Each call makes a new image over the shared texture, because a display object can stand
    // under only one parent at a time.
    return make<NineSliceImage>(sheet.texture, sheet.grid);
}

void StockTheme::setStyles() {
    const float s = scale_;
    // The cast below is unchecked, so the name given to setStyle() must belong to controls of
    // exactly that class. The same holds for every style here.
    setStyle("Button", [this, s](Control& control) {
        auto& button = static_cast<Button&>(control);
        // Skins, paddings and gap go together: a button that brings its own skin also keeps its
        // own spacing.
        if (!button.hasSkin()) {
            button.setDefaultSkin(skin(Picture::ButtonUp));
            button.setSkin(ButtonState::Down, skin(Picture::ButtonDown));
            button.setSkin(ButtonState::Hover, skin(Picture::ButtonHover));
            button.setSkin(ButtonState::Disabled, skin(Picture::ButtonDisabled));
            button.setDefaultSelectedSkin(skin(Picture::ButtonSelected));
            button.setPaddings(10 * s, 22 * s, 14 * s, 22 * s);
            button.setGap(8 * s);
        }
        // A format equal to a default-constructed one counts as not set.
        if (button.labelFormat() == TextFormat{}) {
            button.setLabelFormat(buttonFormat_);
            TextFormat disabled = buttonFormat_;
            // The outline takes the colour of the outline in the matching picture; the selected
            // format below does the same.
            disabled.outlineColor = 0x6C7781;
            button.setDisabledLabelFormat(disabled);
            TextFormat selected = buttonFormat_;
            selected.outlineColor = 0x26702A;
            button.setSelectedLabelFormat(selected);
        }
    });
    setStyle("DefaultItemRenderer", [this, s](Control& control) {
        auto& row = static_cast<DefaultItemRenderer&>(control);
        if (!row.hasSkin()) {
            // An invisible quad serves as the resting skin, so a row shows a background only while
            // pressed or selected.
            auto clear = make<Quad>(10.0f, 10.0f);
            clear->setAlpha(0);
            row.setDefaultSkin(clear);
            row.setSkin(ButtonState::Down, skin(Picture::Row));
            row.setDefaultSelectedSkin(skin(Picture::Row));
            row.setPaddings(12 * s, 16 * s, 12 * s, 16 * s);
            row.setHorizontalAlign(HorizontalLayoutAlign::Left);
        }
        if (row.labelFormat() == TextFormat{}) {
            row.setLabelFormat(textFormat_);
        }
    });
    setStyle("Label", [this](Control& control) {
        auto& label = static_cast<Label&>(control);
        if (label.format() == TextFormat{}) {
            label.setFormat(textFormat_);
        }
    });
    setStyle("TextInput", [this, s](Control& control) {
        auto& input = static_cast<TextInput&>(control);
        if (!input.hasBackgroundSkin()) {
            input.setBackgroundSkin(skin(Picture::Input));
            input.setFocusedBackgroundSkin(skin(Picture::InputFocused));
            input.setPaddings(10 * s, 14 * s, 12 * s, 14 * s);
            input.setCaretColor(0x2A86D8);
        }
        if (input.format() == TextFormat{}) {
            input.setFormat(textFormat_);
            input.setPromptFormat(promptFormat_);
        }
    });
    setStyle("Slider", [this](Control& control) {
        auto& slider = static_cast<Slider&>(control);
        // Each part is checked by itself, so a slider with its own thumb still gets the stock
        // track and fill.
        if (!slider.trackSkin()) {
            slider.setTrackSkin(skin(Picture::Track));
        }
        if (!slider.fillSkin()) {
            slider.setFillSkin(skin(Picture::Fill));
        }
        if (!slider.thumbSkin()) {
            slider.setThumbSkin(skin(Picture::Thumb));
        }
    });
    const auto scroller = [this, s](Control& control) {
        auto& view = static_cast<Scroller&>(control);
        if (!view.backgroundSkin()) {
            view.setBackgroundSkin(skin(Picture::Panel));
            view.setPaddings(8 * s, 8 * s, 12 * s, 8 * s);
        }
        view.setScrollBarColor(0x1B5A96);
    };
    setStyle("List", scroller);
}

} // namespace tovik
