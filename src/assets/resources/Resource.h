#pragma once

#include <functional>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/MethodKey.h"
#include "platform/core/OwnerLink.h"

namespace tovik {

/// Something made once on demand and shared by whoever asks: the first subscriber starts the processing, every
/// subscriber is called once it has completed, and a completed resource calls a new subscriber at once. Disposing
/// of a completed resource gives back what it made, so that the next subscriber makes it again; a resource can be
/// used again and again in this way.
///
/// A callback belongs to an owner, with which it ends: an object and a method, or one function per owner.
/// Callbacks wait in a list used as a stack, so they run in the reverse order of subscription.
class Resource : public EventDispatcher {
public:
    using Callback = std::function<void(Resource&)>;

    template <class T>
    Resource& subscribe(T* owner, void (T::*method)(Resource&)) {
        return add(owner, methodKeyOf(method), true, [owner, method](Resource& r) { (owner->*method)(r); });
    }
    template <class T>
    Resource& subscribe(T* owner, void (T::*method)()) {
        return add(owner, methodKeyOf(method), true, [owner, method](Resource&) { (owner->*method)(); });
    }
    /// One function per owner: a second one of the same owner is not added while the first waits.
    Resource& subscribe(const Object* owner, Callback callback) { return add(owner, {}, false, std::move(callback)); }

    template <class T>
    void unsubscribe(T* owner, void (T::*method)(Resource&)) {
        remove(owner, methodKeyOf(method), true);
    }
    template <class T>
    void unsubscribe(T* owner, void (T::*method)()) {
        remove(owner, methodKeyOf(method), true);
    }
    void unsubscribe(const Object* owner) { remove(owner, {}, false); }

    /// Starts the kind's load step unless it is processing already.
    Resource& process();
    /// A completed resource gives back what it made and is idle again; one that is processing throws "Can't dispose
    /// resource while processing"; an idle one does nothing. The resource stays usable.
    void dispose() override;

    [[nodiscard]] bool isCompleted() const { return completed_; }
    [[nodiscard]] bool isSuccess() const { return success_; }
    [[nodiscard]] bool isProcessing() const { return processing_; }
    [[nodiscard]] std::size_t waiting() const { return callbacks_.size(); }

protected:
    /// The base throws "Not implement" for both steps.
    virtual void load();
    virtual void unload();
    /// Calls the waiting callbacks once, the last subscribed first, then says "resource_ready" on success.
    void complete(bool success);

private:
    struct Entry {
        OwnerLink owner;
        MethodKey key{};
        bool keyed = false;
        Callback call;
    };
    Resource& add(const Object* owner, const MethodKey& key, bool keyed, Callback call);
    void remove(const Object* owner, const MethodKey& key, bool keyed);
    void call(const Entry& entry);

    std::vector<Entry> callbacks_;
    bool completed_ = false;
    bool success_ = false;
    bool processing_ = false;
};

} // namespace tovik
