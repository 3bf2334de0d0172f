/*
 * Reads the level map for scripts and drives it through its own buttons. Both state members and
 * the command fetch the map anew through one helper, so that a map off the stage reads as null in
 * `state` and as an error in the command. The command checks its word, then the map, then the
 * level, and touches the map only after these pass; from there it waits, scrolls, runs a frame and
 * taps, in that order.
 */
#include "MapCommands.h"

#include <charconv>

#include "Driver.h"
#include "map/Map.h"
#include "map/MapComponent.h"
#include "map/elements/LevelFace.h"
#include "map/elements/MapLevelButton.h"
#include "map/elements/MapLevelButtonFriends.h"
#include "model/levels/LevelPrototypeData.h"
#include "model/levels/LevelPrototypesCollectionData.h"
#include "model/levels/UserLevelCollection.h"
#include "model/levels/UserLevelData.h"
#include "model/services/GameServices.h"
#include "model/user/UserData.h"
#include "model/world/WorldData.h"
#include "shell/Application.h"
#include "shell/components/ComponentManager.h"
#include "shell/components/ComponentRegistry.h"

namespace tovik {

namespace {

// Null without components, without a map component, or while the map is off the stage. The cast of
// a null view is null too, so the one test at the end covers these cases.
MapComponent* shownMap() {
    ComponentManager* components = Application::components();
    auto view = components != nullptr ? components->take(ComponentRegistry::MAP) : nullptr;
    auto* map = dynamic_cast<MapComponent*>(view.get());
    return map != nullptr && map->isOnStage() ? map : nullptr;
}

} // namespace

void addMapCommands(Driver& driver) {
    // The map's viewport in map units, and its scale in device pixels per map unit; null without the map.
    driver.setStateMember("map", [] {
        MapComponent* map = shownMap();
        if (map == nullptr) {
            return Value(nullptr);
        }
        Value shown = Value::object();
        shown["x"] = map->shiftX();
        shown["y"] = map->shiftY();
        shown["height"] = static_cast<double>(map->viewport().height);
        shown["scale"] = map->scale();
        shown["gliding"] = map->gliding();
        // 0 also stands for a component that has no inner map yet, so it does not prove by itself
        // that tiles are drawn.
        shown["bareTiles"] = map->map() != nullptr ? map->map()->bareTilesInView() : 0;
        return shown;
    });
    // The open levels' buttons as the map draws them: the face's colour, the player's crown, the friends stuck there.
    driver.setStateMember("buttons", [] {
        MapComponent* map = shownMap();
        UserData* god = UserData::current();
        if (map == nullptr || god == nullptr) {
            return Value(nullptr);
        }
        Value::Array shown;
        for (const UserLevelData* level : god->levels().unlocked()) {
            const MapLevelButton* button = map->buttonOf(level->proto());
            // An unlocked level without a button is left out, so the list can be shorter than the
            // player's unlocked levels; match entries by "level", not by position.
            if (button == nullptr) {
                continue;
            }
            const auto& friends = button->friends();
            shown.emplace_back(
                Value::object({{"level", level->proto().ident()},
                               {"colour", button->colour()},
                               {"crown", Value(button->crown() != nullptr)},
                               {"friends", static_cast<double>(friends ? friends->shownFriends().size() : 0)}}));
        }
        return Value(std::move(shown));
    });
    driver.addCommand("level", [](Driver& d, const Driver::Line& line) {
        int number = 0;
        const std::string word = line.words.size() == 2 ? line.words[1] : std::string();
        // The whole word must be digits: "3" passes, while "3x" stops before the word's end and
        // "0" falls to the lower bound. A wrong count of words leaves the word empty and ends in
        // the same error.
        const auto [end, fault] = std::from_chars(word.data(), word.data() + word.size(), number);
        if (word.empty() || fault != std::errc() || end != word.data() + word.size() || number < 1) {
            throw DriveError("level takes the number of a level, such as: level 3");
        }
        MapComponent* map = shownMap();
        if (map == nullptr) {
            throw DriveError("the level map is not shown");
        }
        // A missing world, an unknown number and a level without a button all fall through as null
        // to the one error below, so past it both the prototype and the button can be
        // dereferenced.
        WorldData* world = GameServices::world();
        const LevelPrototypeData* proto =
            world != nullptr ? world->levelPrototypes().getProtoByNumber(number) : nullptr;
        MapLevelButton* button = proto != nullptr ? map->buttonOf(*proto) : nullptr;
        if (button == nullptr) {
            throw DriveError("the map has no level " + word);
        }
        // The map stays hidden for a moment after the start screen.
        d.runUntil([map] { return map->visible(); }, "the level map to show");
        map->moveToLevel(*proto, false);
        // The tap's point is worked out after this frame, from where the button stands once the
        // map has moved.
        d.runFrames(1);
        // A locked level's button takes no tap, just as under a finger.
        d.tap(d.windowPointOf(button->face() ? static_cast<DisplayObject&>(*button->face())
                                             : static_cast<DisplayObject&>(*button)));
    });
}

} // namespace tovik
