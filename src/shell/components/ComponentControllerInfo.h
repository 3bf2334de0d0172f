#pragma once

#include <any>
#include <memory>

#include "platform/core/Value.h"

namespace tovik {

class IBaseController;
class LevelPrototypeData;

/// What a screen component is opened with: the root controller, and the open record of values that its caller adds
/// ("ident" for a level, the level document as `config`, the level to centre the map on as `focus`).
struct ComponentControllerInfo {
    IBaseController* baseController = nullptr;
    /// Stored only; no component acts on it.
    bool needBlackScreen = false;
    /// Plain values by key: "ident" (the level's ident) and whatever else a caller adds.
    Value values = Value::object();
    /// The parsed level document of "gamePrototype".
    std::any config;
    /// The level on which "map" centres; none centres on the last open level.
    const LevelPrototypeData* focus = nullptr;

    [[nodiscard]] std::string ident() const;
};

} // namespace tovik
