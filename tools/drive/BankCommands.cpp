/*
 * Registers driver commands that open the booster, revive and unlock windows on demand, and two
 * state members, for the preloader and the last offer's answer. Each command checks its words,
 * then that the dialog is bound and its layer exists, opens the window and runs one frame before
 * it returns. Wrong words and unmet preconditions come out as DriveError. The propose command
 * shares one answer object with the offerAnswer member, and the window's callback fills it in.
 */
#include "BankCommands.h"

#include <any>
#include <cmath>
#include <functional>
#include <memory>

#include "Driver.h"
#include "app/DialogKeyBindings.h"
#include "dialogs/BoosterProposeDialog.h"
#include "model/boosters/BoosterPrototype.h"
#include "model/boosters/BoosterPrototypesCollection.h"
#include "model/levels/UserLevelCollection.h"
#include "model/services/GameServices.h"
#include "model/settings/ConfigBubbles.h"
#include "model/user/MoneyData.h"
#include "model/user/UserData.h"
#include "model/world/WorldData.h"
#include "shell/Application.h"
#include "shell/components/ComponentManager.h"
#include "shell/dialog/CustomizationController.h"
#include "shell/dialog/DialogBindings.h"
#include "shell/dialog/DialogManager.h"
#include "ui/managers/UIManager.h"

namespace tovik {
namespace {

/// The last answer of a booster offer opened by `propose`, for `state`.
struct OfferAnswer {
    // Null until the first offer is answered; a later answer replaces it.
    Value last = Value(nullptr);
};

// Finds a booster by its ident or throws. A missing world counts as a missing booster. The player
// is checked here too, so a caller that gets a reference back may use UserData::current() without
// a test of its own.
BoosterPrototype& catalogued(const std::string& ident) {
    WorldData* world = GameServices::world();
    BoosterPrototype* booster = world != nullptr ? world->boosterPrototypes().getProtoByIdent(ident) : nullptr;
    if (booster == nullptr || UserData::current() == nullptr) {
        throw DriveError("no booster " + ident + " in the catalogue, or no player yet");
    }
    return *booster;
}

// Throws unless the key has a dialog and the layer is up, so that a command fails with a clear
// message before it builds any parameters.
void needDialogLayer(const char* key) {
    if (!CustomizationController::isRegistered(key)) {
        throw DriveError(std::string("no dialog is bound to the key ") + key);
    }
    if (!DialogManager::defaultContainer()) {
        throw DriveError("the dialog layer is not there yet");
    }
}

} // namespace

void addBankCommands(Driver& driver) {
    driver.setStateMember("busy", [] {
        // The components are looked up anew at each query; before they exist the answer is false.
        const ComponentManager* components = Application::components();
        return Value(components != nullptr && components->preloaderShown());
    });
    // Held by shared pointer because the state member, the command and the window's callback may
    // all use it after this function has returned.
    auto answers = std::make_shared<OfferAnswer>();
    driver.setStateMember("offerAnswer", [answers] { return answers->last; });
    driver.addCommand("propose", [answers](Driver& d, const Driver::Line& line) {
        // words[0] is the command itself, so two arguments make three words.
        if (line.words.size() != 3) {
            throw DriveError("expected propose IDENT MODE");
        }
        needDialogLayer(DialogBindings::BOOSTER_PROPOSE_DIALOG);
        UserData* god = UserData::current();
        // catalogued() throws when there is no player, so this line has to stay ahead of the first
        // use of god below.
        auto shared = std::static_pointer_cast<BoosterPrototype>(catalogued(line.words[1]).shared_from_this());
        // std::any keeps the exact type it is given, so the lambda is stored under the dialog's
        // Callback type before it is wrapped.
        BoosterProposeDialog::Callback told = [answers](const std::shared_ptr<BoosterPrototype>& offered,
                                                        const std::string& mode, bool bought) {
            answers->last =
                Value::object({{"booster", offered ? offered->ident() : ""}, {"mode", mode}, {"bought", bought}});
        };
        try {
            DialogManager::open(DialogBindings::BOOSTER_PROPOSE_DIALOG, false,
                                DialogParams(std::vector<std::any>{std::any(god->levels().last()), std::any(shared),
                                                                   std::any(line.words[2]), std::any(told)}));
        } catch (const std::invalid_argument& e) {
            throw DriveError(e.what());
        }
        d.runFrames(1);
    });
    // The window that a booster button with none left opens in a level; what it buys is not taken.
    driver.addCommand("booster", [](Driver& d, const Driver::Line& line) {
        if (line.words.size() != 2) {
            throw DriveError("expected booster IDENT");
        }
        needDialogLayer(DialogBindings::BOOSTER_BUY_DIALOG);
        offerBoosterPack(catalogued(line.words[1]), {});
        d.runFrames(1);
    });
    // The revive window of a level at its first loss to the flower ("frag") or the game-over counter ("timeout"), at
    // the price the level asks; both its answers only close it.
    driver.addCommand("revive", [](Driver& d, const Driver::Line& line) {
        if (line.words.size() != 2 || (line.words[1] != "frag" && line.words[1] != "timeout")) {
            throw DriveError("expected revive frag|timeout");
        }
        needDialogLayer(DialogBindings::REVIVE_DIALOG);
        const bool frag = line.words[1] == "frag";
        const double price =
            frag ? ConfigBubbles::gameOverFragCostBase().value() : ConfigBubbles::gameOverTimeoutCostBase().value();
        // The cost is cut to whole diamonds; a NaN or infinite one becomes 0, since converting it
        // to an integer would be undefined.
        auto money = std::make_shared<MoneyData>(MoneyData::TYPE_DIAMONDS,
                                                 std::isfinite(price) ? static_cast<std::int32_t>(price) : 0);
        std::function<void()> nothing = [] {};
        DialogManager::open(DialogBindings::REVIVE_DIALOG, false, DialogParams{line.words[1], money, nothing, nothing});
        d.runFrames(1);
    });
    driver.addCommand("unlock", [](Driver& d, const Driver::Line& line) {
        if (line.words.size() < 3) {
            throw DriveError("expected unlock TYPE VALUE [fireworks] [present]");
        }
        needDialogLayer(DialogBindings::UNLOCK_DIALOG);
        bool fireworks = false;
        bool present = false;
        // The flags may come in either order, and other words are ignored.
        for (std::size_t i = 3; i < line.words.size(); ++i) {
            fireworks = fireworks || line.words[i] == "fireworks";
            present = present || line.words[i] == "present";
        }
        const std::string& type = line.words[1];
        const std::string& value = line.words[2];
        const auto text = [](const std::string& key) { return UIManager::inst().translate("unlock_window::" + key); };
        // With TYPE a and VALUE b the texts come from the keys title_a, name_a_b and text_a_b
        // under unlock_window.
        DialogManager::open(DialogBindings::UNLOCK_DIALOG, false,
                            {type, value, text("title_" + type), text("name_" + type + "_" + value),
                             text("text_" + type + "_" + value), fireworks, present});
        d.runFrames(1);
    });
}

} // namespace tovik
