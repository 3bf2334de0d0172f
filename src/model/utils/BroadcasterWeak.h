#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/MethodKey.h"
#include "platform/core/Object.h"
#include "platform/core/Value.h"

namespace tovik {

/// A signal: a table of callbacks that one `broadcast` calls, in the order they were added. A callback is an object
/// and a method (so adding it twice is noticed, and it ends with its object) or a function filed under an owner.
///
/// A process-wide registry files broadcasters under an owner object, so that all of an owner's signals are shut down
/// by one `remove(owner)`; the registry does not keep the owner alive.
class BroadcasterWeak : public Object {
public:
    /// Makes a broadcaster and files it under `owner`.
    static std::shared_ptr<BroadcasterWeak> add(const Object* owner);
    /// Collapses every broadcaster filed under `owner` and forgets the owner.
    static void remove(const Object* owner);

    template <class T>
    void add(T* object, void (T::*method)(), bool checkEntry = true) {
        addEntry(
            object, methodKeyOf(method), [object, method](const Value*) { (object->*method)(); }, checkEntry);
    }
    /// A method that takes the broadcast's parameters; it is called without them (undefined) when they are empty.
    template <class T>
    void add(T* object, void (T::*method)(const Value&), bool checkEntry = true) {
        addEntry(
            object, methodKeyOf(method),
            [object, method](const Value* params) { (object->*method)(params ? *params : Value()); }, checkEntry);
    }
    template <class T>
    void remove(T* object, void (T::*method)()) {
        removeEntry(object, methodKeyOf(method));
    }
    template <class T>
    void remove(T* object, void (T::*method)(const Value&)) {
        removeEntry(object, methodKeyOf(method));
    }
    /// A function that lives as long as `owner`; it cannot be told apart from another, so it is never refused.
    void add(const Object* owner, std::function<void(const Value&)> callback);
    /// Removes the functions filed under `owner`.
    void removeAllOf(const Object* owner);

    /// Calls each callback once. Empty parameters (undefined, null, false, 0, NaN, "") are not passed on. With
    /// `clearEmpty`, entries whose object has died are dropped as the broadcast meets them.
    void broadcast(const Value& params = {}, bool clearEmpty = true);
    /// Drops the whole table; the broadcaster calls nothing from then on.
    void collapse();

    [[nodiscard]] std::size_t size() const { return table_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Object> owner;
        const Object* ownerAddress = nullptr;
        MethodKey key{};
        bool keyed = false;
        std::function<void(const Value*)> call;
    };

    void addEntry(const Object* object, const MethodKey& key, std::function<void(const Value*)> call, bool checkEntry);
    void removeEntry(const Object* object, const MethodKey& key);

    std::map<unsigned, Entry> table_;
    unsigned nextIndex_ = 0;
    /// Counts collapses, so that a broadcast notices one made by its own callbacks.
    unsigned collapses_ = 0;
};

} // namespace tovik
