#include "GameCommands.h"

#include "Driver.h"
#include "assets/sound/SoundManager.h"
#include "model/levels/UserLevelCollection.h"
#include "model/user/MoneyData.h"
#include "model/user/UserData.h"
#include "model/utils/KeyPoll.h"
#include "platform/device/Host.h"
#include "platform/display/Stage.h"
#include "shell/Application.h"
#include "shell/level/GameContainer.h"
#include "ui/data/UIButtonData.h"
#include "ui/view/UIButton.h"
#include "ui/view/UIComponent.h"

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

/// The last layout element in drawing order, among those whose chain of ancestors shows, that has the ident, or is a
/// button with the action.
void findElement(DisplayObject& object, std::string_view name, DisplayObject*& found) {
    if (!object.visible() || object.alpha() <= 0) {
        return;
    }
    if (auto* element = dynamic_cast<UIComponent*>(&object)) {
        const bool named = element->ident() && *element->ident() == name;
        auto* button = dynamic_cast<UIButton*>(element);
        if (named || (button != nullptr && button->config() != nullptr &&
                      static_cast<const UIButtonData*>(button->config())->action == name)) {
            found = &object;
        }
    }
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) {
            findElement(*child, name, found);
        }
    }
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
    // The codes of the keys that the display root's keyboard holds down, or null before it has one.
    driver.setStateMember("keys", [] {
        const KeyPoll* keys = Application::keyboard();
        if (keys == nullptr) {
            return Value(nullptr);
        }
        Value held = Value::array();
        for (int code = 0; code < 256; ++code) {
            if (keys->isDown(code)) {
                held.push(code);
            }
        }
        return held;
    });
    // The key of the music that plays, or null.
    driver.setStateMember("music", [] {
        const auto key =
            SoundManager::hasInstance()
                ? SoundManager::getInstance().getCurrPlayingGroupSoundId(SoundManager::GROUP_TYPE_BACKGROUND_MUSIC)
                : std::nullopt;
        return key ? Value(*key) : Value(nullptr);
    });
    // The sound's volume over the whole game: 0 while the player is away, null until first set.
    driver.setStateMember("volume", [] {
        const double volume = SoundManager::hasInstance() ? SoundManager::getInstance().globalVolume() : -1;
        return volume >= 0 ? Value(volume) : Value(nullptr);
    });
    // Which parts of the level's frame show: the bars of portrait, the columns of landscape; null without a level.
    driver.setStateMember("levelFrame", [] {
        const GameContainer* frame = GameContainer::made();
        if (frame == nullptr || !frame->visible()) {
            return Value(nullptr);
        }
        return Value::object({{"bars", frame->barsShown()}, {"columns", frame->columnsShown()}});
    });
    // A layout element by its ident or its button's action.
    driver.addFinder([&driver](std::string_view name) -> DisplayObject* {
        DisplayObject* found = nullptr;
        findElement(driver.host().stage(), name, found);
        return found;
    });
}

} // namespace tovik
