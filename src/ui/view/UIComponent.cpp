/*
 * Turns one element description into a live view: `created` wraps it in a record, applies its
 * settings, builds the content children through the factory and only then starts listening.
 * `setUIPosition` does the sizing and anchoring and runs again when the view joins the stage or
 * gets a resize event, so its steps must bear repeating. The fit pass leaves offsets in the view
 * that `anchors` reads next, which ties their order. Settings bound to UI variables live in
 * `bindings_`, one entry per field, and end with the view. A separate overlay class draws the
 * debug frame.
 */
#include "ui/view/UIComponent.h"

#include <cmath>
#include <regex>

#include "platform/controls/AnchorLayout.h"
#include "platform/controls/BoxLayout.h"
#include "platform/controls/TiledLayout.h"
#include "platform/core/Log.h"
#include "platform/core/Loose.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "ui/controller/UIController.h"
#include "ui/controller/UIResizeEvent.h"
#include "ui/managers/UIManager.h"
#include "ui/managers/UIVariablesManager.h"
#include "ui/view/UIFactory.h"

namespace tovik {
namespace {

/// Owns the listener of one binding on its variable: dropping it ends the listening.
class BindingOwner : public Object {};

// An unknown or misspelt text falls back to the centre; no error is raised.
HorizontalLayoutAlign horizontalAlignOf(const std::string& text) {
    if (text == "left") {
        return HorizontalLayoutAlign::Left;
    }
    return text == "right" ? HorizontalLayoutAlign::Right : HorizontalLayoutAlign::Center;
}

VerticalLayoutAlign verticalAlignOf(const std::string& text) {
    if (text == "top") {
        return VerticalLayoutAlign::Top;
    }
    return text == "bottom" ? VerticalLayoutAlign::Bottom : VerticalLayoutAlign::Middle;
}

// Callers dereference `text()` after this test, so the type check has to come before the check for
// emptiness.
bool isText(const Value& value) {
    return value.isText() && !value.text()->empty();
}

} // namespace

// One field's hold on a UI variable. Members are destroyed in reverse order, so `owner` goes first
// and the listening ends while the variable is still held.
struct UIComponent::Binding {
    std::shared_ptr<UIVariableText> variable;
    std::shared_ptr<BindingOwner> owner;
};

UIComponent::UIComponent(Value description) : description_(std::move(description)) {}

// Defined here because `Binding` is only declared in the header, and destroying the map of
// `unique_ptr<Binding>` needs the complete type.
UIComponent::~UIComponent() = default;

// The order matters to subclasses: `preConstruct` sees the record but no applied settings or
// content children, while `construct` finds both in place. Without a description `config_` stays
// null, unless a hook sets it, and the data steps are skipped.
void UIComponent::created() {
    LayoutGroup::created();
    if (!description_.isUndefined()) {
        setConfig(description_);
    }
    preConstruct();
    if (config_) {
        applyConfig();
    }
    buildContent();
    construct();
    if (!doNotReajust_) {
        readjustLayout();
    }
    // Listening starts last, so that events raised by the steps above don't run the handlers on a
    // half-built view.
    initListeners();
}

void UIComponent::setConfig(const Value& description) {
    config_ = std::make_unique<UIComponentData>(description);
}

// Runs before `buildContent`, so children are created when their parent already has its ident, its
// fit factor and a first size.
void UIComponent::applyConfig() {
    setClipContent(config_->clipContent);
    const Value& data = config_->input();
    // The ident is taken only when the item also names a `target_ident`, both as non-empty texts.
    // Otherwise an ident set earlier stays as it is.
    if (isText(data[UIData::KEYNAME_TARGET_IDENT]) && isText(data[UIData::KEYNAME_IDENT])) {
        ident_ = *data[UIData::KEYNAME_IDENT].text();
    }
    const std::string fitText = loose::toText(config_->properties.safeRead("fitToScreen", Value()));
    // For a "$_" text the handler has already stored the factor by the time this assignment stores
    // the same value again. Later changes of the variable reach only the handler, which stores the
    // number; the scale follows at the next positioning pass. A text that parses to NaN means no
    // fit, since `setFitScreen` leaves on it.
    fit_ = loose::parseNumber(
        getStringFrom("fitToScreen", fitText, [this](const std::string& value) { fit_ = loose::parseNumber(value); }));
    setUIPosition();
}

// An item without a key is logged and skipped, but a key whose element is not a view (a filter,
// for instance) stops the build with an exception.
void UIComponent::buildContent() {
    if (!config_) {
        return;
    }
    for (const Value& item : config_->children) {
        if (!item.has(UIData::KEYNAME_TARGET_IDENT)) {
            log::debug("UILayout ERROR! Child has no 'target_ident' key!");
            continue;
        }
        // The whole item goes along as the merge object, so its own fields override those stored
        // under the key.
        auto child = createChild(loose::toText(item[UIData::KEYNAME_TARGET_IDENT]), item);
        if (!child) {
            throw std::runtime_error("UILayout: content item '" + loose::toText(item[UIData::KEYNAME_TARGET_IDENT]) +
                                     "' builds no view");
        }
        addChild(std::move(child));
    }
}

std::shared_ptr<UIComponent> UIComponent::createChild(std::string_view key, const Value& item) {
    return UIFactory::inst().createViewElement(key, item);
}

std::string UIComponent::getStringFrom(std::string_view field, const std::string& text,
                                       const VariableHandler& handler) {
    // Only a prefix at the very start counts. A plain or translated text is returned without
    // calling `handler` or touching an existing binding of the field.
    if (text.starts_with(UI_TRANSLATE_PREFIX)) {
        return UIManager::inst().translate(std::string_view(text).substr(2));
    }
    if (text.starts_with(UI_VARIABLE_PREFIX)) {
        std::string name = text;
        // Removes every "$_" in the text, not just the leading one: "$_a$_b" asks for the variable
        // "ab".
        for (auto at = name.find(UI_VARIABLE_PREFIX); at != std::string::npos; at = name.find(UI_VARIABLE_PREFIX)) {
            name.erase(at, 2);
        }
        return addStringVariable(field, name, handler);
    }
    return text;
}

std::string UIComponent::addStringVariable(std::string_view field, const std::string& name,
                                           const VariableHandler& handler) {
    // The old binding is dropped before the new one is made, so the field never listens to two
    // variables at once.
    if (auto old = bindings_.find(field); old != bindings_.end()) {
        bindings_.erase(old);
    }
    auto binding = std::make_unique<Binding>();
    binding->variable = UIVariablesManager::current().getVariable(name);
    binding->owner = make<BindingOwner>();
    // The listener is registered under the binding's own owner object instead of the view, which
    // lets one field be unbound without disturbing the others.
    binding->variable->addEventListener("change", binding->owner.get(),
                                        [handler](Event& event) { handler(loose::toText(event.data())); });
    // Read before the next line moves `binding` away and leaves it null.
    std::string value = binding->variable->value();
    bindings_[std::string(field)] = std::move(binding);
    // The first call comes from here, as the listener runs only on changes. The binding is already
    // stored by then.
    handler(value);
    return value;
}

// Each listener added here has its matching removal in `dispose`; keep the two lists in step.
void UIComponent::initListeners() {
    addEventListener(display_events::ADDED_TO_STAGE, this, &UIComponent::addedToStage);
    addEventListener(UIResizeEvent::RESIZE, this, &UIComponent::uiResized);
    addEventListener(UIEvent::DEBUG_VIEW, this, &UIComponent::debugView);
}

void UIComponent::addedToStage() {
    setUIPosition();
}

// The view is positioned first, so that `onResize` overrides and the debug frame work with the new
// size.
void UIComponent::uiResized() {
    setUIPosition();
    onResize();
}

void UIComponent::onResize() {
    drawDebug();
}

void UIComponent::initialize() {
    LayoutGroup::initialize();
    drawDebug();
}

// The pass can run any number of times. It starts from the record's values each time, and its
// order counts: size, then scale, then fit, then anchors.
void UIComponent::setUIPosition() {
    if (!config_) {
        return;
    }
    const UIData& p = config_->properties;
    // NaN means that the record gives no size on this axis; the current one is kept. The height
    // works the same way.
    if (const double w = config_->getWidth(parent()); !std::isnan(w)) {
        setWidth(static_cast<float>(w));
    }
    if (const double h = config_->getHeight(parent()); !std::isnan(h)) {
        setHeight(static_cast<float>(h));
    }
    // Both scales return to the layout's values first, because the scaled-size steps below
    // multiply whatever scale they find.
    setScaleX(static_cast<float>(p.readNumber("scaleX", 1)));
    setScaleY(static_cast<float>(p.readNumber("scaleY", 1)));
    // Turns a wanted on-screen width into a factor: with a scale of 1, a `width()` of 200 and a
    // wanted 100, the factor is 0.5 and so is the scale. The test for a positive width keeps the
    // division from zero.
    if (p.hasProperty(UIData::KEYNAME_SCALED_WIDTH) && width() > 0) {
        wantedScaleX_ = p.readNumber(UIData::KEYNAME_SCALED_WIDTH) / width();
        setScaleX(static_cast<float>(scaleX() * wantedScaleX_));
    }
    if (p.hasProperty(UIData::KEYNAME_SCALED_HEIGHT) && height() > 0) {
        wantedScaleY_ = p.readNumber(UIData::KEYNAME_SCALED_HEIGHT) / height();
        setScaleY(static_cast<float>(scaleY() * wantedScaleY_));
    }
    // Must come after the size and scale steps, whose results it measures and whose scales it
    // replaces when a fit applies, and before `anchors`, which reads the offsets it stores.
    setFitScreen();
    // Only an alpha that the layout gives is put back at each pass: one that the code fades is left to it.
    if (p.hasProperty("alpha")) {
        setAlpha(static_cast<float>(config_->alpha));
    }
    if (p.hasProperty("visible")) {
        setVisible(p.readBoolean("visible"));
    }
    if (p.hasProperty("includeInLayout")) {
        setIncludeInLayout(p.readBoolean("includeInLayout"));
    }
    const LayoutData data = anchors();
    // Compared by value, so a pass that changes no anchor does not set the same data again.
    if (!layoutData() || *layoutData() != data) {
        setLayoutData(data);
    }
    // A view that already has a layout keeps it: the layout object is built once, and later passes
    // end here without setting the filter again. Views with no arrangement go on to the filter at
    // every pass.
    if (layout()) {
        return;
    }
    arrange();
    setFilter(config_->getFragmentFilter());
}

// Translates the record's align into layout anchors. An axis without an align is left at its
// default, and any value other than the two edge names is centred. Only centred axes take the fit
// offset: an offset of 10 with a fit offset of 25 gives 35.
LayoutData UIComponent::anchors() const {
    LayoutData data;
    if (!config_->align) {
        return data;
    }
    if (const auto& h = config_->align->horizontal) {
        const float o = static_cast<float>(h->offset);
        if (h->value == "left") {
            data.left = o;
        } else if (h->value == "right") {
            data.right = o;
        } else {
            data.horizontalCenter = static_cast<float>(o + fitOffsetX_);
        }
    }
    if (const auto& v = config_->align->vertical) {
        const float o = static_cast<float>(v->offset);
        if (v->value == "top") {
            data.top = o;
        } else if (v->value == "bottom") {
            data.bottom = o;
        } else {
            data.verticalCenter = static_cast<float>(o + fitOffsetY_);
        }
    }
    return data;
}

// Creates the layout that the record names. A kind that matches none of the branches sets no
// layout.
void UIComponent::arrange() {
    if (!config_->arrange) {
        return;
    }
    const UIData& p = config_->properties;
    const std::string& kind = *config_->arrange;
    const auto gap = static_cast<float>(config_->gap);
    // Each side falls back to the common padding: with `padding` 10 and `paddingTop` 4, the top
    // gets 4 and the other three sides 10.
    const auto padding = [&](const char* key) { return static_cast<float>(p.readNumber(key, config_->padding)); };
    if (kind == UILayourArrangeValue::HORIZONTAL || kind == UILayourArrangeValue::VERTICAL) {
        auto box =
            std::make_shared<BoxLayout>(kind == UILayourArrangeValue::HORIZONTAL ? BoxLayout::Direction::Horizontal
                                                                                 : BoxLayout::Direction::Vertical);
        box->setGap(gap);
        box->setPaddingTop(padding("paddingTop"));
        box->setPaddingRight(padding("paddingRight"));
        box->setPaddingBottom(padding("paddingBottom"));
        box->setPaddingLeft(padding("paddingLeft"));
        box->setHorizontalAlign(horizontalAlignOf(p.readString("horizontalAlign", "center")));
        box->setVerticalAlign(verticalAlignOf(p.readString("verticalAlign", "middle")));
        setLayout(std::move(box));
    } else if (kind == UILayourArrangeValue::ROWS || kind == UILayourArrangeValue::COLUMNS) {
        auto tiles = std::make_shared<TiledLayout>(
            kind == UILayourArrangeValue::ROWS ? TiledLayout::Direction::Rows : TiledLayout::Direction::Columns);
        tiles->setGap(gap);
        tiles->setPaddingTop(padding("paddingTop"));
        tiles->setPaddingRight(padding("paddingRight"));
        tiles->setPaddingBottom(padding("paddingBottom"));
        tiles->setPaddingLeft(padding("paddingLeft"));
        if (kind == UILayourArrangeValue::ROWS) {
            tiles->setUseVirtualLayout(p.readBoolean("useVirtualLayout", true));
            tiles->setUseSquareTiles(p.readBoolean("useSquareTiles", true));
        }
        setLayout(std::move(tiles));
    } else if (kind == UILayourArrangeValue::ANCHOR) {
        setLayout(std::make_shared<AnchorLayout>());
    }
}

void UIComponent::setFitScreen() {
    // Zero and NaN both mean no fit. Without a parent there is no room to measure, so the fit
    // waits for a later pass.
    if (fit_ == 0 || std::isnan(fit_) || parent() == nullptr) {
        return;
    }
    const DisplayObject* owner = parent();
    double w = config_ ? config_->getWidth(owner) : std::nan("");
    double h = config_ ? config_->getHeight(owner) : std::nan("");
    if (std::isnan(w)) {
        w = width();
    }
    if (std::isnan(h)) {
        h = height();
    }
    // Starts as the view's own rectangle and grows by each child view that sticks out. A clipping
    // view counts its own size alone, since its overflow is not seen.
    Rect bounds{0, 0, static_cast<float>(w), static_cast<float>(h)};
    if (!clipContent()) {
        for (const auto& object : children()) {
            // The debug overlay is no `UIComponent`, so this cast also keeps it out of the
            // measured bounds.
            const auto* view = dynamic_cast<const UIComponent*>(object.get());
            if (view == nullptr) {
                continue;
            }
            // A view built without data has no size value and no align: its own size from this view's corner.
            double cw = view->config_ ? view->config_->getWidth(this) : std::nan("");
            double ch = view->config_ ? view->config_->getHeight(this) : std::nan("");
            if (std::isnan(cw)) {
                cw = view->width();
            }
            if (std::isnan(ch)) {
                ch = view->height();
            }
            double x = 0, y = 0;
            if (view->config_ && view->config_->align) {
                // The child's offset from its own align, plus the point of this view it is anchored to.
                if (const auto& a = view->config_->align->horizontal) {
                    // Worked for a view 400 wide: a centred child of 600 with offset 0 starts at
                    // -300 + 0 + 200 = -100 and widens the bounds to 600. A right-aligned child of
                    // 100 with offset 20 starts at -100 - 20 + 400 = 280 and stays inside.
                    x = a->value == "left"     ? a->offset
                        : a->value == "center" ? -std::trunc(cw) / 2 + a->offset + std::trunc(w) / 2
                                               : -std::trunc(cw) - a->offset + std::trunc(w);
                }
                if (const auto& a = view->config_->align->vertical) {
                    y = a->value == "top"      ? a->offset
                        : a->value == "center" ? -std::trunc(ch) / 2 + a->offset + std::trunc(h) / 2
                                               : -std::trunc(ch) - a->offset + std::trunc(h);
                }
            }
            bounds = bounds.united(
                Rect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(cw), static_cast<float>(ch)});
        }
    }
    // A quarter of the difference between the bounds and the view's size, read before the new
    // scale is set below: bounds of 500 and a width of 400 give 25.
    fitOffsetX_ = (bounds.width - width()) / 4;
    fitOffsetY_ = (bounds.height - height()) / 4;
    // Cut to whole units, short of the noise that single-precision scales leave (800 / 1.6 is 500).
    const auto cut = [](double units) { return std::trunc(units + 1e-3); };
    double roomW = cut(owner->width());
    double roomH = cut(owner->height());
    // Begins with the parent itself and divides by every scale on the way up, stopping before the
    // stage. A parent 800 wide with scale 2 under a view with scale 0.5 gives 400, then 800.
    for (const DisplayObject* up = owner; up != nullptr && dynamic_cast<const Stage*>(up) == nullptr;
         up = up->parent()) {
        roomW = cut(roomW / up->scaleX());
        roomH = cut(roomH / up->scaleY());
    }
    // The smaller ratio wins, so the content fits on both axes: bounds of 400 by 300 in a room of
    // 800 by 450 give min(2, 1.5) = 1.5, and a fit factor of 0.9 makes it 1.35.
    const auto scale = static_cast<float>(std::min(roomW / bounds.width, roomH / bounds.height) * fit_);
    setScaleX(scale);
    setScaleY(scale);
    // The parent placed this view by its size before the fit: it places it again, centred at its new size.
    notifyParentLayout();
}

// Walks the tree for the three lookups below, adding to one `out` shared by all levels. With
// `firstOnly`, `out` must come in empty, because any entry in it ends the search. The pointers
// handed out do not own the views.
void UIComponent::collect(const std::function<bool(const UIComponent&)>& test, std::vector<UIComponent*>& out,
                          bool firstOnly) const {
    for (const auto& object : children()) {
        auto* view = dynamic_cast<UIComponent*>(object.get());
        if (view == nullptr) {
            continue;
        }
        if (test(*view)) {
            out.push_back(view);
            if (firstOnly) {
                return;
            }
        }
        view->collect(test, out, firstOnly);
        // A match found deeper down has to stop this level too, or its later siblings would still
        // be searched.
        if (firstOnly && !out.empty()) {
            return;
        }
    }
}

UIComponent* UIComponent::child(std::string_view key) const {
    std::vector<UIComponent*> found;
    collect([key](const UIComponent& view) { return view.ident_ && *view.ident_ == key; }, found, true);
    return found.empty() ? nullptr : found.front();
}

std::vector<UIComponent*> UIComponent::childrenByName(std::string_view key) const {
    std::vector<UIComponent*> found;
    collect([key](const UIComponent& view) { return view.ident_ && *view.ident_ == key; }, found, false);
    return found;
}

// The pattern is compiled once for the whole walk; an invalid one throws `std::regex_error`. Views
// without an ident never match.
std::vector<UIComponent*> UIComponent::childrenByReg(const std::string& pattern) const {
    const std::regex expression(pattern);
    std::vector<UIComponent*> found;
    collect([&](const UIComponent& view) { return view.ident_ && std::regex_search(*view.ident_, expression); }, found,
            false);
    return found;
}

void UIComponent::drawDebug() {
    if (debugLocked_) {
        return;
    }
    // The overlay is created at the first call, even while debug drawing is switched off, and is
    // then kept and only redrawn or emptied.
    if (!debug_) {
        debug_ = make<UIDebugDraw>(*this);
        addChild(debug_);
    }
    if (UIController::inst().debugDrawVisible) {
        debug_->drawDebug();
    } else {
        debug_->clear();
    }
}

// A second call does nothing. The handlers of bound variables may capture this view, so the
// bindings are cleared here and don't wait for the destructor.
void UIComponent::dispose() {
    if (isDisposed()) {
        return;
    }
    removeChildren(0, -1, true);
    removeEventListener(display_events::ADDED_TO_STAGE, this, &UIComponent::addedToStage);
    removeEventListener(UIResizeEvent::RESIZE, this, &UIComponent::uiResized);
    removeEventListener(UIEvent::DEBUG_VIEW, this, &UIComponent::debugView);
    bindings_.clear();
    debug_.reset();
    LayoutGroup::dispose();
}

void UIDebugDraw::created() {
    LayoutGroup::created();
    setTouchable(false);
    setIncludeInLayout(false);
}

void UIDebugDraw::drawDebug() {
    clear();
    // The overlay lies inside its owner and is scaled along with it, so the owner's size is
    // divided back to local units: a width of 200 at scale 2 is drawn as 100. A disposed overlay
    // has no owner and measures 0.
    const float w = owner_ ? owner_->width() / owner_->scaleX() : 0;
    const float h = owner_ ? owner_->height() / owner_->scaleY() : 0;
    constexpr float line = 3;
    auto fill = make<Quad>(std::max(w, 1.0f), std::max(h, 1.0f), 0x111111);
    fill->setAlpha(0.1f);
    addChild(fill);
    // Top, bottom, left and right strips, drawn inside the rectangle: for 100 by 50 the bottom
    // strip starts at y 47 and the right one at x 97.
    const Rect edges[] = {{0, 0, w, line}, {0, h - line, w, line}, {0, 0, line, h}, {w - line, 0, line, h}};
    for (const Rect& edge : edges) {
        // Sides are kept to at least 1, so an owner with no size still gets quads of a positive
        // size.
        auto quad = make<Quad>(std::max(edge.width, 1.0f), std::max(edge.height, 1.0f), 0xFF1BE2);
        quad->setPosition(edge.x, edge.y);
        quad->setAlpha(0.8f);
        addChild(quad);
    }
}

void UIDebugDraw::clear() {
    removeChildren(0, -1, true);
}

// The owner is held by plain pointer, so it is let go here in case the overlay outlives it.
void UIDebugDraw::dispose() {
    clear();
    owner_ = nullptr;
    LayoutGroup::dispose();
}

} // namespace tovik
