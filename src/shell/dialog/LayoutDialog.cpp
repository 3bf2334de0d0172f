/*
 * Builds a dialog around one keyed layout in a fixed order. `construct()` makes the view before
 * the subclass binds to it, and shows it only once actions and texts are in place; the sound comes
 * last.
 */
#include "shell/dialog/LayoutDialog.h"

#include "shell/dialog/DialogManager.h"
#include "ui/managers/UIManager.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIComponent.h"

namespace tovik {

LayoutDialog::LayoutDialog(std::string layoutKey)
    : layoutKey_(std::move(layoutKey)), layout_(make<LayoutController>()) {}

void LayoutDialog::construct() {
    initLayout();
    initLayoutContent();
    // The captured `this` is raw; `guarded()` is what covers a dialog that has closed.
    layout_->addActionListener(CLOSE_ACTION, guarded([this] { closeRequested(); }), "LayoutDialog.close");
    addLayoutToContainer();
    DialogManager::playWindowSound();
}

void LayoutDialog::initLayout() {
    layout_->initByKey(layoutKey_);
}

void LayoutDialog::addLayoutToContainer() {
    // A layout without a view adds nothing, and construction goes on.
    if (const auto& view = layout_->view()) {
        container()->addChild(view);
        view->setFitScreen();
    }
}

void LayoutDialog::onAction(const std::string& action, std::function<void()> callback) {
    layout_->addActionListener(action, guarded(std::move(callback)));
}

void LayoutDialog::onButton(const std::string& ident, std::function<void()> callback) {
    layout_->addActionToButton(ident, guarded(std::move(callback)));
}

void LayoutDialog::setLabelTranslation(std::string_view ident, std::string_view branch, std::string_view key,
                                       const std::vector<Value>& args) {
    layout_->setLabelTranslation(ident, branch, key, args);
}

// The layout goes first, then the base class takes down its own part.
void LayoutDialog::destroy() {
    layout_->destroy();
    Dialog::destroy();
}

} // namespace tovik
