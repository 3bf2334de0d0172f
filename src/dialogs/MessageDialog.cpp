/*
 * Shows a text with one or two buttons and runs the callback that belongs to the pressed one.
 * Constructor values wait in the dialog until construct() builds the view, writes the labels and
 * listens on the container for button events. A press closes the dialog and then answers the
 * opener; destruct() undoes the listening and destroy() removes the view.
 */
#include "dialogs/MessageDialog.h"

#include <stdexcept>

#include "platform/core/Loose.h"
#include "ui/managers/UIManager.h"
#include "ui/view/UIButtonEvent.h"
#include "ui/view/UIComponent.h"
#include "ui/view/UIFactory.h"
#include "ui/view/UITextField.h"

namespace tovik {
namespace {

// Keeps an absent parameter apart from an empty string. This matters for the cancel label: absent
// means one button, while an empty text still gives two.
std::optional<std::string> text(const DialogParams& params, std::size_t index) {
    return params.has(index) ? std::optional<std::string>(params.get<std::string>(index)) : std::nullopt;
}

/// Every field of that ident: a button's label is repeated in each of its states.
void write(UIComponent& view, std::string_view ident, const std::optional<std::string>& value) {
    for (UIComponent* found : view.childrenByName(ident)) {
        if (auto* field = dynamic_cast<UITextField*>(found)) {
            // A missing value clears the field, so no text from the layout shows through.
            field->setText(value.value_or(""));
        }
    }
}

void layout(UIComponent& view, std::string_view ident, bool visible) {
    if (UIComponent* found = view.child(ident)) {
        found->setVisible(visible);
    }
}

} // namespace

MessageDialog::MessageDialog(const DialogParams& params)
    : MessageDialog(text(params, 0), text(params, 1), params.get<Callback>(2), text(params, 3),
                    params.get<Callback>(4)) {}

MessageDialog::MessageDialog(std::optional<std::string> label, std::optional<std::string> acceptLabel, Callback accept,
                             std::optional<std::string> cancelLabel, Callback cancel)
    : label_(std::move(label)), acceptLabel_(std::move(acceptLabel)), cancelLabel_(std::move(cancelLabel)),
      accept_(std::move(accept)), cancel_(std::move(cancel)) {}

void MessageDialog::construct() {
    view_ = UIFactory::inst().createViewElement(LAYOUT_KEY);
    // The message cannot work without its view, so a missing layout is an error here and not an
    // empty window.
    if (!view_) {
        throw std::invalid_argument(std::string("Layout with key ") + LAYOUT_KEY + " not found");
    }
    write(*view_, "label", label_);
    write(*view_, "acceptLabel", acceptLabel_);
    write(*view_, "cancelLabel", cancelLabel_);
    // Without a cancel label the message has one button, in the middle; a notice without any labels offers "OK".
    const bool single = !cancelLabel_;
    layout(*view_, "btnAccept", !single);
    layout(*view_, "btnCancel", !single);
    layout(*view_, "btnSingle", single);
    // Has to follow the writes above, which left the accept label empty. A single button with its
    // own accept label keeps that label.
    if (single && !acceptLabel_) {
        write(*view_, "acceptLabel", UIManager::inst().translate("buttons::ok"));
    }
    container()->addChild(view_);
    // Fitted like every other window, so that a long text or a small screen never pushes it off the screen.
    view_->setFitScreen();
    container()->addEventListener(UIButtonEvent::UI_BUTTON_PRESSED, this, &MessageDialog::pressed);
}

void MessageDialog::pressed(Event& event) {
    // Holds a reference to the dialog, so that it still exists after close() and during the
    // callback.
    const auto self = selfAs<MessageDialog>();
    // A second press that arrives after closing is ignored.
    if (closed()) {
        return;
    }
    const std::string action = loose::toText(event.data());
    // Copied before close(), because destruct() empties both members. An action that is neither of
    // the two closes the dialog without a callback.
    Callback chosen = action == ACTION_ACCEPT ? accept_ : action == ACTION_CANCEL ? cancel_ : Callback{};
    close();
    // The answer is claimed only when there is a callback to run, and the callback runs only if
    // the claim succeeds.
    if (chosen && takeAnswer()) {
        chosen();
    }
}

void MessageDialog::destruct() {
    container()->removeEventListener(UIButtonEvent::UI_BUTTON_PRESSED, this, &MessageDialog::pressed);
    // Releases whatever the opener's callbacks captured, even if something still holds the dialog.
    accept_ = {};
    cancel_ = {};
}

void MessageDialog::destroy() {
    if (view_) {
        view_->removeFromParent(true);
        view_.reset();
    }
    Dialog::destroy();
}

} // namespace tovik
