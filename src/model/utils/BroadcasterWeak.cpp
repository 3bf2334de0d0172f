/*
 * Holds callbacks in a table under rising indices and calls them in index order. Each entry has a
 * weak reference to its object, which is locked for the length of the call. Separately, a static
 * registry maps an owner's address to the broadcasters filed for it, holding these strongly and
 * the owner weakly. Callbacks may add, remove or collapse during a broadcast, so the loop works
 * from a snapshot and looks each entry up afresh.
 */
#include "model/utils/BroadcasterWeak.h"

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Loose.h"

namespace tovik {
namespace {
struct Filed {
    std::weak_ptr<const Object> owner;
    std::vector<std::shared_ptr<BroadcasterWeak>> broadcasters;
};
/// Keyed by the owner's address; entries whose owner has died are swept on every change.
std::map<const Object*, Filed>& registry() {
    static std::map<const Object*, Filed> filed;
    return filed;
}
void sweep() {
    std::erase_if(registry(), [](const auto& entry) { return entry.second.owner.expired(); });
}
std::weak_ptr<const Object> weakOf(const Object* object) {
    if (object == nullptr || object->weak_from_this().expired()) {
        throw std::logic_error("a callback's object must be made by make<T>()");
    }
    return object->weak_from_this();
}
} // namespace

std::shared_ptr<BroadcasterWeak> BroadcasterWeak::add(const Object* owner) {
    // Sweeping comes before the lookup, since a new object can get the address of a dead one and
    // would otherwise inherit its broadcasters.
    sweep();
    auto made = make<BroadcasterWeak>();
    Filed& filed = registry()[owner];
    // A newly made entry has an empty weak pointer, which counts as expired, so the owner is set
    // on first filing.
    if (filed.owner.expired()) {
        filed.owner = weakOf(owner);
    }
    filed.broadcasters.push_back(made);
    return made;
}

void BroadcasterWeak::remove(const Object* owner) {
    auto it = registry().find(owner);
    if (it == registry().end()) {
        return;
    }
    // The list is moved out and the entry erased before collapsing, so code that runs as callbacks
    // are destroyed finds the registry already without this owner.
    const std::vector<std::shared_ptr<BroadcasterWeak>> broadcasters = std::move(it->second.broadcasters);
    registry().erase(it);
    for (const auto& broadcaster : broadcasters) {
        broadcaster->collapse();
    }
}

void BroadcasterWeak::addEntry(const Object* object, const MethodKey& key, std::function<void(const Value*)> call,
                               bool checkEntry) {
    if (checkEntry) {
        for (const auto& [index, entry] : table_) {
            // The address alone does not prove identity: an expired entry at the same address
            // belonged to an earlier object and must not block this one.
            if (entry.keyed && entry.ownerAddress == object && entry.key == key && !entry.owner.expired()) {
                log::debug("ERROR! Callback already registered!");
                return;
            }
        }
    }
    table_[nextIndex_++] = Entry{weakOf(object), object, key, true, std::move(call)};
}

void BroadcasterWeak::add(const Object* owner, std::function<void(const Value&)> callback) {
    table_[nextIndex_++] =
        Entry{weakOf(owner), owner, {}, false, [callback = std::move(callback)](const Value* params) {
                  callback(params ? *params : Value());
              }};
}

// One call removes one entry, the oldest match, so a method added twice with `checkEntry` false
// needs two removals.
void BroadcasterWeak::removeEntry(const Object* object, const MethodKey& key) {
    for (auto it = table_.begin(); it != table_.end(); ++it) {
        if (it->second.keyed && it->second.ownerAddress == object && it->second.key == key) {
            table_.erase(it);
            return;
        }
    }
    log::debug("The callback is not in the list!");
}

void BroadcasterWeak::removeAllOf(const Object* owner) {
    // Matching is by address alone, so the owner's method entries go along with its functions.
    std::erase_if(table_, [owner](const auto& entry) { return entry.second.ownerAddress == owner; });
}

void BroadcasterWeak::broadcast(const Value& params, bool clearEmpty) {
    // A callback may release the last outside reference to this broadcaster; this one keeps the
    // table alive until the loop ends.
    const std::shared_ptr<const Object> keepSelf = weak_from_this().lock();
    const Value* passed = loose::truthy(params) ? &params : nullptr;
    // With indices 0, 1 and 2, if callback 0 removes 1 and adds 3, this broadcast still calls 2,
    // skips 1 and leaves 3 for the next one.
    std::vector<unsigned> indices;
    indices.reserve(table_.size());
    for (const auto& [index, entry] : table_) {
        indices.push_back(index);
    }
    const unsigned collapsesBefore = collapses_;
    for (unsigned index : indices) {
        if (collapses_ != collapsesBefore) {
            return;
        }
        auto it = table_.find(index);
        if (it == table_.end()) {
            continue; // removed by an earlier callback
        }
        const std::shared_ptr<const Object> owner = it->second.owner.lock();
        if (!owner) {
            if (clearEmpty) {
                table_.erase(it);
            }
            continue;
        }
        // The function is copied because the callback may erase its own entry, which would destroy
        // the function while it runs.
        const auto call = it->second.call;
        call(passed);
    }
}

void BroadcasterWeak::collapse() {
    table_.clear();
    ++collapses_;
}

} // namespace tovik
