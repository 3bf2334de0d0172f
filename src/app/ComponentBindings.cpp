/*
 * Ties three registry names to the classes behind their screens, each with one factory for the
 * view and one for the controller. The launcher puts the list into the shell services before it
 * makes the root controller. A controller factory takes the finished view as its argument, so the
 * view has to be made first.
 */
#include "app/ComponentBindings.h"

#include "map/MapComponent.h"
#include "map/MapComponentController.h"
#include "map/MapInterfaceComponent.h"
#include "map/MapInterfaceController.h"
#include "shell/components/ComponentRegistry.h"
#include "shell/level/GamePrototypeComponent.h"
#include "shell/level/GamePrototypeController.h"

namespace tovik {

std::vector<ComponentRegistration> componentBindings() {
    ComponentRegistration level;
    level.name = ComponentRegistry::SCENE;
    level.view = [](const ComponentRegistration& info, const ComponentControllerInfo& args) {
        return make<GamePrototypeComponent>(info, args);
    };
    // The launcher casts the level's controller to this class to advance it by 1/60 each step and
    // to report a failed start; with an unrelated class the cast gives null and both are skipped.
    level.controller = [](const std::shared_ptr<AbstractComponent>& view, const ComponentControllerInfo& args) {
        return make<GamePrototypeController>(view, args);
    };
    ComponentRegistration map;
    map.name = ComponentRegistry::MAP;
    map.view = [](const ComponentRegistration& info, const ComponentControllerInfo& args) {
        return make<MapComponent>(info, args);
    };
    map.controller = [](const std::shared_ptr<AbstractComponent>& view, const ComponentControllerInfo& args) {
        return make<MapComponentController>(view, args);
    };
    ComponentRegistration panel;
    panel.name = ComponentRegistry::MAP_INTERFACE;
    panel.view = [](const ComponentRegistration& info, const ComponentControllerInfo& args) {
        return make<MapInterfaceComponent>(info, args);
    };
    panel.controller = [](const std::shared_ptr<AbstractComponent>& view, const ComponentControllerInfo& args) {
        return make<MapInterfaceController>(view, args);
    };
    // The list holds copies; the factories capture nothing, so they outlive these locals.
    return {level, map, panel};
}

} // namespace tovik
