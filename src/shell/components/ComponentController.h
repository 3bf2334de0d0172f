#pragma once

#include <memory>

#include "model/controllers/DisplayObjectController.h"
#include "shell/components/ComponentControllerInfo.h"

namespace tovik {

class AbstractComponent;

/// The controller of a screen component: it builds its content in `construct` each time the view reaches the stage
/// and takes it down in `destruct`. The manager calls `destroy` up to three times when the component goes, so it must
/// bear repeating.
class ComponentController : public DisplayObjectController {
public:
    /// Throws a type error without a view.
    ComponentController(const std::shared_ptr<AbstractComponent>& component, ComponentControllerInfo args);

    [[nodiscard]] AbstractComponent* component() const;
    [[nodiscard]] const ComponentControllerInfo& args() const { return args_; }

private:
    ComponentControllerInfo args_;
};

} // namespace tovik
