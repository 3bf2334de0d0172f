/*
 * Keeps listeners in lists by event type and carries an event along a chain of dispatchers.
 * dispatchEvent builds and holds the chain, then calls deliver on each object in turn, which works
 * through a copy of its list. The remove methods take an entry out of the list and also set its
 * removed flag, since a running deliver may still have it in its copy. Insertions and erasures
 * also adjust a process-wide count by type, which lets anyListens answer without visiting a
 * dispatcher; the count is locked, the lists are not.
 */
#include "platform/core/EventDispatcher.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "platform/core/Errors.h"

namespace tovik {

namespace {

// Never destroyed: dispatchers held by other statics (caches, singletons) die after this file's statics would, at
// the program's exit, and still count their listeners out.
std::map<std::string, std::ptrdiff_t, std::less<>>& entryCounts() {
    static auto* counts = new std::map<std::string, std::ptrdiff_t, std::less<>>;
    return *counts;
}

// Listeners belong to the frame thread, but a dispatcher may die on a worker that held the last reference.
std::mutex& countsLock() {
    static auto* lock = new std::mutex;
    return *lock;
}

} // namespace

EventDispatcher::~EventDispatcher() {
    for (const auto& [type, entries] : listeners_) {
        // Gives back this dispatcher's share, dead entries included, or anyListens would stay true
        // for the type after its last listener is gone.
        countEntries(type, -static_cast<std::ptrdiff_t>(entries.size()));
    }
}

void EventDispatcher::countEntries(std::string_view type, std::ptrdiff_t change) {
    if (change == 0) {
        return;
    }
    const std::lock_guard hold(countsLock());
    auto& counts = entryCounts();
    auto it = counts.find(type);
    if (it == counts.end()) {
        it = counts.emplace(std::string(type), 0).first;
    }
    it->second += change;
}

bool EventDispatcher::anyListens(std::string_view type) {
    const std::lock_guard hold(countsLock());
    const auto& counts = entryCounts();
    const auto it = counts.find(type);
    // Entries whose owner has died count until a deliver or a removal erases them, so true can
    // mean that nobody hears the type.
    return it != counts.end() && it->second > 0;
}

std::weak_ptr<const Object> EventDispatcher::ownerOf(const Object* owner) {
    if (owner == nullptr) {
        throw std::invalid_argument("a listener needs an owner");
    }
    std::weak_ptr<const Object> weak = owner->weak_from_this();
    if (weak.expired()) {
        // A listener must be able to tell that its object died; only objects made by make<T>() can.
        throw std::logic_error("a listener's owner must be made by make<T>() and subscribe in created()");
    }
    return weak;
}

void EventDispatcher::addEntry(std::string_view type, std::weak_ptr<const Object> owner, MethodKey key,
                               Callback callback, int priority) {
    const Object* address = owner.lock().get();
    // A second add of the same pair is dropped whole, so its priority is ignored too: added at 0
    // and again at 5, the listener stays at 0.
    if (findEntry(type, address, key)) {
        return;
    }
    auto entry = std::make_shared<Entry>();
    entry->owner = std::move(owner);
    entry->ownerAddress = address;
    entry->key = key;
    entry->keyed = true;
    entry->callback = std::move(callback);
    entry->priority = priority;
    insertEntry(type, std::move(entry));
}

void EventDispatcher::addEventListener(std::string_view type, const Object* owner, Callback callback, int priority) {
    // No key is set, so findEntry and removeEntry pass this entry by: the same callback added
    // twice is called twice, and it is removed through its owner or its type.
    auto entry = std::make_shared<Entry>();
    entry->owner = ownerOf(owner);
    entry->ownerAddress = owner;
    entry->callback = std::move(callback);
    entry->priority = priority;
    insertEntry(type, std::move(entry));
}

void EventDispatcher::insertEntry(std::string_view type, std::shared_ptr<Entry> entry) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) {
        it = listeners_.emplace(std::string(type), Entries{}).first;
    }
    Entries& entries = it->second;
    // The first entry of lower priority marks the spot, so equals keep their order of adding: a 5
    // put into 9, 5, 0 lands behind the old 5.
    auto position = std::find_if(entries.begin(), entries.end(),
                                 [&](const std::shared_ptr<Entry>& e) { return e->priority < entry->priority; });
    entries.insert(position, std::move(entry));
    countEntries(type, 1);
}

void EventDispatcher::removeEntry(std::string_view type, const Object* owner, const MethodKey& key) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) {
        return;
    }
    const auto erased = std::erase_if(it->second, [&](const std::shared_ptr<Entry>& e) {
        const bool match = e->keyed && e->ownerAddress == owner && e->key == key;
        if (match) {
            e->removed = true;
        }
        return match;
    });
    countEntries(type, -static_cast<std::ptrdiff_t>(erased));
}

bool EventDispatcher::findEntry(std::string_view type, const Object* owner, const MethodKey& key) const {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) {
        return false;
    }
    return std::any_of(it->second.begin(), it->second.end(), [&](const std::shared_ptr<Entry>& e) {
        // An address can be used again after its object dies. The expired test keeps a dead
        // listener's entry from blocking a new object at the same address.
        return e->keyed && e->ownerAddress == owner && e->key == key && !e->owner.expired();
    });
}

void EventDispatcher::removeEventListenersOf(const Object* owner) {
    for (auto& [type, entries] : listeners_) {
        const auto erased = std::erase_if(entries, [&](const std::shared_ptr<Entry>& e) {
            const bool match = e->ownerAddress == owner;
            e->removed = e->removed || match;
            return match;
        });
        countEntries(type, -static_cast<std::ptrdiff_t>(erased));
    }
}

void EventDispatcher::removeEventListenersOf(std::string_view type, const Object* owner) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) {
        return;
    }
    const auto erased = std::erase_if(it->second, [&](const std::shared_ptr<Entry>& e) {
        const bool match = e->ownerAddress == owner;
        e->removed = e->removed || match;
        return match;
    });
    countEntries(type, -static_cast<std::ptrdiff_t>(erased));
}

void EventDispatcher::removeEventListeners(std::string_view type) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) {
        return;
    }
    for (auto& e : it->second) {
        e->removed = true;
    }
    countEntries(type, -static_cast<std::ptrdiff_t>(it->second.size()));
    listeners_.erase(it);
}

void EventDispatcher::removeEventListeners() {
    for (auto& [type, entries] : listeners_) {
        for (auto& e : entries) {
            e->removed = true;
        }
        countEntries(type, -static_cast<std::ptrdiff_t>(entries.size()));
    }
    listeners_.clear();
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) {
        return false;
    }
    return std::any_of(it->second.begin(), it->second.end(),
                       [](const std::shared_ptr<Entry>& e) { return !e->owner.expired(); });
}

bool EventDispatcher::willTrigger(std::string_view type) const {
    for (const EventDispatcher* node = this; node != nullptr; node = node->bubbleParent()) {
        if (node->hasEventListener(type)) {
            return true;
        }
    }
    return false;
}

void EventDispatcher::deliver(Event& event) {
    auto it = listeners_.find(event.type());
    if (it == listeners_.end() || it->second.empty()) {
        return;
    }
    // Copied when the event arrives here: a listener added during this delivery waits for the next
    // event, and removals cannot upset the loop.
    const Entries snapshot = it->second;
    // deliver can be called without dispatchEvent's hold, and the lines after the loop still use
    // this object when a listener drops the last reference to it.
    const std::shared_ptr<const Object> keepSelf = weak_from_this().lock();
    // A listener may hand the same event to another object; this one is its current target again afterwards.
    EventDispatcher* const previousTarget = event.currentTarget_;
    event.currentTarget_ = this;
    bool sawDead = false;
    for (const auto& entry : snapshot) {
        if (entry->removed) {
            continue;
        }
        // Held through the call, because the callback made for a method listener has only a raw
        // pointer to its owner.
        const std::shared_ptr<const Object> owner = entry->owner.lock();
        if (!owner) {
            sawDead = true;
            continue;
        }
        const Callback callback = entry->callback; // the entry may be removed while it runs
        // A listener that throws ends only itself; the others still hear the event.
        uncaught::guard(event.type().c_str(), [&] { callback(event); });
        // Leaves only the loop: the current target is still put back and dead entries are still
        // swept.
        if (event.isImmediatePropagationStopped()) {
            break;
        }
        event.currentTarget_ = this;
    }
    // After a nested delivery the outer object becomes current again; on a first delivery, with no
    // earlier target, this object stays.
    event.currentTarget_ = previousTarget != nullptr ? previousTarget : this;
    if (sawDead) {
        // Looked up again, since a listener may have erased the type's list and left the earlier
        // iterator dangling.
        auto found = listeners_.find(event.type());
        if (found != listeners_.end()) {
            const auto erased =
                std::erase_if(found->second, [](const std::shared_ptr<Entry>& e) { return e->owner.expired(); });
            countEntries(event.type(), -static_cast<std::ptrdiff_t>(erased));
        }
    }
}

bool EventDispatcher::dispatchEvent(Event& event) {
    if (event.target_ == nullptr) {
        event.target_ = this;
    }
    // Parents are read before any listener runs, so moving an object to another parent in
    // mid-dispatch does not change the event's path.
    std::vector<EventDispatcher*> chain{this};
    if (event.bubbles()) {
        for (EventDispatcher* node = bubbleParent(); node != nullptr; node = node->bubbleParent()) {
            chain.push_back(node);
        }
    }
    // The chain holds raw pointers; these references keep the objects behind them until the loop
    // ends, even if a listener drops one.
    std::vector<std::shared_ptr<const Object>> keepAlive;
    keepAlive.reserve(chain.size());
    for (EventDispatcher* node : chain) {
        keepAlive.push_back(node->weak_from_this().lock());
    }
    for (std::size_t i = 0; i < chain.size(); ++i) {
        event.phase_ = i == 0 ? EventPhase::AtTarget : EventPhase::Bubbling;
        chain[i]->deliver(event);
        if (event.isPropagationStopped()) {
            break;
        }
    }
    return !event.isDefaultPrevented();
}

bool EventDispatcher::dispatchEventWith(std::string type, bool bubbles, Value data) {
    // Without bubbling only this object's listeners matter, so the event is not even built. A
    // bubbling one goes on, as an ancestor may listen.
    if (!bubbles && !hasEventListener(type)) {
        return true;
    }
    Event event(std::move(type), bubbles, false, std::move(data));
    return dispatchEvent(event);
}

void EventDispatcher::dispose() {
    removeEventListeners();
    Object::dispose();
}

} // namespace tovik
