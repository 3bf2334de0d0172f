/*
 * Turns presses on a panel's buttons into changes of the player's mute settings, and shows those
 * settings through the children of each switch. The constructor only looks the elements up;
 * `created` adds the listeners and `destroy` takes them off again. An element or the player may be
 * absent, so each step checks its pointer first.
 */
#include "shell/panels/OptionsController.h"

#include "model/events/GameEvents.h"
#include "model/user/UserData.h"
#include "model/user/UserSettings.h"
#include "platform/display/Stage.h"
#include "shell/dialog/DialogServices.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIButtonEvent.h"
#include "ui/view/UIComponent.h"

namespace tovik {
namespace {

// Sets every child of either name, so a switch may hold several "on" or "off" parts. With `muted`
// true the "on" parts hide and the "off" parts show.
void showSwitch(UIComponent* button, bool muted) {
    if (button == nullptr) {
        return;
    }
    for (UIComponent* on : button->childrenByName("on")) {
        on->setVisible(!muted);
    }
    for (UIComponent* off : button->childrenByName("off")) {
        off->setVisible(muted);
    }
}

} // namespace

OptionsController::OptionsController(LayoutController& layout) : layout_(&layout) {
    close_ = layout.child(CLOSE_BUTTON_NAME);
    music_ = layout.child(MUSIC_BUTTON_NAME);
    sound_ = layout.child(SOUND_BUTTON_NAME);
    fullscreen_ = layout.child(FULLSCREEN_BUTTON_NAME);
}

void OptionsController::created() {
    EventDispatcher::created();
    if (close_ != nullptr) {
        close_->addEventListener(UIButtonEvent::UI_BUTTON_PRESSED, this, &OptionsController::closePressed);
    }
    if (music_ != nullptr) {
        music_->addEventListener(UIButtonEvent::UI_BUTTON_PRESSED, this, &OptionsController::musicPressed);
    }
    if (sound_ != nullptr) {
        sound_->addEventListener(UIButtonEvent::UI_BUTTON_PRESSED, this, &OptionsController::soundPressed);
    }
    // The object listened to is remembered, because `destroy` must take the listener off this same
    // one even if `settings` would return another, or null, by then.
    listened_ = settings();
    if (listened_ != nullptr) {
        listened_->addEventListener("change", this, &OptionsController::showStates);
    }
    showStates();
}

UserSettings* OptionsController::settings() {
    UserData* player = DialogServices::player();
    return player != nullptr ? &player->settings() : nullptr;
}

void OptionsController::showStates() {
    // Without a player the switches keep the look they had.
    if (UserSettings* current = settings()) {
        showSwitch(music_, current->musicMuted());
        showSwitch(sound_, current->soundsMuted());
    }
}

void OptionsController::musicPressed() {
    UserSettings* current = settings();
    if (current == nullptr) {
        return;
    }
    current->setMusicMuted(!current->musicMuted());
    // Called directly, so the switch turns at once whether or not the settings broadcast "change".
    showStates();
    // The state is read again after the flip: 1 means that music now plays, 0 that it was just
    // muted.
    DialogServices::track({"musicButtonClick", DialogServices::unlockedLevels(), current->musicMuted() ? 0.0 : 1.0,
                           "Interface", "Settings", ""});
}

void OptionsController::soundPressed() {
    UserSettings* current = settings();
    if (current == nullptr) {
        return;
    }
    current->setSoundsMuted(!current->soundsMuted());
    showStates();
    DialogServices::track({"soundButtonClick", DialogServices::unlockedLevels(), current->soundsMuted() ? 0.0 : 1.0,
                           "Interface", "Settings", ""});
}

void OptionsController::closePressed() {
    // The stage is reached through the exit button itself, so a button that is missing or not on a
    // stage sends nothing.
    Stage* stage = close_ != nullptr ? close_->stage() : nullptr;
    if (stage == nullptr) {
        return;
    }
    // Only a running level listens; on the map nobody does and nothing happens.
    TopPanelComponentEvent event(TopPanelComponentEvent::CLOSE_BUTTON_CLICK, [] {});
    stage->broadcastEvent(event);
}

void OptionsController::destroy() {
    if (close_ != nullptr) {
        close_->removeEventListener(UIButtonEvent::UI_BUTTON_PRESSED, this, &OptionsController::closePressed);
    }
    if (music_ != nullptr) {
        music_->removeEventListener(UIButtonEvent::UI_BUTTON_PRESSED, this, &OptionsController::musicPressed);
    }
    if (sound_ != nullptr) {
        sound_->removeEventListener(UIButtonEvent::UI_BUTTON_PRESSED, this, &OptionsController::soundPressed);
    }
    if (listened_ != nullptr) {
        listened_->removeEventListener("change", this, &OptionsController::showStates);
        listened_ = nullptr;
    }
    // The getters return null from here on. A second `destroy`, such as the one in `dispose` after
    // the owner's own call, finds only null pointers and removes nothing twice.
    close_ = music_ = sound_ = fullscreen_ = nullptr;
    layout_ = nullptr;
}

void OptionsController::dispose() {
    destroy();
    EventDispatcher::dispose();
}

} // namespace tovik
