#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"

namespace tovik {

/// The parts of a control that a change can leave out of date. A control collects them and brings them up to date in
/// one pass, its validation.
enum class Invalidation : std::uint32_t {
    None = 0,
    Size = 1u << 0,
    Layout = 1u << 1,
    Data = 1u << 2,
    State = 1u << 3,
    Styles = 1u << 4,
    Skin = 1u << 5,
    Scroll = 1u << 6,
    Selected = 1u << 7,
    All = 0xFFFFu,
};
[[nodiscard]] constexpr Invalidation operator|(Invalidation a, Invalidation b) {
    return static_cast<Invalidation>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
[[nodiscard]] constexpr Invalidation operator&(Invalidation a, Invalidation b) {
    return static_cast<Invalidation>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}

/// Where a control stands in its parent's layout. Each layout reads its own fields and passes over the others: the
/// anchor layout the edge distances and centre offsets, the box and tiled layouts the shares of their room.
struct LayoutData {
    /// Distances from the parent's edges; with both of an axis the control stretches between them.
    std::optional<float> left, right, top, bottom;
    /// Offsets of the control's centre from the parent's centre.
    std::optional<float> horizontalCenter, verticalCenter;
    /// Shares of the parent's room, in percent.
    std::optional<float> percentWidth, percentHeight;

    friend bool operator==(const LayoutData&, const LayoutData&) = default;
};

/// The events that every control raises.
namespace control_events {
/// Once, when the control has first met the stage and been initialised.
inline constexpr const char* INITIALIZE = "initialize";
/// Once, after the control's first validation: from then on its sizes and children are real.
inline constexpr const char* CREATION_COMPLETE = "creationComplete";
/// Whenever the control's own size changes.
inline constexpr const char* RESIZE = "resize";
/// Broadcast into a subtree when a scroller takes over a touch (the data is the touch's id): whatever began to act on
/// that touch below lets go of it.
inline constexpr const char* TOUCH_CLAIMED = "touchClaimed";
/// "change" and "triggered", raised by the controls that have a value or a press.
inline constexpr const char* CHANGE = "change";
inline constexpr const char* TRIGGERED = "triggered";
} // namespace control_events

/// The base of the user-interface controls: a container that keeps a size of its own and brings itself up to date
/// lazily. Changes only mark parts as invalid (`invalidate`); the control is validated once before it is next drawn
/// (or at once by `validate`), and its `draw` then measures, lays out and skins for all the changes together.
///
/// Its own size is either given (`setWidth`, `setHeight`: the scale stays) or measured from its content at
/// validation, within its minimum and maximum. `width()` and `height()` read the size as displayed in the parent, the
/// own size times the scale. A control is initialised once, when it first joins the stage: the theme styles it, then
/// `initialize` runs; it is not validated before that.
class Control : public Sprite {
public:
    static constexpr float unbounded = std::numeric_limits<float>::infinity();

    ~Control() override;

    /// The own size times the scale; an invalid control is validated first.
    [[nodiscard]] float width() const override;
    [[nodiscard]] float height() const override;
    /// Gives the control its own width; the scale stays. Not a number lets the control measure its width again.
    void setWidth(float width) override;
    void setHeight(float height) override;
    void setSize(float width, float height);
    [[nodiscard]] std::optional<float> explicitWidth() const { return explicitWidth_; }
    [[nodiscard]] std::optional<float> explicitHeight() const { return explicitHeight_; }
    /// The own size, unscaled, as given or as last measured.
    [[nodiscard]] float actualWidth() const { return actualWidth_; }
    [[nodiscard]] float actualHeight() const { return actualHeight_; }

    /// Bounds of the own size, measured or given alike; not a number leaves that side unbounded.
    [[nodiscard]] float minWidth() const { return minWidth_; }
    void setMinWidth(float width);
    [[nodiscard]] float minHeight() const { return minHeight_; }
    void setMinHeight(float height);
    [[nodiscard]] float maxWidth() const { return maxWidth_; }
    void setMaxWidth(float width);
    [[nodiscard]] float maxHeight() const { return maxHeight_; }
    void setMaxHeight(float height);

    /// What the parent's layout reads about this control.
    [[nodiscard]] const std::optional<LayoutData>& layoutData() const { return layoutData_; }
    void setLayoutData(std::optional<LayoutData> data);
    /// Whether the parent's layout places this control and measures it; it stays where it is when not.
    [[nodiscard]] bool includeInLayout() const { return includeInLayout_; }
    void setIncludeInLayout(bool include);
    /// Whether what the children draw is cut to the control's own rectangle.
    [[nodiscard]] bool clipContent() const { return clipContent_; }
    void setClipContent(bool clip);
    /// A disabled control takes no input and shows its disabled look.
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);

    /// The kind of control that the theme styles ("Button", "Slider", ...), and the name of a variant of that style.
    [[nodiscard]] virtual std::string_view styleKind() const { return "Control"; }
    [[nodiscard]] const std::string& styleName() const { return styleName_; }
    void setStyleName(std::string name);

    /// Marks parts as out of date; the control is validated before it is next drawn.
    void invalidate(Invalidation parts = Invalidation::All);
    /// Whether any of the parts is out of date (during `draw`: was out of date when the validation began).
    [[nodiscard]] bool isInvalid(Invalidation parts = Invalidation::All) const;
    /// Brings the control up to date now. Does nothing before the control was initialised, or while it validates.
    void validate();
    [[nodiscard]] bool isValidating() const { return validating_; }
    [[nodiscard]] bool isInitialized() const { return initialized_; }
    /// Whether the first validation has run.
    [[nodiscard]] bool isCreated() const { return created_; }

    /// The own rectangle, together with whatever the children draw.
    [[nodiscard]] Rect bounds(const DisplayObject* targetSpace) const override;
    /// Validates first when something is still out of date.
    void render(Painter& painter) override;
    void dispose() override;

protected:
    Control() = default;
    void created() override;

    /// Runs once, at the first entry to the stage, after the theme styled the control and before its first
    /// validation. Children that only a control on the stage needs are made here.
    virtual void initialize() {}
    /// Brings the invalid parts up to date: `isInvalid` tells which.
    virtual void draw() {}
    /// Takes a measured size: a given size wins over it, and the result stays within the minimum and maximum.
    /// Returns whether the own size changed.
    bool setMeasuredSize(float width, float height);
    /// A child control changed its size or what its layout reads about it.
    virtual void childLayoutChanged(Control& child);
    /// Tells the nearest control above that this one needs placing again.
    void notifyParentLayout();
    [[nodiscard]] Control* controlAbove() const;

private:
    friend class ValidationQueue;
    void addedToStage();
    void initializeNow();
    bool setActualSize(float width, float height);
    void updateClip();
    void enqueue();

    std::optional<float> explicitWidth_;
    std::optional<float> explicitHeight_;
    float actualWidth_ = 0;
    float actualHeight_ = 0;
    float minWidth_ = 0;
    float minHeight_ = 0;
    float maxWidth_ = unbounded;
    float maxHeight_ = unbounded;
    std::optional<LayoutData> layoutData_;
    bool includeInLayout_ = true;
    bool clipContent_ = false;
    bool enabled_ = true;
    std::string styleName_;

    Invalidation invalid_ = Invalidation::All;
    // Parts marked while a validation runs: they wait for the next one.
    Invalidation delayed_ = Invalidation::None;
    bool validating_ = false;
    bool queued_ = false;
    bool initialized_ = false;
    bool created_ = false;
};

} // namespace tovik
