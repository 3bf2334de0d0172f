#include "MailCommands.h"

#include <charconv>

#include "Driver.h"
#include "dialogs/CrossPromoDialog.h"
#include "model/boosters/UserBoosterCollection.h"
#include "model/boosters/UserBoosterData.h"
#include "model/mail/DailyBonusData.h"
#include "model/mail/UserGiftsCollection.h"
#include "model/user/UserData.h"
#include "model/world/WorldData.h"
#include "platform/core/Json.h"
#include "platform/device/links/LinkOpener.h"
#include "platform/device/social/StandInSocialNetwork.h"
#include "shell/Application.h"
#include "shell/components/ComponentManager.h"

namespace tovik {

void addMailCommands(Driver& driver) {
    // Links are recorded, never handed to the desktop; the launcher keeps an opener that is already set.
    static RecordingLinkOpener links;
    CrossPromoDialog::setLinkOpener(&links);
    driver.setStateMember("mail", [] {
        const UserData* god = UserData::current();
        return god != nullptr ? Value(static_cast<double>(god->gifts().numChildren())) : Value(nullptr);
    });
    driver.setStateMember("boosters", [] {
        Value stock = Value::object();
        if (UserData* god = UserData::current()) {
            for (const char* ident : {"11", "12", "13"}) {
                stock[ident] = static_cast<double>(god->boosters().getBoosterByIdent(ident).num());
            }
        }
        return stock;
    });
    driver.setStateMember("busy", [] {
        const ComponentManager* components = Application::components();
        return Value(components != nullptr && components->preloaderShown());
    });
    driver.setStateMember("link", [] { return Value(links.last()); });
    // Whether a stand-in sheet of the store or the social network waits for an answer.
    driver.setStateMember("sheet", [&driver] { return Value(driver.find(StandInSheets::ACCEPT) != nullptr); });
    driver.addCommand("wait mail", [](Driver& d, const Driver::Line& line) {
        int wanted = -1;
        const std::string word = line.words.size() == 3 ? line.words[2] : std::string();
        const auto [end, fault] = std::from_chars(word.data(), word.data() + word.size(), wanted);
        if (word.empty() || fault != std::errc() || end != word.data() + word.size() || wanted < 0) {
            throw DriveError("wait mail takes the number of mails in the box, such as: wait mail 4");
        }
        d.runUntil(
            [wanted] {
                const UserData* god = UserData::current();
                return god != nullptr && static_cast<int>(god->gifts().numChildren()) == wanted;
            },
            "mail box of " + word + " mails");
    });
    // A step that may not apply, as when a fault of the network leaves a dialog away: its failure is passed over.
    driver.addCommand("try", [](Driver& d, const Driver::Line& line) {
        try {
            d.runLine(line.rest(1));
        } catch (const DriveError&) {
        }
    });
    // The daily bonus record comes only from a web server's start; the driver can fill it to look at its dialog.
    driver.addCommand("daily", [](Driver& /*d*/, const Driver::Line& line) {
        const auto record = json::parse(line.rest(1));
        UserData* god = UserData::current();
        if (!record || !record->isObject()) {
            throw DriveError("expected daily {\"messid\": ..., \"dailyPrototypes\": [...]}");
        }
        if (god == nullptr || god->worldData() == nullptr) {
            throw DriveError("there is no player yet");
        }
        god->worldData()->dailyBonus().readExternal(*record);
    });
}

} // namespace tovik
