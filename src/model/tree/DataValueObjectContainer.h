#pragma once

#include "model/tree/DataContainer.h"
#include "platform/core/Value.h"

namespace tovik {

class UserData;
class WorldData;

/// What every persistent or configured object offers: reading is a partial update that applies only the keys present
/// in a plain object, and writing adds the object's keys to a plain object that the caller supplies.
class IExternalizableObject {
public:
    virtual ~IExternalizableObject() = default;
    virtual void readExternal(const Value& input) = 0;
    virtual void writeExternal(Value& output) const = 0;
};

/// The base of the game's data classes: a container whose reading and writing each class defines in `deserialize`
/// and `serialize`.
class DataValueObjectContainer : public DataContainer, public IExternalizableObject {
public:
    /// Removes the first child until none is left, so each raises its "removed" in list order.
    virtual void clear();
    void readExternal(const Value& input) final { deserialize(input); }
    void writeExternal(Value& output) const final { serialize(output); }

    [[nodiscard]] std::string className() const override { return "DataValueObjectContainer"; }

protected:
    DataValueObjectContainer() = default;
    virtual void deserialize(const Value& input);
    virtual void serialize(Value& output) const;
};

/// A node that knows the world it stands in; the world sets the link when the node is added below it.
class IWorldDataAsset {
public:
    virtual ~IWorldDataAsset() = default;
    [[nodiscard]] virtual WorldData* worldData() const = 0;
    virtual void setWorldData(WorldData* world) = 0;
};

/// A node that knows the user it belongs to; the user sets the link when the node is added below it.
class IUserDataAsset {
public:
    virtual ~IUserDataAsset() = default;
    [[nodiscard]] virtual UserData* user() const = 0;
    virtual void setUser(UserData* user) = 0;
};

} // namespace tovik
