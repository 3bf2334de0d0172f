/*
 * Gives the drive script a command that opens a dialog over a friend and a state member that reads
 * a friends ranking back from the screen. Both lambdas capture nothing and look up the current
 * user or the opened dialogs on every call, so they follow whatever the game shows at that moment.
 * The ranking is read from the visible text fields, not from the model, so a script checks what a
 * player would see.
 */
#include "SocialCommands.h"

#include "Driver.h"
#include "dialogs/EndLevelDialog.h"
#include "dialogs/StartLevelDialog.h"
#include "dialogs/TopFriendsBlock.h"
#include "dialogs/TopFriendsItem.h"
#include "model/levels/LevelPrototypeData.h"
#include "model/levels/UserLevelCollection.h"
#include "model/levels/UserLevelData.h"
#include "model/user/UserData.h"
#include "model/world/WorldData.h"
#include "shell/dialog/DialogBindings.h"
#include "shell/dialog/DialogManager.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UITextField.h"

namespace tovik {
namespace {

// The end-level window is asked first, and one without a ranking falls through to the start-level
// window. The result is a plain pointer into the dialog, so use it before that dialog can close.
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

// A missing child, a child of another type, a hidden field and a field without text all give an
// empty string.
std::string textOf(LayoutController& layout, const char* ident) {
    const auto* field = dynamic_cast<const UITextField*>(layout.child(ident));
    return field != nullptr && field->visible() ? field->text().value_or("") : std::string();
}

} // namespace

void addSocialCommands(Driver& driver) {
    // The brag window as the end of a level opens it: over a friend, on one of the player's levels.
    driver.addCommand("brag", [](Driver& d, const Driver::Line& line) {
        // The command's own name is words[0], so three arguments make four words.
        if (line.words.size() != 4 || (line.words[1] != "level" && line.words[1] != "score")) {
            throw DriveError("expected brag level|score FRIEND_ID LEVEL");
        }
        UserData* god = UserData::current();
        WorldData* world = god != nullptr ? god->worldData() : nullptr;
        UserData* loser = world != nullptr ? world->getUserById(line.words[2]) : nullptr;
        UserLevelData* level = god != nullptr ? god->levels().getLevelByIdent(line.words[3]) : nullptr;
        // A missing user or world leaves these pointers null too, so every failed lookup ends in
        // this one error.
        if (loser == nullptr || level == nullptr) {
            throw DriveError("no friend " + line.words[2] + " or no level " + line.words[3]);
        }
        // std::any gives a value back only under its exact type, hence the cast to a const
        // LevelPrototypeData pointer.
        DialogManager::open(DialogBindings::BRAG_DIALOG, false,
                            DialogParams{std::any(line.words[1]), std::any(loser),
                                         std::any(static_cast<const LevelPrototypeData*>(&level->proto()))});
        d.runFrames(1);
    });
    driver.setStateMember("ranking", [] {
        TopFriendsBlock* ranking = topRanking();
        if (ranking == nullptr) {
            // Null means no ranking is shown; a ranking without laid-out items gives an empty
            // array instead.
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
