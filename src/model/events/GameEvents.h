#pragma once

#include <functional>
#include <string>

#include "platform/core/Event.h"

/// The events that screens, controllers and views raise on the display tree.
namespace tovik {

/// The screen component manager has shown or hidden a component.
class ComponentManagerEvent final : public Event {
public:
    static constexpr const char* COMPONENT_SHOW = "componentShow";
    static constexpr const char* COMPONENT_HIDE = "componentHide";

    ComponentManagerEvent(std::string type, std::string name, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), name(std::move(name)) {}
    [[nodiscard]] std::unique_ptr<Event> clone() const override {
        return std::make_unique<ComponentManagerEvent>(type(), name, bubbles(), cancelable());
    }

    /// "map", "mapInterface" or "gamePrototype".
    std::string name;
};

/// The store purchase controller's notices.
class PurchaseControllerEvent final : public Event {
public:
    static constexpr const char* CONFIG_LOADED = "configLoaded";
    static constexpr const char* CONFIG_LOADED_ERROR = "configLoadedError";
    static constexpr const char* PURCHASE_PROCESS_START = "purchaseProcessStart";
    static constexpr const char* PURCHASE_SUCCESS = "purchaseSuccess";
    static constexpr const char* PURCHASE_CANCEL = "purchaseCancel";

    explicit PurchaseControllerEvent(std::string type, bool bubbles = false, Value data = Value(nullptr))
        : Event(std::move(type), bubbles, false, std::move(data)) {}
    [[nodiscard]] std::unique_ptr<Event> clone() const override {
        return std::make_unique<PurchaseControllerEvent>(type(), bubbles(), data());
    }
};

/// Presses inside the friends lists; "giftClick" carries the friend's id as text and bubbles.
class FriendsListComponentEvent final : public Event {
public:
    static constexpr const char* SELECT_FRIENDS = "selectFriends";
    static constexpr const char* GIFT_CLICK = "giftClick";

    explicit FriendsListComponentEvent(std::string type, bool bubbles = false, Value data = Value(nullptr))
        : Event(std::move(type), bubbles, false, std::move(data)) {}
    [[nodiscard]] std::unique_ptr<Event> clone() const override {
        return std::make_unique<FriendsListComponentEvent>(type(), bubbles(), data());
    }
};

/// A screen component asks to be hidden.
class ComponentEvent : public Event {
public:
    static constexpr const char* NEED_HIDE = "need_hide";

    explicit ComponentEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable) {}
    [[nodiscard]] std::unique_ptr<Event> clone() const override {
        return std::make_unique<ComponentEvent>(type(), bubbles(), cancelable());
    }
};

/// Buttons of the in-level options panel, sent to every object on the stage.
class TopPanelComponentEvent final : public ComponentEvent {
public:
    static constexpr const char* CLOSE_BUTTON_CLICK = "closeButtonClick";
    /// Only the analytics event name of the full-screen button; never raised.
    static constexpr const char* FULLSCREEN_BUTTON_CLICK = "fullScreenButtonClick";
    static constexpr const char* QUALITY_BUTTON_CLICK = "toggleQualityButtonClick";

    TopPanelComponentEvent(std::string type, std::function<void()> callback, bool bubbles = false,
                           bool cancelable = false)
        : ComponentEvent(std::move(type), bubbles, cancelable), callback(std::move(callback)) {}
    [[nodiscard]] std::unique_ptr<Event> clone() const override {
        return std::make_unique<TopPanelComponentEvent>(type(), callback, bubbles(), cancelable());
    }

    std::function<void()> callback;
};

} // namespace tovik
