/*
 * Binds a controller to its view, refusing a null one before the base class is built.
 */
#include "shell/components/ComponentController.h"

#include <stdexcept>

#include "shell/components/AbstractComponent.h"

namespace tovik {
namespace {

std::shared_ptr<DisplayObjectContainer> required(const std::shared_ptr<AbstractComponent>& component) {
    if (!component) {
        throw std::invalid_argument("Parameter component must be non-null.");
    }
    return component;
}

} // namespace

// args is moved only after the base has read baseController from it, since bases are initialised
// before members.
ComponentController::ComponentController(const std::shared_ptr<AbstractComponent>& component,
                                         ComponentControllerInfo args)
    : DisplayObjectController(args.baseController, required(component)), args_(std::move(args)) {}

AbstractComponent* ComponentController::component() const {
    return static_cast<AbstractComponent*>(container());
}

} // namespace tovik
