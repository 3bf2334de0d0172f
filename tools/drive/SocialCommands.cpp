#include "SocialCommands.h"

#include "Driver.h"
#include "dialogs/EndLevelDialog.h"
#include "dialogs/StartLevelDialog.h"
#include "dialogs/TopFriendsBlock.h"
#include "dialogs/TopFriendsItem.h"
#include "shell/dialog/DialogBindings.h"
#include "shell/dialog/DialogManager.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UITextField.h"

namespace tovik {
namespace {

TopFriendsBlock* topRanking() {
    const auto start = DialogManager::findOpened(DialogBindings::START_LEVEL_DIALOG);
    const auto end = DialogManager::findOpened(DialogBindings::END_LEVEL_DIALOG);
    if (const auto* shown = dynamic_cast<const EndLevelDialog*>(end.get()); shown != nullptr && shown->ranking()) {
        return shown->ranking();
    }
    if (const auto* shown = dynamic_cast<const StartLevelDialog*>(start.get()); shown != nullptr) {
        return shown->ranking();
    }
    return nullptr;
}

std::string textOf(LayoutController& layout, const char* ident) {
    const auto* field = dynamic_cast<const UITextField*>(layout.child(ident));
    return field != nullptr && field->visible() ? field->text().value_or("") : std::string();
}

} // namespace

void addSocialCommands(Driver& driver) {
    driver.setStateMember("ranking", [] {
        TopFriendsBlock* ranking = topRanking();
        if (ranking == nullptr) {
            return Value();
        }
        Value::Array entries;
        for (const auto& item : ranking->items()) {
            LayoutController* layout = item->layout();
            if (layout == nullptr) {
                continue;
            }
            entries.emplace_back(Value::object({{"id", item->userdID()},
                                                {"place", textOf(*layout, "counterTf")},
                                                {"name", textOf(*layout, "nameTf")},
                                                {"points", textOf(*layout, "scoreTf")}}));
        }
        return Value(std::move(entries));
    });
}

} // namespace tovik
