#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/controls/Layout.h"
#include "platform/text/BitmapFilter.h"
#include "platform/text/TextFormat.h"

namespace tovik {

class TextSprite;
class TouchEvent;

/// The looks of a button: at rest, pressed, with the mouse over it, and disabled.
enum class ButtonState : unsigned char { Up, Down, Hover, Disabled };
/// "up", "down", "hover" or "disabled".
[[nodiscard]] const char* buttonStateName(ButtonState state);

/// Where a button's icon stands beside its label.
enum class IconPosition : unsigned char { Left, Top, Right, Bottom };

namespace button_events {
/// Raised, with the new state's name as data, each time the state changes to another one.
inline constexpr const char* STATE_CHANGE = "stateChange";
} // namespace button_events

/// A control that the player presses. It shows one skin (any display object) per state, the default skin where a
/// state has none, and an optional label and icon centred within its paddings; without a size of its own it is as
/// large as its skin, or as its content where that is larger.
///
/// A press is a touch that begins on the button and ends over it, on the button itself and not on anything that
/// covers it; then the button raises "triggered" (a toggle button first changes its selection and raises "change").
/// While pressed it shows "down" when the touch is over it and "up" when not. A disabled button shows its disabled
/// skin and answers no touch. When a scroller beneath takes the touch over, the press is let go.
class Button : public Control {
public:
    [[nodiscard]] ButtonState currentState() const { return state_; }

    /// The skin of states that have none of their own.
    [[nodiscard]] const std::shared_ptr<DisplayObject>& defaultSkin() const { return defaultSkin_; }
    void setDefaultSkin(std::shared_ptr<DisplayObject> skin);
    /// A state's own skin, or none.
    [[nodiscard]] const std::shared_ptr<DisplayObject>& skin(ButtonState state) const;
    void setSkin(ButtonState state, std::shared_ptr<DisplayObject> skin);
    /// Skins for the selected toggle: its state's own, else the default selected one, else the unselected skins.
    [[nodiscard]] const std::shared_ptr<DisplayObject>& defaultSelectedSkin() const { return defaultSelectedSkin_; }
    void setDefaultSelectedSkin(std::shared_ptr<DisplayObject> skin);
    void setSelectedSkin(ButtonState state, std::shared_ptr<DisplayObject> skin);
    /// Whether any skin is set.
    [[nodiscard]] bool hasSkin() const;
    /// The skin shown now, or none.
    [[nodiscard]] DisplayObject* currentSkin() const;

    [[nodiscard]] const std::string& label() const { return label_; }
    void setLabel(std::string label);
    [[nodiscard]] const TextFormat& labelFormat() const { return labelFormat_; }
    void setLabelFormat(TextFormat format);
    /// The label's format while disabled; none keeps the usual one.
    void setDisabledLabelFormat(std::optional<TextFormat> format);
    /// The label's format while selected; none keeps the usual one.
    void setSelectedLabelFormat(std::optional<TextFormat> format);
    void setLabelFilters(std::vector<BitmapFilter> filters);
    /// The label's text sprite, once there is a label.
    [[nodiscard]] TextSprite* labelSprite() const { return labelSprite_.get(); }
    [[nodiscard]] const std::shared_ptr<DisplayObject>& icon() const { return icon_; }
    void setIcon(std::shared_ptr<DisplayObject> icon);
    [[nodiscard]] IconPosition iconPosition() const { return iconPosition_; }
    void setIconPosition(IconPosition position);
    /// Where the icon and label stand across the button; centred unless told.
    [[nodiscard]] HorizontalLayoutAlign horizontalAlign() const { return horizontalAlign_; }
    void setHorizontalAlign(HorizontalLayoutAlign align);
    /// Between icon and label.
    [[nodiscard]] float gap() const { return gap_; }
    void setGap(float gap);
    void setPadding(float padding);
    void setPaddings(float top, float right, float bottom, float left);

    /// A toggle button changes its selection with each press.
    [[nodiscard]] bool isToggle() const { return toggle_; }
    void setToggle(bool toggle) { toggle_ = toggle; }
    [[nodiscard]] bool isSelected() const { return selected_; }
    /// Raises "change" when the selection changes, by a press or from code.
    void setSelected(bool selected);
    /// Whether the mouse pointer shows a hand over the button.
    [[nodiscard]] bool useHandCursor() const { return handCursor_; }
    void setUseHandCursor(bool hand) { handCursor_ = hand; }

    void setEnabled(bool enabled) override;
    [[nodiscard]] std::string_view styleKind() const override { return "Button"; }
    /// The whole own rectangle takes touches, and the button stands for everything on it.
    [[nodiscard]] DisplayObject* hitTest(Point local) override;

protected:
    void created() override;
    void draw() override;
    /// What a completed press does.
    virtual void trigger();
    void setState(ButtonState state);

private:
    struct SkinEntry {
        std::shared_ptr<DisplayObject> skin;
        std::optional<Point> natural;
    };
    void touched(Event& event);
    void hoverEntered();
    void hoverLeft();
    void touchClaimed(Event& event);
    [[nodiscard]] bool isOver(Point global) const;
    [[nodiscard]] const std::shared_ptr<DisplayObject>& skinFor(ButtonState state, bool selected) const;
    void adopt(const std::shared_ptr<DisplayObject>& skin);
    void release(const std::shared_ptr<DisplayObject>& old);
    [[nodiscard]] Point naturalSize(SkinEntry& entry);
    void refreshLabel();

    ButtonState state_ = ButtonState::Up;
    std::shared_ptr<DisplayObject> defaultSkin_;
    std::array<std::shared_ptr<DisplayObject>, 4> skins_;
    std::shared_ptr<DisplayObject> defaultSelectedSkin_;
    std::array<std::shared_ptr<DisplayObject>, 4> selectedSkins_;
    std::vector<SkinEntry> known_;

    std::string label_;
    TextFormat labelFormat_;
    std::optional<TextFormat> disabledLabelFormat_;
    std::optional<TextFormat> selectedLabelFormat_;
    std::vector<BitmapFilter> labelFilters_;
    std::shared_ptr<TextSprite> labelSprite_;
    std::shared_ptr<DisplayObject> icon_;
    IconPosition iconPosition_ = IconPosition::Left;
    HorizontalLayoutAlign horizontalAlign_ = HorizontalLayoutAlign::Center;
    float gap_ = 0;
    float paddingTop_ = 0, paddingRight_ = 0, paddingBottom_ = 0, paddingLeft_ = 0;

    bool toggle_ = false;
    bool selected_ = false;
    bool handCursor_ = true;
    bool hovered_ = false;
    int touchId_ = -1;
};

} // namespace tovik
