#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "shell/components/ComponentControllerInfo.h"

namespace tovik {

class AbstractComponent;
class ComponentController;

/// How a screen component is made: its registry name, its view and, optionally, its controller.
struct ComponentRegistration {
    using ViewMaker =
        std::function<std::shared_ptr<AbstractComponent>(const ComponentRegistration&, const ComponentControllerInfo&)>;
    using ControllerMaker = std::function<std::shared_ptr<ComponentController>(
        const std::shared_ptr<AbstractComponent>&, const ComponentControllerInfo&)>;

    std::string name;
    ViewMaker view;
    ControllerMaker controller;
};

/// The view of a screen component. Each time it reaches the stage it makes its controller (the first time only),
/// runs `initialize` and follows the stage's resizes; `dispose` takes its children down and destroys its controller.
class AbstractComponent : public Sprite {
public:
    AbstractComponent(ComponentRegistration info, ComponentControllerInfo args);

    [[nodiscard]] const ComponentRegistration& info() const { return info_; }
    [[nodiscard]] ComponentController* controller() const { return controller_.get(); }
    [[nodiscard]] const ComponentControllerInfo& args() const { return args_; }
    void setArgs(ComponentControllerInfo args) { args_ = std::move(args); }
    [[nodiscard]] bool initialized() const { return initialized_; }

    /// Set by the manager's preload; cleared whenever the view leaves the stage.
    bool preloaded = false;

    virtual void initialize() {}
    virtual void resize() {}
    virtual void show() {}
    /// Asks the manager to take the view off ("need_hide").
    virtual void hide();
    /// Lets the view's pictures go while it is hidden, until `restore` (a social synchronisation hides the map).
    virtual void unload() {}
    virtual void restore() {}
    void dispose() override;
    /// Lets go of the controller for good, once the manager has destroyed it: the two hold each other.
    void releaseController();

protected:
    void created() override;

private:
    void onAddedToStage();
    void onRemovedFromStage();

    ComponentRegistration info_;
    ComponentControllerInfo args_;
    std::shared_ptr<ComponentController> controller_;
    bool initialized_ = false;
};

} // namespace tovik
