/*
 * Turns the action text of button presses that reach the stage into dialogs or booster use. The
 * listener converts the event's data to text and passes it to the static `handle`, which needs no
 * instance and can be called directly. `handle` first tries the text as a verb and a target for a
 * dialog, then asks `boosterOf` about the whole text.
 */
#include "shell/panels/UIActionController.h"

#include "field/BubbleFactory.h"
#include "field/GameScene.h"
#include "model/events/UIActionTypes.h"
#include "model/settings/ApplicationProperties.h"
#include "platform/core/Log.h"
#include "platform/core/Loose.h"
#include "platform/display/Stage.h"
#include "shell/dialog/CustomizationController.h"
#include "shell/dialog/DialogBindings.h"
#include "shell/dialog/DialogManager.h"
#include "shell/dialog/DialogServices.h"
#include "ui/managers/UIManager.h"
#include "ui/view/UIButtonEvent.h"

namespace tovik {
namespace {

/// A dialog that this game does not have yet is logged, not thrown at the player's press.
void openAtOnce(const char* key) {
    if (CustomizationController::isRegistered(key)) {
        DialogManager::open(key);
    } else {
        log::warn("WARNING! No dialog is bound to {}", key);
    }
}

} // namespace

void UIActionController::created() {
    EventDispatcher::created();
    stage_->addEventListener(UIButtonEvent::UI_BUTTON_PRESSED, this, &UIActionController::pressed);
}

void UIActionController::pressed(Event& event) {
    handle(loose::toText(event.data()));
}

std::string UIActionController::boosterOf(std::string_view action) {
    const std::string_view perk = UIActionTypes::ACTION_USE_PERK;
    if (action.find(perk) == std::string_view::npos) {
        return {};
    }
    std::string rest(action);
    // Takes out every occurrence of the marker, wherever it stands, and what remains must match a
    // name exactly. "usePerk:crab" leaves "crab", while "usePerk:crab:2" leaves "crab:2" and names
    // no booster.
    for (auto at = rest.find(perk); at != std::string::npos; at = rest.find(perk)) {
        rest.erase(at, perk.size());
    }
    if (rest == "penguin" || rest == "crab" || rest == "toad") {
        return rest;
    }
    if (rest == "11" || rest == "12" || rest == "13") {
        // Number idents are translated into the factory's type name; the three animal names above
        // already are the result.
        return BubbleFactory::getTypeByIdent(rest);
    }
    return {};
}

void UIActionController::handle(std::string_view action) {
    const auto colon = action.find(':');
    if (colon != std::string_view::npos) {
        const std::string_view verb = action.substr(0, colon);
        std::string_view target = action.substr(colon + 1);
        // Keeps the part up to the next colon, so further fields are ignored: "a:b:c" gives the
        // target "b". Without a second colon `find` returns `npos` and the whole rest stays.
        target = target.substr(0, target.find(':'));
        if (verb == UIActionTypes::ACTION_OPEN_DIALOG) {
            if (target == UIActionTypes::TARGET_INVITE_FRIENDS) {
                if (ApplicationProperties::CUSTOM_INVITE_DIALOG()) {
                    openAtOnce(DialogBindings::INVITE_FRIENDS_DIALOG);
                } else {
                    DialogServices::showInviteBox(UIManager::inst().translate("invite_friends_window::title"),
                                                  UIManager::inst().translate("invite_friends_window::text"));
                }
            } else if (target == UIActionTypes::TARGET_SALE) {
                openAtOnce(DialogBindings::OFFER_DIALOG);
            } else if (target == UIActionTypes::TARGET_MAIL) {
                openAtOnce(DialogBindings::MAILBOX_DIALOG);
            }
        }
    }
    // Reached after the dialog branch too, whatever it did; an action without a known booster ends
    // here.
    const std::string booster = boosterOf(action);
    if (booster.empty()) {
        return;
    }
    // The scene is looked up at each press, so the same button uses the booster during a level and
    // asks to buy it elsewhere.
    if (GameScene* scene = GameScene::current()) {
        scene->usePerk_TMP(booster);
    } else {
        DialogServices::buyBooster(booster);
    }
}

void UIActionController::dispose() {
    if (stage_ != nullptr) {
        stage_->removeEventListener(UIButtonEvent::UI_BUTTON_PRESSED, this, &UIActionController::pressed);
        // Cleared so that a second `dispose` does not touch the stage again.
        stage_ = nullptr;
    }
    EventDispatcher::dispose();
}

} // namespace tovik
