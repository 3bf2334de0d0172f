#include "DialogCommands.h"

#include "Driver.h"
#include "shell/dialog/CustomizationController.h"
#include "shell/dialog/Dialog.h"
#include "shell/dialog/DialogManager.h"

namespace tovik {

void addDialogCommands(Driver& driver) {
    driver.setStateMember("dialogs", [] {
        Value::Array keys;
        for (const std::string& key : DialogManager::openedKeys()) {
            keys.emplace_back(key);
        }
        return Value(std::move(keys));
    });
    driver.addFinder([](std::string_view name) -> DisplayObject* {
        const auto dialog = DialogManager::findOpened(name);
        return dialog ? dialog->container() : nullptr;
    });
    driver.addCommand("dialog", [](Driver& d, const Driver::Line& line) {
        if (line.words.size() != 2) {
            throw DriveError("expected dialog KEY");
        }
        const std::string& key = line.words[1];
        if (!CustomizationController::isRegistered(key)) {
            throw DriveError("no dialog is bound to the key " + key);
        }
        if (!DialogManager::defaultContainer()) {
            throw DriveError("the dialog layer is not there yet");
        }
        DialogManager::open(key);
        d.runFrames(1);
    });
}

} // namespace tovik
