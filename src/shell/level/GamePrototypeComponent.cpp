/*
 * Puts up the banner that closes a level and fits it to the screen. showEndGame clears an earlier
 * banner, changes the application's state and the sound, then builds the banner over a shade and
 * starts two tweens in a row: the line grows, then the label fades in and COMPLETE goes out. The
 * tweens belong to the component and work on raw pointers into the banner, so hideEndGame and
 * dispose cancel them before they let the banner go.
 */
#include "shell/level/GamePrototypeComponent.h"

#include <algorithm>

#include "assets/sound/SoundManager.h"
#include "model/settings/ApplicationProperties.h"
#include "platform/core/Log.h"
#include "platform/display/Quad.h"
#include "platform/motion/AnimationClock.h"
#include "platform/motion/Property.h"
#include "platform/motion/Tween.h"
#include "shell/Application.h"
#include "ui/controller/UIController.h"
#include "ui/managers/UIManager.h"
#include "ui/view/UIComponent.h"
#include "ui/view/UIFactory.h"
#include "ui/view/UIScreenSizeContainer.h"

namespace tovik {

void GamePrototypeComponent::resize() {
    if (!banner_) {
        return;
    }
    // The line is drawn for a phone's dialogs, which show 1.6 times larger: it takes the same share of the screen.
    const auto& screen = UIController::inst();
    banner_->setScale(1);
    banner_->setPosition(0, 0);
    const Rect natural = banner_->bounds(this);
    if (natural.width <= 0) {
        return;
    }
    const float scale = static_cast<float>(std::min(1.6, screen.screenWidth() / natural.width));
    banner_->setScale(scale);
    // Measured again at the new scale with the position still 0, so the bounds give the offset
    // from the banner's own origin. With x at -50 and a width of 400 its middle lies at 150, and a
    // screen middle of 320 puts the banner at 170.
    const Rect scaled = banner_->bounds(this);
    banner_->setPosition(
        static_cast<float>(screen.screenLeft() + screen.screenWidth() / 2) - (scaled.x + scaled.width / 2),
        static_cast<float>(screen.screenTop() + screen.screenHeight() / 2) - (scaled.y + scaled.height / 2));
}

void GamePrototypeComponent::showEndGame(const std::string& reason) {
    hideEndGame();
    // Only the start of the reason counts: "bad_quit" is a loss, and a reason with "bad" further
    // in is a win.
    const bool won = reason.rfind("bad", 0) != 0;
    if (Application* application = Application::current()) {
        application->state().setState(ComponentState::SCENE_CLOSING);
    }
    if (SoundManager::hasInstance()) {
        // A loss to an obstacle has a jingle of its own.
        SoundManager& sounds = SoundManager::getInstance();
        sounds.stopAllGroupSounds(SoundManager::GROUP_TYPE_BACKGROUND_MUSIC);
        sounds.playSoundAdv(won ? "WinSound" : reason == "bad_no_bubbles" ? "GameOverSound" : "DramaticGameOver");
    }
    const std::string key = won ? "layout^endLineWin" : "layout^endLineLose";
    if (UIManager::inst().getDataByKey(key) == nullptr) {
        return;
    }
    try {
        banner_ = UIFactory::inst().createViewElement(key);
    } catch (const std::exception& e) {
        log::warn("The end-of-level line {} cannot be built: {}", key, e.what());
        return;
    }
    if (!banner_) {
        return;
    }
    banner_->setTouchable(false);
    shade_ = make<ScreenSizeShadow>();
    shade_->setTouchable(false);
    addChild(shade_);
    addChild(banner_);
    // Laid out while the line still has its full width, before the tween's start squeezes it to
    // nothing.
    resize();
    // The line grows from its middle over 18 frames, then the label fades in over 18 more.
    DisplayObject* line = banner_->child("imgLine");
    DisplayObject* label = banner_->child("tfLabel");
    if (label != nullptr) {
        label->setAlpha(0);
    }
    const auto showLabel = [this, label] {
        if (label == nullptr) {
            dispatchEventWith(COMPLETE);
            return;
        }
        AnimationClock::shared()
            .tween(this, Duration::frames(18))
            ->animate(Property::of(label, &DisplayObject::alpha,
                                   [](DisplayObject* o, double a) { o->setAlpha(static_cast<float>(a)); }),
                      1)
            .onComplete([this] { dispatchEventWith(COMPLETE); });
    };
    if (line == nullptr) {
        showLabel();
        return;
    }
    // Both are read before the scale drops to 0, since the width shrinks with it. With left 100
    // and width 300 the line starts at x 250, stands at 175 when half grown and ends at 100.
    const float left = line->x();
    const float width = line->width();
    line->setScaleX(0);
    line->setX(left + width / 2);
    AnimationClock::shared()
        .tween(this, Duration::frames(18))
        ->animate(Property::of(line, &DisplayObject::scaleX,
                               [left, width](DisplayObject* o, double grown) {
                                   o->setScaleX(static_cast<float>(grown));
                                   o->setX(left + width * static_cast<float>(1 - grown) / 2);
                               }),
                  1)
        .onComplete(showLabel);
}

void GamePrototypeComponent::hideEndGame() {
    AnimationClock::shared().cancelOwnedBy(this);
    if (banner_) {
        removeChild(banner_.get(), true);
        banner_.reset();
    }
    if (shade_) {
        removeChild(shade_.get(), true);
        shade_.reset();
    }
}

void GamePrototypeComponent::dispose() {
    AnimationClock::shared().cancelOwnedBy(this);
    banner_.reset();
    shade_.reset();
    AbstractComponent::dispose();
}

} // namespace tovik
