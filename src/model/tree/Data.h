#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Value.h"

namespace tovik {

class DataContainer;

/// A node of the game's data tree: an event source with a name and a link to the container that holds it. Events of
/// the data-event family may bubble from a node to every listening ancestor; each ancestor hears its own clone of
/// the event, whose target is the node where it began.
class Data : public EventDispatcher {
public:
    [[nodiscard]] DataContainer* parent() const { return parent_; }
    [[nodiscard]] const std::string& name() const { return name_; }
    virtual void setName(std::string name) { name_ = std::move(name); }

    /// Returns false when the default of a cancelable event was prevented. A bubbling event must be of the data-event
    /// family.
    bool dispatchEvent(Event& event) override;

    /// The class name without its namespace; each data class names itself.
    [[nodiscard]] virtual std::string className() const { return "Data"; }
    /// "[Class]", or "[Class name="a"]" for a named node.
    [[nodiscard]] std::string toLocaleString() const;
    /// The parent's `toString`, a dot and this node's `toLocaleString`: "[DataBase].[WorldData].[UserData]".
    [[nodiscard]] std::string toString() const;

    /// A field by its name, for sorting children by field; undefined where the class has no such field.
    [[nodiscard]] virtual Value property(std::string_view name) const;

protected:
    [[nodiscard]] EventDispatcher* bubbleParent() const override;
    /// The class name and, for each named property, name=value (texts in double quotes), in square brackets.
    [[nodiscard]] std::string formatToString(std::initializer_list<std::string_view> propertyNames) const;

private:
    friend class DataContainer;
    /// Raises "removed" through the old chain, then "added" through the new one.
    void setParent(DataContainer* parent);

    DataContainer* parent_ = nullptr;
    std::string name_;
};

} // namespace tovik
