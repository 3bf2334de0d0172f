/*
 * Shows a looping-free-standing loading clip inside a full-size view and registers the dialog with
 * the manager for as long as it lives. Opening requests the screen state first, construct() builds
 * the view and plays the clip if its animation is available, and destruct() and destroy() undo the
 * registration and the view.
 */
#include "dialogs/PreloaderDialog.h"

#include "assets/anim/AnimClip.h"
#include "assets/anim/AnimDecoder.h"
#include "assets/anim/AnimManager.h"
#include "platform/core/Log.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/DialogServices.h"
#include "ui/view/UIComponent.h"

namespace tovik {

PreloaderDialog::PreloaderDialog() {
    needShadow_ = false;
}

// The argument is ignored: false is passed on whatever the caller asks for.
std::shared_ptr<Dialog> PreloaderDialog::open(bool) {
    DialogServices::requestScreenState("loading");
    return Dialog::open(false);
}

void PreloaderDialog::construct() {
    // Describes a row as wide and high as its parent, which gives the clip an area to be centred
    // in.
    Value properties = Value::object();
    properties["arrange"] = "horizontal";
    properties["size"] = Value::object();
    properties["size"]["width"] = "100%";
    properties["size"]["height"] = "100%";
    Value element = Value::object();
    element["properties"] = properties;
    view_ = make<UIComponent>(element);
    // Its decoding, started at start-up, completes before the first loading dialog shows.
    if (const auto decoder = AnimManager::hasInstance() ? AnimManager::inst().getDecoder(CLASS_NAME) : nullptr) {
        decoder->finish();
    }
    const auto animation = AnimManager::hasInstance() ? AnimManager::inst().getDataByClass(CLASS_NAME)
                                                      : std::shared_ptr<const Animation>{};
    if (animation) {
        auto clip = make<AnimClip>(animation);
        clip->play();
        // The row centres the clip by its box, so the box's left top is its origin.
        const Rect bounds = clip->bounds(clip.get());
        // If the box starts at (-40, -30), that point becomes the pivot, so the drawing extends
        // right and down from the clip's position.
        clip->setPivot(bounds.x, bounds.y);
        view_->addChild(clip);
    } else {
        log::warn("WARNING! The loading animation is not decoded; the loading dialog shows nothing.");
    }
    container()->addChild(view_);
    DialogManager::setLastPreloader(selfAs<PreloaderDialog>());
}

void PreloaderDialog::destruct() {
    DialogManager::setLastPreloader(nullptr);
}

void PreloaderDialog::destroy() {
    // The view is null if construct() never ran or destroy() has run before.
    if (view_) {
        view_->removeFromParent(true);
        view_.reset();
    }
    PreloaderDialogInterface::destroy();
}

} // namespace tovik
