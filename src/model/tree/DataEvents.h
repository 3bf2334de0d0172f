#pragma once

#include <memory>
#include <string>

#include "platform/core/Event.h"

namespace tovik {

class Data;

/// The family of events that may bubble through the data tree. Only `DataBaseEvent` and its subclasses can be made:
/// the family's base takes a key that only `DataBaseEvent` can give.
///
/// The tree delivers a fresh clone to each listening ancestor, with the origin as target and the bubbling phase; the
/// cancelled flag travels from clone to clone.
class DataBaseNativeEvent : public Event {
protected:
    class Key {
        friend class DataBaseEvent;
        Key() = default;
    };

public:
    DataBaseNativeEvent(Key, std::string type, bool bubbles, bool cancelable);

    [[nodiscard]] EventDispatcher* target() const override;
    [[nodiscard]] EventPhase phase() const override;
    void preventDefault() override;
    [[nodiscard]] bool isDefaultPrevented() const override { return cancelled_; }

    /// The class name without its namespace, as the event prints itself.
    [[nodiscard]] virtual std::string className() const = 0;
    /// "[Class type="t" bubbles=false cancelable=false]".
    [[nodiscard]] std::string toString() const;
    /// The class name (or `className`, where empty) and name=value pairs in square brackets.
    [[nodiscard]] std::string formatToString(const std::string& className,
                                             std::initializer_list<std::pair<std::string, std::string>> fields) const;

private:
    friend class Data;
    bool cancelled_ = false;
    EventDispatcher* targetOverride_ = nullptr;
    EventPhase phaseOverride_ = EventPhase::None;
};

/// The concrete data event: "added", "removed" and "change".
class DataBaseEvent : public DataBaseNativeEvent {
public:
    static constexpr const char* ADDED = "added";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* CHANGE = "change";

    explicit DataBaseEvent(std::string type, bool bubbles = false, bool cancelable = false);

    [[nodiscard]] std::string className() const override { return "DataBaseEvent"; }
    [[nodiscard]] std::unique_ptr<Event> clone() const override;
};

/// Events of a friend's user record that only that record hears.
class UserDataEvent final : public DataBaseEvent {
public:
    static constexpr const char* REMOVE_FROM_NON_GIFTED_LIST = "removeFromNonGiftedList";
    static constexpr const char* REMOVE_FROM_NON_INVITED_LIST = "removeFromNonInvitedList";

    using DataBaseEvent::DataBaseEvent;
    [[nodiscard]] std::string className() const override { return "UserDataEvent"; }
    [[nodiscard]] std::unique_ptr<Event> clone() const override;
};

/// A money amount changed; bubbles, with the money record as its target.
class MoneyDataEvent final : public DataBaseEvent {
public:
    static constexpr const char* MONEY_VALUE_CHANGE = "moneyValueChange";

    using DataBaseEvent::DataBaseEvent;
    [[nodiscard]] std::string className() const override { return "MoneyDataEvent"; }
    [[nodiscard]] std::unique_ptr<Event> clone() const override;
};

} // namespace tovik
