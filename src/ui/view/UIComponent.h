#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/LayoutGroup.h"
#include "platform/core/Value.h"
#include "ui/data/UIData.h"

namespace tovik {

class UIDebugDraw;
class UIVariableText;

/// The base of every view built from layout data: a layout group that reads one element description, builds its
/// content children by key, sizes, scales, fits and anchors itself, arranges its children, and does all of that
/// again whenever it joins the stage or the screen changes. Texts of its settings may be translations ("T_") or UI
/// variables ("$_") that it follows.
///
/// Built with `make<T>(description)`; the construction runs in `created`, so that subclasses' hooks take part.
class UIComponent : public LayoutGroup {
public:
    static constexpr const char* UI_VARIABLE_PREFIX = "$_";
    static constexpr const char* UI_TRANSLATE_PREFIX = "T_";
    /// Runs when a bound variable changes, with its new text.
    using VariableHandler = std::function<void(const std::string& value)>;

    /// An undefined description builds a view without data: every data step is left out.
    explicit UIComponent(Value description = {});
    ~UIComponent() override;

    [[nodiscard]] const std::optional<std::string>& ident() const { return ident_; }
    void setIdent(std::optional<std::string> ident) { ident_ = std::move(ident); }
    [[nodiscard]] const UIComponentData* config() const { return config_.get(); }
    /// The description the view was built from (undefined for a view without data).
    [[nodiscard]] const Value& description() const { return description_; }

    /// The first descendant view with that ident, depth first, each child before its own children; views below a
    /// display object that is no layout view are not searched.
    [[nodiscard]] UIComponent* child(std::string_view key) const;
    [[nodiscard]] std::vector<UIComponent*> childrenByName(std::string_view key) const;
    /// The descendants whose ident matches a regular expression (searched anywhere in the ident).
    [[nodiscard]] std::vector<UIComponent*> childrenByReg(const std::string& pattern) const;

    /// Scales the view so that it, with its overflowing children, fills the fit factor's share of its parent on the
    /// tighter axis, counted in the units of the root. Nothing without a fit factor or a parent.
    virtual void setFitScreen();
    [[nodiscard]] double fitFactor() const { return fit_; }

    void dispose() override;

protected:
    void created() override;

    /// Wraps the description in the element record.
    virtual void setConfig(const Value& description);
    /// Applies the record: clipping, ident, fit factor, then the positioning pass.
    virtual void applyConfig();
    /// Resolves a "T_" or "$_" text; a variable binds `field` and calls `handler` now and on every change.
    std::string getStringFrom(std::string_view field, const std::string& text, const VariableHandler& handler);
    /// Binds a field to a UI variable (one binding per field) and gives its current text.
    std::string addStringVariable(std::string_view field, const std::string& name, const VariableHandler& handler);
    /// Builds a content child or state view by key, with an item merged over its data.
    std::shared_ptr<UIComponent> createChild(std::string_view key, const Value& item);
    virtual void preConstruct() {}
    virtual void construct() {}
    virtual void initListeners();
    /// Sizes, scales, fits, anchors and arranges the view from its record.
    virtual void setUIPosition();
    void initialize() override;
    virtual void drawDebug();
    virtual void onResize();
    /// Adds the content items as children (the images leave this out).
    void buildContent();

    bool debugLocked_ = false;
    bool doNotReajust_ = false;
    std::unique_ptr<UIComponentData> config_;
    Value description_;

private:
    struct Binding;
    void addedToStage();
    void uiResized();
    void debugView() { drawDebug(); }
    [[nodiscard]] LayoutData anchors() const;
    void arrange();
    void collect(const std::function<bool(const UIComponent&)>& test, std::vector<UIComponent*>& out,
                 bool firstOnly) const;

    std::optional<std::string> ident_;
    double wantedScaleX_ = 1;
    double wantedScaleY_ = 1;
    double fit_ = 0;
    double fitOffsetX_ = 0;
    double fitOffsetY_ = 0;
    std::shared_ptr<UIDebugDraw> debug_;
    std::map<std::string, std::unique_ptr<Binding>, std::less<>> bindings_;
};

/// The layout debug overlay of one view: its rectangle, faintly filled and brightly outlined. It takes no touches and
/// no part in the layout.
class UIDebugDraw : public LayoutGroup {
public:
    explicit UIDebugDraw(UIComponent& owner) : owner_(&owner) {}
    void drawDebug();
    void clear();
    void dispose() override;

protected:
    void created() override;

private:
    UIComponent* owner_;
};

} // namespace tovik
