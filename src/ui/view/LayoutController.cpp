/*
 * Routes button presses from one layout view to callbacks kept in two tables, one by action and
 * one by ident. An init call must supply the view before presses can arrive, while callbacks may
 * be added before or after it. Both tables exist from construction until destroy(), which drops
 * them for good. The setters find descendants by ident and quietly do nothing when there is no
 * match of the right class.
 */
#include "ui/view/LayoutController.h"

#include "platform/core/Errors.h"
#include "platform/core/Loose.h"
#include "ui/managers/UIManager.h"
#include "ui/view/UIButton.h"
#include "ui/view/UIButtonEvent.h"
#include "ui/view/UIComponent.h"
#include "ui/view/UIFactory.h"
#include "ui/view/UITextField.h"

namespace tovik {

LayoutController& LayoutController::initByKey(std::string_view key) {
    // The result is checked before it is stored, so a key that builds nothing leaves the current
    // view in place.
    auto view = UIFactory::inst().createViewElement(key);
    if (!view) {
        throw ArgumentError(0, "Layout with key " + std::string(key) + " not found");
    }
    view_ = std::move(view);
    listen();
    return *this;
}

// The view must not be null: listen() uses it at once.
LayoutController& LayoutController::initByComponent(std::shared_ptr<UIComponent> view) {
    view_ = std::move(view);
    listen();
    return *this;
}

// One listener on the root view is enough, because presses bubble up from the buttons inside it.
void LayoutController::listen() {
    view_->addEventListener(UIButtonEvent::UI_BUTTON_PRESSED, this, &LayoutController::pressed);
}

void LayoutController::add(Table& table, const std::string& key, Callback callback, std::string id) {
    auto& entries = table[key];
    // The first callback under an id stays and a later one with that id is dropped. Callbacks run
    // in the order they were added.
    for (const Entry& entry : entries) {
        if (entry.id == id) {
            return;
        }
    }
    entries.push_back({std::move(id), std::move(callback)});
}

void LayoutController::addActionListener(const std::string& action, Callback callback, std::string id) {
    if (actions_) {
        // Callbacks without an id get "#0", "#1" and so on from a counter shared by both tables,
        // so they never count as duplicates.
        add(*actions_, action, std::move(callback), id.empty() ? "#" + std::to_string(anonymous_++) : std::move(id));
    }
}

void LayoutController::addActionToButton(const std::string& ident, Callback callback, std::string id) {
    if (idents_) {
        add(*idents_, ident, std::move(callback), id.empty() ? "#" + std::to_string(anonymous_++) : std::move(id));
    }
}

void LayoutController::pressed(Event& event) {
    // Holds this controller while its callbacks run: one of them may destroy it.
    const auto self = selfAs<LayoutController>();
    const std::string action = loose::toText(event.data());
    if (actions_) {
        if (auto found = actions_->find(action); found != actions_->end()) {
            // Runs over a copy, since a callback may add listeners or call destroy() and so change
            // or free the original list. Every callback in the copy still runs after that.
            const std::vector<Entry> entries = found->second;
            for (const Entry& entry : entries) {
                entry.callback();
            }
        }
    }
    const auto* press = dynamic_cast<const UIButtonEvent*>(&event);
    // The table is tested only now because an action callback may just have dropped it. Ident
    // callbacks run after the action ones and need a UIButtonEvent that carries a name.
    if (idents_ && press != nullptr && press->name()) {
        if (auto found = idents_->find(*press->name()); found != idents_->end()) {
            const std::vector<Entry> entries = found->second;
            for (const Entry& entry : entries) {
                entry.callback();
            }
        }
    }
}

UIComponent* LayoutController::child(std::string_view key) const {
    return view_ ? view_->child(key) : nullptr;
}

void LayoutController::setChildVisible(std::string_view ident, bool visible) {
    if (UIComponent* found = child(ident)) {
        found->setVisible(visible);
    }
}

void LayoutController::setLabelText(std::string_view ident, const std::string& text, bool greedy) {
    if (!view_) {
        return;
    }
    // Only the one component that child() returns is tried; if it is no text field, no other match
    // is looked for.
    if (!greedy) {
        if (auto* field = dynamic_cast<UITextField*>(child(ident))) {
            field->setText(text);
        }
        return;
    }
    for (UIComponent* found : view_->childrenByName(ident)) {
        if (auto* field = dynamic_cast<UITextField*>(found)) {
            field->setText(text);
        }
    }
}

void LayoutController::setButtonEnabled(std::string_view ident, bool enabled) {
    if (auto* button = dynamic_cast<UIButton*>(child(ident))) {
        button->setIsEnabled(enabled);
    }
}

void LayoutController::setLabelTranslation(std::string_view ident, std::string_view branch, std::string_view key,
                                           const std::vector<Value>& args) {
    // Branch "menu" and key "play" are looked up as "menu::play".
    const std::string text = UIManager::inst().translate(std::string(branch) + "::" + std::string(key), args);
    setLabelText(ident, text);
}

void LayoutController::destroy(bool disposeView) {
    // Resetting the optionals, rather than clearing the maps, also makes later add calls do
    // nothing. The view pointer is kept even when the view is disposed of.
    actions_.reset();
    idents_.reset();
    if (disposeView && view_) {
        view_->dispose();
    }
}

void LayoutController::dispose() {
    // Passes false, so disposing of the controller drops its callbacks but does not dispose of the
    // view.
    destroy(false);
    EventDispatcher::dispose();
}

} // namespace tovik
