/*
 * Forwards a dialog's opening and closing to the static `DialogManager`, which owns the stack and
 * the queue, and guards the dialog's answer and callbacks with its own flags.
 */
#include "shell/dialog/Dialog.h"

#include "platform/core/Log.h"
#include "shell/dialog/DialogManager.h"
#include "ui/view/UIScreenSizeContainer.h"

namespace tovik {

Dialog::Dialog()
    : DisplayObjectController(DialogManager::defaultBaseController(), make<UIScreenSizeContainer>(false, false)) {}

std::shared_ptr<Dialog> Dialog::open(bool enqueue) {
    auto self = selfAs<Dialog>();
    // A refused dialog is still returned, so the result does not tell whether it was shown or
    // queued.
    if (DialogManager::groupEnded(group_)) {
        log::debug("The occasion of dialog {} is over; it does not open.", dialogKey_);
        return self;
    }
    if (oneInstance_ && DialogManager::hasOpenedInstance(*this)) {
        log::debug("Only one instance of this window allowed to be open! {} ({})", dialogKey_, typeid(*this).name());
        return self;
    }
    DialogManager::openDialog(self, enqueue);
    return self;
}

void Dialog::close() {
    DialogManager::close(*this);
}

bool Dialog::isActive() const {
    return DialogManager::isActive(*this);
}

void Dialog::dismiss() {
    // Set before closing, so that `takeAnswer` already refuses in whatever the closing sets off.
    dismissed_ = true;
    DialogManager::close(*this);
}

UIScreenSizeContainer* Dialog::screenContainer() const {
    return static_cast<UIScreenSizeContainer*>(container());
}

bool Dialog::takeAnswer() {
    if (answered_ || dismissed_) {
        return false;
    }
    answered_ = true;
    return true;
}

std::function<void()> Dialog::guarded(std::function<void()> action) {
    // The weak reference lets the dialog hold this callback without keeping itself alive; the lock
    // then holds it until the action returns.
    return [weak = weakSelfAs<Dialog>(), action = std::move(action)] {
        if (auto self = weak.lock(); self && !self->closed_) {
            action();
        }
    };
}

} // namespace tovik
