#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Value.h"

namespace tovik {

class EventDispatcher;

/// Where an event stands on its way: at the object it was raised on, or bubbling through that object's ancestors.
enum class EventPhase : std::uint8_t { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

/// An event with a type, the flags `bubbles` and `cancelable`, optional data, and the object it was raised on.
/// Families of events derive from it; a derived class that adds fields overrides `clone`.
class Event {
public:
    explicit Event(std::string type, bool bubbles = false, bool cancelable = false, Value data = {});
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event() = default;

    [[nodiscard]] const std::string& type() const { return type_; }
    [[nodiscard]] bool bubbles() const { return bubbles_; }
    [[nodiscard]] bool cancelable() const { return cancelable_; }
    [[nodiscard]] const Value& data() const { return data_; }
    void setData(Value data) { data_ = std::move(data); }

    /// The object the event was raised on, and the one whose listeners hear it now. Both are kept alive by the
    /// dispatch while it runs; do not keep them past it.
    [[nodiscard]] virtual EventDispatcher* target() const { return target_; }
    [[nodiscard]] EventDispatcher* currentTarget() const { return currentTarget_; }
    [[nodiscard]] virtual EventPhase phase() const { return phase_; }

    /// Ends the event's way after the listeners of the current object; the immediate form skips those too.
    virtual void stopPropagation() { stopped_ = true; }
    virtual void stopImmediatePropagation() {
        stopped_ = true;
        stoppedImmediately_ = true;
    }
    [[nodiscard]] bool isPropagationStopped() const { return stopped_; }
    [[nodiscard]] bool isImmediatePropagationStopped() const { return stoppedImmediately_; }

    /// Only a cancelable event can have its default prevented.
    virtual void preventDefault() {
        if (cancelable_) {
            defaultPrevented_ = true;
        }
    }
    [[nodiscard]] virtual bool isDefaultPrevented() const { return defaultPrevented_; }

    /// A fresh event of the same class, type, flags and data; propagation state starts anew.
    [[nodiscard]] virtual std::unique_ptr<Event> clone() const;

private:
    friend class EventDispatcher;
    std::string type_;
    bool bubbles_;
    bool cancelable_;
    bool stopped_ = false;
    bool stoppedImmediately_ = false;
    bool defaultPrevented_ = false;
    EventPhase phase_ = EventPhase::None;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    Value data_;
};

} // namespace tovik
