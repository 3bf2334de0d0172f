/*
 * Lays one clear quad behind a view's children and resizes it on the view's RESIZE event; cover()
 * looks for an existing sheet first, so repeated calls add no second one.
 */
#include "ui/extension/TouchSheet.h"

#include "platform/controls/Control.h"
#include "ui/view/UIComponent.h"

namespace tovik {

void TouchSheet::cover(UIComponent& view) {
    view.setTouchable(true);
    for (int i = 0; i < view.numChildren(); ++i) {
        if (dynamic_cast<const TouchSheet*>(view.childAt(i)) != nullptr) {
            return;
        }
    }
    view.addChildAt(make<TouchSheet>(view), 0);
}

TouchSheet::TouchSheet(UIComponent& view) : Quad(1, 1, 0xFFFFFF), view_(&view) {}

void TouchSheet::created() {
    Quad::created();
    setAlpha(0);
    view_->addEventListener(control_events::RESIZE, this, &TouchSheet::follow);
    // Sizes the sheet at once, without waiting for the first RESIZE.
    follow();
}

void TouchSheet::follow() {
    setPosition(0, 0);
    setSize(view_->explicitWidth().value_or(view_->actualWidth()),
            view_->explicitHeight().value_or(view_->actualHeight()));
}

} // namespace tovik
