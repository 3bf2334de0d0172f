/*
 * Keeps at most one looping heap clip in the icon: a new rank throws the old clip away before
 * another is made, so heaps never stack up.
 */
#include "dialogs/BankEntryIcon.h"

#include "assets/anim/AnimClip.h"
#include "assets/anim/AnimManager.h"
#include "platform/core/Log.h"

namespace tovik {

BankEntryIcon& BankEntryIcon::setIconIdent(const std::string& iconToShow) {
    ident_ = iconToShow;
    if (clip_) {
        clip_->dispose();
        removeChild(clip_.get());
        clip_.reset();
    }
    // The old clip is already gone by now, so a failed lookup leaves the icon empty instead of
    // showing a stale heap.
    auto animation = AnimManager::inst().getDataById(CLASS_NAME);
    if (!animation) {
        log::warn("WARNING! The bank's diamonds are not loaded; the row shows no heap");
        return *this;
    }
    clip_ = make<AnimClip>(std::move(animation));
    clip_->setLoop(true);
    if (clip_->hasSequence(iconToShow)) {
        clip_->play(iconToShow);
    } else {
        log::warn("WARNING! The bank's diamonds have no heap {}", iconToShow);
        clip_->play();
    }
    // Beneath anything else the icon holds.
    addChildAt(clip_, 0);
    return *this;
}

void BankEntryIcon::dispose() {
    if (clip_) {
        clip_->dispose();
        clip_.reset();
    }
    Sprite::dispose();
}

} // namespace tovik
