/*
 * Decodes an embedded animation asynchronously and shows it in place of a layout placeholder until
 * the window closes. Setup starts the decoder, whose completion event leads to the clip being
 * built and placed. Closing and destroying share one cleanup step, which detaches the window from
 * both the decoder and the shared synchronisation events.
 */
#include "dialogs/FacebookConnectLoadingDialog.h"

#include "assets/anim/AnimClip.h"
#include "assets/anim/AnimDecoder.h"
#include "assets/store/EmbeddedFiles.h"
#include "platform/core/Log.h"
#include "shell/dialog/DialogServices.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIComponent.h"

namespace tovik {

void FacebookConnectLoadingDialog::initLayoutContent() {
    onAction(CLOSE_ACTION, [this] { close(); });
    // Any run's end closes it, the game's own silent runs too.
    DialogServices::events().addEventListener(DialogServices::SYNC_END, this, [this](Event&) { close(); });
    std::string error;
    const auto bytes = EmbeddedFiles::bytes(ANIMATION, &error);
    if (!bytes) {
        log::warn("The connecting window has no waiting animation: {}", error);
        return;
    }
    decoder_ = make<AnimDecoder>();
    decoder_->addEventListener(AnimDecoder::COMPLETE, this, [this](Event&) { decoded(); });
    decoder_->decodeByteArray(*bytes, ANIMATION);
}

void FacebookConnectLoadingDialog::decoded() {
    const auto animation = decoder_ ? decoder_->result() : nullptr;
    if (!animation || closed()) {
        // Nothing decoded: the window waits without a picture.
        return;
    }
    clip_ = make<AnimClip>(animation);
    const Rect bounds = clip_->bounds(clip_.get());
    // Moving the pivot to the corner of the drawn bounds makes the position below refer to the
    // visible top left. With bounds starting at (-20, -10) and a placeholder at (100, 60), the
    // picture starts at (95, 55).
    clip_->setPivot(bounds.x, bounds.y);
    clip_->setLoop(true);
    clip_->play();
    UIComponent* place = layout().child(PLACEHOLDER);
    if (place == nullptr) {
        return;
    }
    clip_->setPosition(place->x() - 5, place->y() - 5);
    layout().view()->addChild(clip_);
    place->setVisible(false);
}

// Runs from both close and destroy, so each member is tested and then reset, which makes a second
// call harmless. The listeners capture this window and must go before it does.
void FacebookConnectLoadingDialog::drop() {
    if (decoder_) {
        decoder_->removeEventListenersOf(this);
        decoder_.reset();
    }
    if (clip_) {
        clip_->removeFromParent(true);
        clip_.reset();
    }
    DialogServices::events().removeEventListenersOf(this);
}

void FacebookConnectLoadingDialog::close() {
    drop();
    LayoutDialog::close();
}

void FacebookConnectLoadingDialog::destroy() {
    drop();
    LayoutDialog::destroy();
}

} // namespace tovik
