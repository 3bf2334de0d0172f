#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/MethodKey.h"
#include "platform/core/Object.h"

namespace tovik {

/// A source of events. Listeners hear the events of one type in order of priority (higher first, then in order of
/// adding). A listener is an object and a method: adding the same pair twice does nothing, it is removed by naming the
/// pair, and it ends by itself when its object dies. A callback may also be added under an owner, with which it ends.
///
/// A dispatch fixes its chain of targets and each target's listeners before it starts and keeps them alive until it
/// returns, so a listener may remove listeners, destroy its own target or dispose of its owner in mid-dispatch. A
/// listener that throws is reported as an uncaught error and the event goes on to the next one.
class EventDispatcher : public Object {
public:
    using Callback = std::function<void(Event&)>;
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher() override;

    template <class T>
    void addEventListener(std::string_view type, T* owner, void (T::*method)(Event&), int priority = 0) {
        addEntry(
            type, ownerOf(owner), methodKeyOf(method), [owner, method](Event& e) { (owner->*method)(e); }, priority);
    }
    template <class T>
    void addEventListener(std::string_view type, T* owner, void (T::*method)(), int priority = 0) {
        addEntry(
            type, ownerOf(owner), methodKeyOf(method), [owner, method](Event&) { (owner->*method)(); }, priority);
    }
    template <class T>
    void removeEventListener(std::string_view type, T* owner, void (T::*method)(Event&)) {
        removeEntry(type, owner, methodKeyOf(method));
    }
    template <class T>
    void removeEventListener(std::string_view type, T* owner, void (T::*method)()) {
        removeEntry(type, owner, methodKeyOf(method));
    }
    template <class T>
    [[nodiscard]] bool hasEventListener(std::string_view type, T* owner, void (T::*method)(Event&)) const {
        return findEntry(type, owner, methodKeyOf(method));
    }

    /// A callback that lives as long as `owner` does; several may be added under one owner.
    void addEventListener(std::string_view type, const Object* owner, Callback callback, int priority = 0);
    /// Removes every listener of `owner`, of one type or of all types.
    void removeEventListenersOf(const Object* owner);
    void removeEventListenersOf(std::string_view type, const Object* owner);
    /// Removes every listener of a type, or every listener at all.
    void removeEventListeners(std::string_view type);
    void removeEventListeners();

    [[nodiscard]] bool hasEventListener(std::string_view type) const;
    /// Whether any dispatcher at all may hold a listener of the type; false means that none does, so that a
    /// broadcast over a whole tree can be skipped.
    [[nodiscard]] static bool anyListens(std::string_view type);
    /// Whether this object or one of the objects an event would bubble through listens for the type.
    [[nodiscard]] virtual bool willTrigger(std::string_view type) const;

    /// Raises an event here. Its target becomes this object unless already set; a bubbling event then travels the
    /// ancestors that `bubbleParent` names. Returns false when the default of a cancelable event was prevented.
    virtual bool dispatchEvent(Event& event);
    bool dispatchEventWith(std::string type, bool bubbles = false, Value data = {});

    /// Hands an event to this object's own listeners only, as the current target; target and phase stay as they are.
    void deliver(Event& event);

    void dispose() override;

protected:
    /// The next object a bubbling event travels to.
    [[nodiscard]] virtual EventDispatcher* bubbleParent() const { return nullptr; }
    /// Sets the fields that only a dispatcher may set, for families that do their own propagation.
    static void setTarget(Event& event, EventDispatcher* target) { event.target_ = target; }
    static void setPhase(Event& event, EventPhase phase) { event.phase_ = phase; }

private:
    struct Entry {
        std::weak_ptr<const Object> owner;
        const Object* ownerAddress = nullptr;
        MethodKey key{};
        bool keyed = false;
        Callback callback;
        int priority = 0;
        bool removed = false;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    static std::weak_ptr<const Object> ownerOf(const Object* owner);

    void addEntry(std::string_view type, std::weak_ptr<const Object> owner, MethodKey key, Callback callback,
                  int priority);
    void insertEntry(std::string_view type, std::shared_ptr<Entry> entry);
    void removeEntry(std::string_view type, const Object* owner, const MethodKey& key);
    [[nodiscard]] bool findEntry(std::string_view type, const Object* owner, const MethodKey& key) const;
    /// Entries of every dispatcher by type, counted as they are inserted and erased.
    static void countEntries(std::string_view type, std::ptrdiff_t change);

    std::map<std::string, Entries, std::less<>> listeners_;
};

} // namespace tovik
