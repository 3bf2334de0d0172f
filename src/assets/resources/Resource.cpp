/*
 * Drives a shared resource through its idle, processing and completed states. A subscription is
 * queued and starts `load`, which a subclass ends by calling `complete`, within that call or
 * later; `complete` empties the queue and announces success. Only `dispose` brings a completed
 * resource back to idle, by way of `unload`.
 */
#include "assets/resources/Resource.h"

#include <algorithm>

#include "assets/resources/ResourceEvent.h"
#include "platform/core/Errors.h"

namespace tovik {

Resource& Resource::add(const Object* owner, const MethodKey& key, bool keyed, Callback call) {
    Entry entry{OwnerLink(owner, "a resource's callback"), key, keyed, std::move(call)};
    if (completed_) {
        this->call(entry);
        return *this;
    }
    const bool known = std::any_of(callbacks_.begin(), callbacks_.end(), [&](const Entry& e) {
        return e.owner.address() == owner && e.keyed == keyed && (!keyed || e.key == key);
    });
    if (!known) {
        callbacks_.push_back(std::move(entry));
    }
    // The entry is queued before this call because `load` may complete within it, and must find
    // the entry waiting.
    process();
    return *this;
}

void Resource::remove(const Object* owner, const MethodKey& key, bool keyed) {
    const auto at = std::find_if(callbacks_.begin(), callbacks_.end(), [&](const Entry& e) {
        return e.owner.address() == owner && e.keyed == keyed && (!keyed || e.key == key);
    });
    if (at == callbacks_.end()) {
        return;
    }
    // The last callback takes the removed one's place.
    *at = std::move(callbacks_.back());
    callbacks_.pop_back();
}

void Resource::call(const Entry& entry) {
    const auto owner = entry.owner.lock();
    if (entry.owner.owned() && !owner) {
        return;
    }
    uncaught::guard("a resource's callback", [&] { entry.call(*this); });
}

Resource& Resource::process() {
    if (!processing_) {
        // Set before `load`: a load that completes at once clears the flag, and setting it
        // afterwards would leave the resource processing for good.
        processing_ = true;
        load();
    }
    return *this;
}

void Resource::dispose() {
    if (processing_) {
        throw RuntimeError(RuntimeError::Kind::Error, 0, "Can't dispose resource while processing");
    }
    if (completed_) {
        completed_ = false;
        success_ = false;
        processing_ = false;
        unload();
    }
}

void Resource::load() {
    throw RuntimeError(RuntimeError::Kind::Error, 0, "Not implement");
}

void Resource::unload() {
    throw RuntimeError(RuntimeError::Kind::Error, 0, "Not implement");
}

void Resource::complete(bool success) {
    // Held to the end of the method, since a callback may drop the last outside reference to this
    // resource.
    const auto self = selfAs<Resource>();
    if (!completed_) {
        success_ = success;
        completed_ = true;
        processing_ = false;
        while (!callbacks_.empty()) {
            // Taken off the list before it is called, so a callback can subscribe or unsubscribe
            // without disturbing the loop.
            const Entry entry = std::move(callbacks_.back());
            callbacks_.pop_back();
            call(entry);
        }
    }
    if (success) {
        ResourceEvent ready(ResourceEvent::RESOURCE_READY, this);
        dispatchEvent(ready);
    }
}

} // namespace tovik
