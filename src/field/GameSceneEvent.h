#pragma once

#include "platform/core/Event.h"

#include "field/FieldInterfaces.h"

#include <memory>
#include <optional>

namespace tovik {

class Object;

/// An event of the play field; `object` is what it is about (the flower, the booster, the fly), if anything.
class GameSceneEvent : public Event {
public:
    static constexpr const char* GAME_LOADED = "gamePrototypeGameLoaded";
    static constexpr const char* GAME_READY = "gamePrototypeGameReady";
    static constexpr const char* CREATING_COMPLETE = "gamePrototypeCreatingComplete";
    static constexpr const char* FIRE = "gamePrototypeFire";
    static constexpr const char* CHANGE_BALLS = "gamePrototypeChangeBalls";
    static constexpr const char* BUBBLES_TIGHT = "gamePrototypeBubblesTight";
    static constexpr const char* CREATE_FLY = "gamePrototypeCreateFly";
    static constexpr const char* USE_BOOSTER = "gamePrototypeUseBooster";
    static constexpr const char* BUY_BOOSTER = "gamePrototypeBuyBooster";
    static constexpr const char* BUBBLES_ZERO = "gamePrototypeBubblesZero";
    static constexpr const char* GAME_OVER_BUBBLE_FRAG = "gamePrototypeSpiderMonster";
    static constexpr const char* GAME_OVER_BUBBLE_TIMEOUT = "gamePrototypeGameOverMonster";
    static constexpr const char* END_GAME_SOON = "gamePrototypeEndGameSoon";
    static constexpr const char* END_GAME = "gamePrototypeEndGame";
    static constexpr const char* BOOSTER_PROPOSE = "gamePrototypeBoosterPropose";
    static constexpr const char* CLOSE = "close";

    GameSceneEvent(std::string type, std::shared_ptr<Object> object = nullptr, bool bubbles = false)
        : Event(std::move(type), bubbles), object(std::move(object)) {}

    std::shared_ptr<Object> object;
    /// The booster that a booster's use or purchase event speaks of, as it stood when the event was raised.
    std::optional<Booster> booster;
};

} // namespace tovik
