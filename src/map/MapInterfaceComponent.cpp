#include "map/MapInterfaceComponent.h"

#include "model/settings/ApplicationProperties.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIButtonEvent.h"
#include "ui/view/UIComponent.h"
#include "ui/view/UIScreenSizeContainer.h"

namespace tovik {

MapInterfaceComponent::MapInterfaceComponent(ComponentRegistration info, ComponentControllerInfo args)
    : AbstractComponent(std::move(info), std::move(args)) {}

void MapInterfaceComponent::initialize() {
    if (layout_) {
        return;
    }
    layout_ = make<LayoutController>();
    layout_->initByKey(ApplicationProperties::IS_MOBILE ? LAYOUT_KEY : LAYOUT_KEY_WEB);
    layout_->view()->addEventListener(UIButtonEvent::UI_BUTTON_PRESSED, this, &MapInterfaceComponent::onPressed);
    auto screen = make<UIScreenSizeContainer>(false);
    screen->addChild(layout_->view());
    addChild(screen);
}

void MapInterfaceComponent::onPressed(Event& event) {
    const std::string action = event.data().textOr("");
    const char* raised = action == "open:health"     ? ADD_HEALTH
                         : action == "open:bank"     ? ADD_MONEY
                         : action == "social:invite" ? INVITE
                                                     : nullptr;
    if (raised != nullptr) {
        Event panel(raised);
        dispatchEvent(panel);
    }
}

void MapInterfaceComponent::setLife(const std::string& count, const std::string& timer, bool lock) {
    if (!layout_) {
        return;
    }
    layout_->setLabelText("tfLifeAmount", count);
    const auto colon = timer.find(':');
    if (colon == std::string::npos) {
        layout_->setLabelText("tfLifeTimerMin", "");
        layout_->setLabelText("tfLifeTimerSep", timer);
        layout_->setLabelText("tfLifeTimerSec", "");
    } else {
        layout_->setLabelText("tfLifeTimerMin", timer.substr(0, colon));
        layout_->setLabelText("tfLifeTimerSep", ":");
        layout_->setLabelText("tfLifeTimerSec", timer.substr(colon + 1));
    }
    layout_->setButtonEnabled("mapLifeButton", !lock);
}

void MapInterfaceComponent::setDiamonds(const std::string& value) {
    if (layout_) {
        layout_->setLabelText("tfDiamonds", value);
    }
}

void MapInterfaceComponent::setStars(const std::string& value) {
    if (layout_) {
        layout_->setLabelText("tfStars", value);
    }
}

void MapInterfaceComponent::dispose() {
    if (layout_) {
        layout_->view()->removeEventListenersOf(this);
        layout_->destroy();
        layout_.reset();
    }
    AbstractComponent::dispose();
}

} // namespace tovik
