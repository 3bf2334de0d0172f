#include "GameCommands.h"

#include "Driver.h"
#include "model/levels/UserLevelCollection.h"
#include "model/user/MoneyData.h"
#include "model/user/UserData.h"
#include "shell/Application.h"

namespace tovik {
namespace {

std::string screenState() {
    Application* application = Application::current();
    return application != nullptr ? application->state().current() : std::string();
}

Value player() {
    UserData* god = UserData::current();
    if (god == nullptr) {
        return Value(nullptr);
    }
    Value shown = Value::object();
    shown["lives"] = static_cast<double>(god->lives());
    if (const MoneyData* cash = god->getMoneyDataByType("cash")) {
        shown["cash"] = static_cast<double>(cash->value());
    }
    shown["lastLifeTimer"] = god->lastLifeTimer();
    shown["levels"] = static_cast<double>(god->levels().amount());
    return shown;
}

} // namespace

void addGameCommands(Driver& driver) {
    driver.addCommand("wait screen", [](Driver& d, const Driver::Line& line) {
        if (line.words.size() != 3) {
            throw DriveError("wait screen takes one screen state: loading, map, scene or sceneClosing");
        }
        const std::string wanted = line.words[2];
        d.runUntil([&] { return screenState() == wanted; }, "the screen state " + wanted);
    });
    driver.setStateMember("screen", [] {
        const std::string state = screenState();
        return state.empty() ? Value(nullptr) : Value(state);
    });
    driver.setStateMember("player", [] { return player(); });
}

} // namespace tovik
