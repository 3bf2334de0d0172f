/*
 * Chooses the picture and texts of an information window from a context string fixed at
 * construction. Filling the layout first hides the icons and then shows those of the matching
 * context, so the layout's own visibility settings for them do not matter.
 */
#include "dialogs/InfoIconDialog.h"

#include "ui/view/LayoutController.h"
#include "ui/view/UIComponent.h"

namespace tovik {

InfoIconDialog::InfoIconDialog(std::string context) : LayoutDialog(LAYOUT_KEY), context_(std::move(context)) {
    oneInstance_ = true;
}

// The caller's argument is dropped, and the base class is told not to queue.
std::shared_ptr<Dialog> InfoIconDialog::open(bool) {
    return LayoutDialog::open(false);
}

void InfoIconDialog::initLayoutContent() {
    for (UIComponent* icon : layout().view()->childrenByReg(R"(icon::(\w+))")) {
        icon->setVisible(false);
    }
    const auto show = [this](std::string_view ident) { layout().setChildVisible(ident, true); };
    if (context_ == InfoIconDialogConstants::NO_CONNECTION) {
        show("icon::noconnection");
        setLabelTranslation(HEADER_TF_NAME, "mobile", "connection_failed_title");
        setLabelTranslation(MAIN_TF_NAME, "mobile", "connection_failed_text");
    } else if (context_ == InfoIconDialogConstants::FB_CONNECTED) {
        show("icon::disconnected");
        show("icon::connected");
        setLabelTranslation(HEADER_TF_NAME, "mobile", "connection_successful_title");
        setLabelTranslation(MAIN_TF_NAME, "mobile", "connection_successful_text");
    } else if (context_ == InfoIconDialogConstants::FB_DISCONNECTED) {
        // Here the labels keep the layout's own texts. An unknown context matches no branch: it
        // shows no icon and changes no label.
        show("icon::disconnected");
    }
}

} // namespace tovik
