#include "DialogCommands.h"

#include <charconv>

#include "Driver.h"
#include "dialogs/TutorialDialogConstants.h"
#include "platform/core/Loose.h"
#include "platform/device/Host.h"
#include "platform/device/ShowsText.h"
#include "platform/display/Stage.h"
#include "shell/dialog/CustomizationController.h"
#include "shell/dialog/Dialog.h"
#include "shell/dialog/DialogBindings.h"
#include "shell/dialog/DialogManager.h"
#include "ui/view/UIButtonEvent.h"
#include "ui/view/UITextField.h"

namespace tovik {

namespace {

/// Every button action that has reached the stage since the start, in order.
class PressedActions final : public Object {
public:
    void heard(Event& event) { actions.emplace_back(loose::toText(event.data())); }
    std::vector<std::string> actions;
};

} // namespace

void addDialogCommands(Driver& driver) {
    auto pressed = make<PressedActions>();
    driver.host().stage().addEventListener(UIButtonEvent::UI_BUTTON_PRESSED, pressed.get(), &PressedActions::heard);
    driver.setStateMember("actions", [pressed] {
        Value::Array actions;
        for (const std::string& action : pressed->actions) {
            actions.emplace_back(action);
        }
        return Value(std::move(actions));
    });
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
    // The windows' texts are layout text fields; other texts answer as the platform's command has them answer.
    driver.addCommand("text", [](Driver& d, const Driver::Line& line) {
        if (line.words.size() != 2) {
            throw DriveError("expected text NAME");
        }
        DisplayObject& found = d.require(line.words[1]);
        if (const auto* field = dynamic_cast<const UITextField*>(&found)) {
            d.printText(field->text().value_or(""));
        } else if (const auto* shown = dynamic_cast<const ShowsText*>(&found)) {
            d.printText(shown->shownText());
        } else {
            throw DriveError(line.words[1] + " shows no text");
        }
    });
    // A level's tutorial window as the level opens it, by the level's number, over whatever is on the screen.
    driver.addCommand("tutorial", [](Driver& d, const Driver::Line& line) {
        int number = 0;
        const std::string& word = line.words.size() == 2 ? line.words[1] : std::string();
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        if (word.empty() || error != std::errc() || end != word.data() + word.size() ||
            !TutorialDialogConstants::getTutorialByLevelNumber(number)) {
            throw DriveError("expected tutorial N, the number of a level with a tutorial");
        }
        if (!DialogManager::defaultContainer()) {
            throw DriveError("the dialog layer is not there yet");
        }
        DialogManager::open(DialogBindings::TUTORIAL_DIALOG, false, DialogParams{number});
        d.runFrames(1);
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
