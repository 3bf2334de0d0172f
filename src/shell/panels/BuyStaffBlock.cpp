/*
 * Shows the full-lives text in a panel block and opens the bank when its button is pressed.
 */
#include "shell/panels/BuyStaffBlock.h"

#include "model/user/UserData.h"
#include "platform/core/Loose.h"
#include "shell/dialog/DialogServices.h"
#include "ui/managers/UIManager.h"
#include "ui/view/UIButtonEvent.h"
#include "ui/view/UITextField.h"

namespace tovik {

void BuyStaffBlock::created() {
    UIComponent::created();
    addEventListener(UIButtonEvent::UI_BUTTON_PRESSED, this, &BuyStaffBlock::onButtonPressed);
    const UserData* god = DialogServices::player();
    // The label keeps its own text if lives are below the maximum, no player exists or the child
    // is not a text field.
    if (auto* lives = dynamic_cast<UITextField*>(child("tfLivesAmount"));
        lives != nullptr && god != nullptr && god->lives() >= UserData::maximumLives()) {
        lives->setText(UIManager::inst().translate("general::lives_at_max"));
    }
}

void BuyStaffBlock::onButtonPressed(Event& event) {
    // Presses carrying other data are ignored.
    if (loose::toText(event.data()) != OPEN_BANK) {
        return;
    }
    DialogServices::openBank();
    DialogServices::track({"windows", DialogServices::unlockedLevels(), std::nullopt, "Interface", "Diary", "bank"});
}

void BuyStaffBlock::dispose() {
    // Listeners registered in `created` are removed before the base class is disposed.
    removeEventListenersOf(this);
    UIComponent::dispose();
}

} // namespace tovik
