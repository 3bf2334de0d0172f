/*
 * Shows the looping animation and the text that belong to one level. The animation and the layout
 * become ready independently, so both takeAnimation() and the delayed call from
 * initLayoutContent() try place(), and the first one that finds both puts the clip in. How long
 * the window was open is reported once, when it really closes.
 */
#include "dialogs/TutorialDialog.h"

#include <stdexcept>

#include "assets/anim/AnimClip.h"
#include "assets/anim/AnimDecoder.h"
#include "assets/anim/AnimManager.h"
#include "dialogs/TutorialDialogConstants.h"
#include "model/levels/LevelPrototypeData.h"
#include "platform/animation/Animation.h"
#include "platform/core/Clock.h"
#include "platform/core/Loose.h"
#include "platform/motion/AnimationClock.h"
#include "shell/dialog/DialogServices.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIComponent.h"

namespace tovik {

// Parameters are found by exact type, so each way of passing a level is tried in turn. A null
// pointer falls through to the next, and with none of them a plain number is taken, or 0.
int TutorialDialog::numberOf(const DialogParams& params) {
    if (const auto* shared = params.find<std::shared_ptr<LevelPrototypeData>>(0); shared != nullptr && *shared) {
        return (*shared)->number();
    }
    if (const auto* plain = params.find<LevelPrototypeData*>(0); plain != nullptr && *plain != nullptr) {
        return (*plain)->number();
    }
    if (const auto* constant = params.find<const LevelPrototypeData*>(0); constant != nullptr && *constant != nullptr) {
        return (*constant)->number();
    }
    return params.get<int>(0, 0);
}

TutorialDialog::TutorialDialog(const DialogParams& params) : TutorialDialog(numberOf(params)) {}

TutorialDialog::TutorialDialog(int levelNumber) : LayoutDialog(LAYOUT_KEY), number_(levelNumber) {
    // A level without a tutorial throws here, before any animation is looked up.
    const auto asset = TutorialDialogConstants::getTutorialByLevelNumber(number_);
    if (!asset) {
        throw std::invalid_argument("Level has no tutorial: " + std::to_string(number_));
    }
    asset_ = *asset;
    // The reported time counts from construction, not from the first frame shown.
    openedAt_ = Clock::shared().runMs();
}

// A decoder still at work is waited for and a finished one is used at once. No manager, no decoder
// or a failed one throws.
void TutorialDialog::created() {
    LayoutDialog::created();
    decoder_ = AnimManager::hasInstance() ? AnimManager::inst().getDecoder(TutorialDialogConstants::ANIM_KEY) : nullptr;
    if (decoder_ && decoder_->isDecoding()) {
        decoder_->addEventListener(AnimDecoder::COMPLETE, this, &TutorialDialog::takeAnimation);
    } else if (decoder_ && decoder_->isSuccess()) {
        takeAnimation();
    } else {
        throw std::runtime_error("Anim Error");
    }
}

void TutorialDialog::takeAnimation() {
    // Taking the listener off and checking clip_ make a second call harmless.
    if (decoder_) {
        decoder_->removeEventListener(AnimDecoder::COMPLETE, this, &TutorialDialog::takeAnimation);
    }
    if (clip_ || !decoder_) {
        return;
    }
    for (const auto& animation : decoder_->results()) {
        if (animation && animation->id() == asset_) {
            clip_ = make<AnimClip>(animation);
            clip_->setLoop(true);
            clip_->play();
            place();
            break;
        }
    }
}

void TutorialDialog::initLayoutContent() {
    // Waits a frame because place() reads the size of the holder.
    placing_ = AnimationClock::shared().delayCall(this, Duration::frames(1), [this] { place(); });
    setLabelTranslation("info", "tutorial", "level_" + std::to_string(number_));
}

void TutorialDialog::place() {
    // A clip that already has a parent is left where it is, so calling this from both sides is
    // fine.
    if (!clip_ || !layout().view() || clip_->parent() != nullptr) {
        return;
    }
    if (UIComponent* stagePlace = layout().child("animation")) {
        // Puts the clip's origin in the middle: a holder of 200 by 120 gives (100, 60).
        clip_->setX(stagePlace->width() / 2);
        clip_->setY(stagePlace->height() / 2);
        stagePlace->addChild(clip_);
    }
}

void TutorialDialog::close() {
    // Compares the state before and after, so a repeated close, or one that the base does not
    // carry out, reports nothing.
    const bool wasOpen = !closed();
    LayoutDialog::close();
    if (wasOpen && closed()) {
        // Dividing by a double keeps the fraction: 2500 ms become 2.5.
        const double seconds = static_cast<double>(Clock::shared().runMs() - openedAt_) / 1000.0;
        DialogServices::track({asset_, std::nullopt, seconds, "Funnels", "Tutorial", ""});
    }
}

// The window can go while the animation is still decoding or the delayed call is pending, so both
// are cut off before the clip and the layout are released.
void TutorialDialog::destroy() {
    if (placing_) {
        placing_->cancel();
        placing_.reset();
    }
    if (decoder_) {
        decoder_->removeEventListener(AnimDecoder::COMPLETE, this, &TutorialDialog::takeAnimation);
    }
    if (clip_) {
        clip_->removeFromParent(true);
        clip_.reset();
    }
    LayoutDialog::destroy();
}

} // namespace tovik
