/*
 * Builds the layer tree in `created`, connects the services to it in `init` and takes both down in
 * `dispose`. `created` must come before `init`, which hands the layers to the component manager,
 * the game container and the dialog manager. The static getters go through `current_`, so they
 * give null before `created` has finished and after `dispose`. While the services run, showing the
 * map component moves the screen state to the map.
 */
#include "shell/Application.h"

#include <stdexcept>

#include "model/events/GameEvents.h"
#include "model/utils/KeyPoll.h"
#include "platform/display/Stage.h"
#include "shell/ApplicationBackground.h"
#include "shell/components/ComponentManager.h"
#include "shell/components/ComponentRegistry.h"
#include "shell/controllers/SystemController.h"
#include "shell/dialog/DialogManager.h"
#include "shell/level/GameContainer.h"
#include "ui/view/UIScreenSizeContainer.h"

namespace tovik {

Application* Application::current_ = nullptr;

Application::Application() {
    // Only checks that the place is free; `created` takes it. Once the earlier root is disposed or
    // destroyed, a new one may be made.
    if (current_ != nullptr) {
        throw std::logic_error("Application cannot be instantiated again.");
    }
}

Application::~Application() {
    if (current_ == this) {
        current_ = nullptr;
    }
}

void Application::created() {
    Sprite::created();
    state_ = make<ComponentState>();
    rootLayer_ = make<UIScreenSizeContainer>();
    background_ = make<ApplicationBackground>();
    componentLayer_ = make<Sprite>();
    tooltipLayer_ = make<UIScreenSizeContainer>(false);
    interfaceLayer_ = make<UIScreenSizeContainer>(false);
    // The phone's dialogs: 1.6 times larger in portrait, 0.8 on a wide landscape screen.
    dialogLayer_ = make<UIScreenSizeContainer>(false, true);
    preloaderLayer_ = make<Sprite>();
    addChild(rootLayer_);
    // The order of this list is the order of stacking, with later layers above earlier ones.
    for (const std::shared_ptr<DisplayObject>& layer : std::initializer_list<std::shared_ptr<DisplayObject>>{
             background_, componentLayer_, tooltipLayer_, interfaceLayer_, dialogLayer_, preloaderLayer_}) {
        rootLayer_->addChild(layer);
    }
    // Set last, so that whoever finds the root through `current` finds its layers and state built.
    current_ = this;
}

ComponentManager* Application::components() {
    return current_ != nullptr ? current_->components_.get() : nullptr;
}

KeyPoll* Application::keyboard() {
    return current_ != nullptr ? current_->keyboard_.get() : nullptr;
}

// The controller is kept as a plain pointer and must outlive its use here.
void Application::init(SystemController* system) {
    system_ = system;
    background_->showPattern();
    components_ = make<ComponentManager>(componentLayer_, preloaderLayer_);
    // Off the stage no keyboard is made, and `keyboard` goes on returning null after `init`.
    if (Stage* on = stage()) {
        keyboard_ = make<KeyPoll>(*on);
    }
    GameContainer::setContainer(componentLayer_);
    DialogManager::setDefaultContainer(dialogLayer_);
    DialogManager::setDefaultBaseController(system);
    components_->addEventListener(ComponentManagerEvent::COMPONENT_SHOW, this, &Application::onComponentShow);
}

void Application::onComponentShow(Event& event) {
    // The cast relies on this listener being registered for the component manager's show event
    // alone. Other components leave the state as it is.
    if (static_cast<ComponentManagerEvent&>(event).name == ComponentRegistry::MAP) {
        state_->setState(ComponentState::MAP);
    }
}

bool Application::background() const {
    return background_->visible();
}

void Application::setBackground(bool visible) {
    background_->setVisible(visible);
}

void Application::dispose() {
    if (keyboard_) {
        keyboard_->dispose();
        keyboard_.reset();
    }
    // The manager was given the component and preloader layers, so it is disposed before they are
    // removed.
    if (components_) {
        components_->dispose();
        components_.reset();
    }
    removeChildren(0, -1, true);
    if (current_ == this) {
        current_ = nullptr;
    }
    Sprite::dispose();
}

} // namespace tovik
