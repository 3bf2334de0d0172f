/*
 * Builds, prints and copies the events of the data tree. Target, phase and cancelled state are
 * kept beside those of the base event, so that the tree can present a clone as coming from the
 * node where the event began. A clone starts from type and flags alone; the tree then fills in the
 * rest.
 */
#include "model/tree/DataEvents.h"

namespace tovik {

DataBaseNativeEvent::DataBaseNativeEvent(Key, std::string type, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable) {}

EventDispatcher* DataBaseNativeEvent::target() const {
    return targetOverride_ != nullptr ? targetOverride_ : Event::target();
}

EventPhase DataBaseNativeEvent::phase() const {
    return phaseOverride_ != EventPhase::None ? phaseOverride_ : Event::phase();
}

// An event that is not cancelable ignores the call, and its cancelled flag stays false.
void DataBaseNativeEvent::preventDefault() {
    if (cancelable()) {
        Event::preventDefault();
        cancelled_ = true;
    }
}

std::string
DataBaseNativeEvent::formatToString(const std::string& name,
                                    std::initializer_list<std::pair<std::string, std::string>> fields) const {
    std::string text = "[" + (name.empty() ? className() : name);
    for (const auto& [field, value] : fields) {
        text += " " + field + "=" + value;
    }
    return text + "]";
}

std::string DataBaseNativeEvent::toString() const {
    return formatToString({}, {{"type", "\"" + type() + "\""},
                               {"bubbles", bubbles() ? "true" : "false"},
                               {"cancelable", cancelable() ? "true" : "false"}});
}

DataBaseEvent::DataBaseEvent(std::string type, bool bubbles, bool cancelable)
    : DataBaseNativeEvent(Key{}, std::move(type), bubbles, cancelable) {}

std::unique_ptr<Event> DataBaseEvent::clone() const {
    return std::make_unique<DataBaseEvent>(type(), bubbles(), cancelable());
}

// Overridden to keep the subclass; otherwise ancestors would receive a plain DataBaseEvent.
std::unique_ptr<Event> UserDataEvent::clone() const {
    return std::make_unique<UserDataEvent>(type(), bubbles(), cancelable());
}

std::unique_ptr<Event> MoneyDataEvent::clone() const {
    return std::make_unique<MoneyDataEvent>(type(), bubbles(), cancelable());
}

} // namespace tovik
