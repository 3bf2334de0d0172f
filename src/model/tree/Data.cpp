/*
 * Implements the tree node: how its events climb to the ancestors, how a change of parent is
 * announced, and how a node prints itself. A change of parent raises its events through the same
 * bubbling dispatch, so containers above hear about nodes added or removed below them. Listeners
 * run in the middle of these steps and may alter the tree, which is why nodes are held alive and
 * parent links are read late.
 */
#include "model/tree/Data.h"

#include <memory>
#include <vector>

#include "model/tree/DataContainer.h"
#include "model/tree/DataEvents.h"
#include "platform/core/Errors.h"
#include "platform/core/Loose.h"

namespace tovik {

EventDispatcher* Data::bubbleParent() const {
    return parent_;
}

bool Data::dispatchEvent(Event& event) {
    if (!event.bubbles()) {
        return EventDispatcher::dispatchEvent(event);
    }
    auto* dataEvent = dynamic_cast<DataBaseNativeEvent*>(&event);
    if (dataEvent == nullptr) {
        throw TypeError(0, "bubbling поддерживается только у событий наследованных от DataBaseEvent");
    }
    // Holds the node while its listeners run, as one of them may drop the last other reference;
    // lock gives null, not an exception, for a node that no shared_ptr owns.
    const std::shared_ptr<const Object> keepOrigin = weak_from_this().lock();
    bool cancelled = false;
    if (hasEventListener(event.type())) {
        setTarget(event, this);
        setPhase(event, EventPhase::AtTarget);
        deliver(event);
        cancelled = event.isDefaultPrevented();
    }
    if (event.isPropagationStopped()) {
        return !cancelled;
    }
    // Each listening ancestor hears a clone of the latest event object; parents are read as the walk reaches them,
    // since listeners may change the tree.
    std::unique_ptr<Event> latestClone;
    const DataBaseNativeEvent* latest = dataEvent;
    for (Data* ancestor = parent_; ancestor != nullptr; ancestor = ancestor->parent_) {
        if (!ancestor->hasEventListener(event.type())) {
            continue;
        }
        // clone() makes a fresh event without overrides or cancelled state, so these are set on
        // each clone before delivery.
        std::unique_ptr<Event> clone = latest->clone();
        auto* bubbling = static_cast<DataBaseNativeEvent*>(clone.get());
        bubbling->phaseOverride_ = EventPhase::Bubbling;
        bubbling->targetOverride_ = this;
        bubbling->cancelled_ = cancelled;
        const std::shared_ptr<const Object> keepAncestor = ancestor->weak_from_this().lock();
        ancestor->deliver(*bubbling);
        cancelled = bubbling->cancelled_;
        const bool stopped = bubbling->isPropagationStopped();
        // The next clone is copied from this one, so it must outlive the iteration; the assignment
        // frees the older clone, whose use is over.
        latestClone = std::move(clone);
        latest = bubbling;
        if (stopped) {
            break;
        }
    }
    return !cancelled;
}

void Data::setParent(DataContainer* parent) {
    if (parent == parent_) {
        return;
    }
    const std::shared_ptr<const Object> keepSelf = weak_from_this().lock();
    // parent_ still points to the old container here, so "removed" climbs through the former
    // ancestors although the child has already left the list.
    if (parent_ != nullptr) {
        DataBaseEvent removed(DataBaseEvent::REMOVED, true);
        dispatchEvent(removed);
    }
    parent_ = parent;
    if (parent_ != nullptr) {
        DataBaseEvent added(DataBaseEvent::ADDED, true);
        dispatchEvent(added);
    }
}

std::string Data::toLocaleString() const {
    std::string text = "[";
    text += className();
    if (!name_.empty()) {
        text += " name=\"";
        text += name_;
        text += '"';
    }
    text += ']';
    return text;
}

std::string Data::toString() const {
    return parent_ != nullptr ? parent_->toString() + "." + toLocaleString() : toLocaleString();
}

Value Data::property(std::string_view name) const {
    if (name == "name") {
        return Value(name_);
    }
    return {};
}

std::string Data::formatToString(std::initializer_list<std::string_view> propertyNames) const {
    std::string text = "[" + className();
    for (std::string_view propertyName : propertyNames) {
        const Value value = property(propertyName);
        text += " ";
        text += propertyName;
        text += "=";
        text += value.isText() ? "\"" + loose::toText(value) + "\"" : loose::toText(value);
    }
    return text + "]";
}

} // namespace tovik
