/*
 * Hands each registration to the manager in list order, so that show and preload can find it by
 * name.
 */
#include "shell/components/ComponentRegistry.h"

#include "shell/components/ComponentManager.h"

namespace tovik {

void ComponentRegistry::init(ComponentManager& manager, const std::vector<ComponentRegistration>& registrations) {
    for (const auto& registration : registrations) {
        manager.add(registration);
    }
}

} // namespace tovik
