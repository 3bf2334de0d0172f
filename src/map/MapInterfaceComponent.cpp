/*
 * Builds the panel from a layout and keeps it current through setters that write straight into the
 * layout's named elements. Initialisation makes the layout first, because the setters and the sale
 * refresh return without effect while there is none. Button presses travel the other way: an
 * action text from the layout becomes an event raised on this component. The sale time renews
 * itself through a delayed call, which disposal cancels.
 */
#include "map/MapInterfaceComponent.h"

#include <cmath>

#include "model/settings/ApplicationProperties.h"
#include "model/user/UserData.h"
#include "platform/input/GestureEvent.h"
#include "platform/input/TapGesture.h"
#include "platform/motion/AnimationClock.h"
#include "shell/panels/OptionsController.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIButtonEvent.h"
#include "ui/view/UIComponent.h"
#include "ui/view/UIScreenSizeContainer.h"

namespace tovik {

MapInterfaceComponent::MapInterfaceComponent(ComponentRegistration info, ComponentControllerInfo args)
    : AbstractComponent(std::move(info), std::move(args)) {}

void MapInterfaceComponent::initialize() {
    // A second call keeps the layout that is already there, with its listeners, instead of adding
    // another.
    if (layout_) {
        return;
    }
    layout_ = make<LayoutController>();
    layout_->initByKey(ApplicationProperties::IS_MOBILE ? LAYOUT_KEY : LAYOUT_KEY_WEB);
    layout_->view()->addEventListener(UIButtonEvent::UI_BUTTON_PRESSED, this, &MapInterfaceComponent::onPressed);
    if (UIComponent* full = layout_->child(FULLSCREEN_ELEMENT)) {
        fullScreenTap_ = make<TapGesture>(*full, this);
        fullScreenTap_->addEventListener(gesture_events::RECOGNIZED, this, [this](Event&) {
            Event toggle(TOGGLE_FULLSCREEN);
            dispatchEvent(toggle);
        });
    }
    // The options binding works on this layout, so it is made after it and destroyed before it in
    // dispose().
    options_ = make<OptionsController>(*layout_);
    auto screen = make<UIScreenSizeContainer>(false);
    screen->addChild(layout_->view());
    addChild(screen);
    refreshSale();
    // Hidden until the controller's first look at the mail box.
    setMailCounter(0);
}

void MapInterfaceComponent::onPressed(Event& event) {
    const std::string action = event.data().textOr("");
    const char* raised = action == "open:health"     ? ADD_HEALTH
                         : action == "open:bank"     ? ADD_MONEY
                         : action == "social:invite" ? INVITE
                                                     : nullptr;
    // An action other than the three above leaves `raised` null, and the press raises nothing from
    // here.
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
    // Both branches write all three fields, so that no minutes or seconds of an earlier timer stay
    // beside a plain text. "29:05" has its colon at index 2 and gives "29", ":" and "05".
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

void MapInterfaceComponent::setMailCounter(int value) {
    if (!layout_) {
        return;
    }
    layout_->setChildVisible("btnMail", value > 0);
    layout_->setLabelText("tfMailCounter", value > 99 ? "99+" : std::to_string(value), true);
}

std::string MapInterfaceComponent::saleTimer(double seconds) {
    // Infinity is caught before the cast below, since converting it to an integer is undefined.
    if (std::isinf(seconds)) {
        return "Endless";
    }
    const auto twoDigits = [](long long n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    // A time below zero counts as zero, and fractions are dropped. Hours do not roll over into
    // days: 90,061.7 s give h = 25, m = 61 / 60 = 1 and s = 1, read "25:01:01".
    const auto whole = static_cast<long long>(std::trunc(std::max(0.0, seconds)));
    const long long h = whole / 3600, m = (whole - h * 3600) / 60, s = whole % 60;
    return std::to_string(h) + ":" + twoDigits(m) + ":" + twoDigits(s);
}

void MapInterfaceComponent::refreshSale() {
    if (disposed_ || !layout_) {
        return;
    }
    // Drops the call still waiting, so that a refresh from outside does not start a second loop.
    // This cancels by owner: any other delayed call queued under this component would go too.
    AnimationClock::shared().cancelOwnedBy(this);
    const UserData* god = UserData::current();
    const bool sale = god != nullptr && god->hasSalePack();
    layout_->setChildVisible("btnSaleOffer", sale);
    // Without a sale no further call is queued, and the next look needs a new call of
    // refreshSale().
    if (sale) {
        layout_->setLabelText("tfSaleTimer", saleTimer(god->saleTimeout()), true);
        AnimationClock::shared().delayCall(this, Duration::frames(SALE_REFRESH_FRAMES), [this] { refreshSale(); });
    }
}

void MapInterfaceComponent::dispose() {
    // Set before the rest, so that a refresh reached during the teardown queues nothing anew.
    disposed_ = true;
    AnimationClock::shared().cancelOwnedBy(this);
    if (options_) {
        options_->destroy();
        options_.reset();
    }
    if (layout_) {
        layout_->view()->removeEventListenersOf(this);
        layout_->destroy();
        layout_.reset();
    }
    AbstractComponent::dispose();
}

} // namespace tovik
