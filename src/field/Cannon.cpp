/*
 * Holds the queue of bubbles waiting to be shot and reports its changes as events, and draws the
 * types of coming bubbles from a shuffled list. In `Cannon` each change is made before its event
 * is raised, so a listener sees the new queue, and EVENT_FIRST_CHANGE carries the former first
 * bubble. `BubbleShuffler` decides by chance between a default type and a pick from its list,
 * filtered by two lists that its owner keeps.
 */
#include "field/Cannon.h"

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <algorithm>

namespace tovik {

// The event lives only for this call, so a listener must not keep a reference to it.
void Cannon::raise(const char* type, Ref<Bubble> bubble) {
    CannonEvent event(type, std::move(bubble));
    dispatchEvent(event);
}

bool Cannon::holds(const Bubble* bubble) const {
    return std::any_of(queue_.begin(), queue_.end(), [&](const Ref<Bubble>& b) { return b.get() == bubble; });
}

Ref<Bubble> Cannon::getBubbleAt(std::size_t index) const {
    return index < queue_.size() ? queue_[index] : nullptr;
}

void Cannon::enqueue(const Ref<Bubble>& bubble, bool inFront) {
    if (!bubble) {
        throw ArgumentError(0, "Parameter bubble must be non-null");
    }
    // The same object may be queued only once; two different bubbles of one type are fine.
    if (holds(bubble.get())) {
        throw ArgumentError(0, "Bubble already in cannon");
    }
    if (!inFront) {
        queue_.push_back(bubble);
        raise(EVENT_PUSH, bubble);
        return;
    }
    // Read before the insertion; null when the queue was empty.
    auto before = first();
    queue_.insert(queue_.begin(), bubble);
    raise(EVENT_UNSHIFT, bubble);
    raise(EVENT_FIRST_CHANGE, before);
}

Ref<Bubble> Cannon::shift() {
    if (queue_.empty()) {
        throw RuntimeError(RuntimeError::Kind::Error, 0, "Cannon queue is empty");
    }
    // This copy keeps the bubble alive after the erase, for both events and the caller.
    auto bubble = queue_.front();
    queue_.erase(queue_.begin());
    raise(EVENT_SHIFT, bubble);
    raise(EVENT_FIRST_CHANGE, bubble);
    return bubble;
}

// NOLINTNEXTLINE(bugprone-exception-escape): the cannon's swap is no value swap; a misuse throws, as documented.
void Cannon::swap() {
    if (queue_.size() < 2) {
        throw RuntimeError(RuntimeError::Kind::Error, 0, "Can't swap, not enough bubbles");
    }
    auto before = queue_[0];
    std::swap(queue_[0], queue_[1]);
    // Carries no bubble, since two moved; the former first one follows in the next event.
    raise(EVENT_SWAP, nullptr);
    raise(EVENT_FIRST_CHANGE, before);
}

void Cannon::replace(const Ref<Bubble>& bubble, const Ref<Bubble>& replacer) {
    if (!bubble) {
        throw ArgumentError(0, "Parameter bubble must be non-null");
    }
    if (!replacer) {
        throw ArgumentError(0, "Parameter replacer must be non-null");
    }
    if (holds(replacer.get())) {
        throw ArgumentError(0, "Replacer already in cannon queue");
    }
    auto it = std::find(queue_.begin(), queue_.end(), bubble);
    if (it == queue_.end()) {
        throw ArgumentError(0, "Bubble must be in cannon queue");
    }
    // Noted before any event, because a listener may change the queue and leave the iterator
    // invalid.
    const bool atFront = it == queue_.begin();
    *it = replacer;
    raise(EVENT_REPLACE, bubble);
    if (atFront) {
        raise(EVENT_FIRST_CHANGE, bubble);
    }
}

void Cannon::clear() {
    // Both events are raised for an empty queue too, with null as the former first bubble.
    auto before = first();
    queue_.clear();
    raise(EVENT_CLEAR, nullptr);
    raise(EVENT_FIRST_CHANGE, before);
}

BubbleShuffler::BubbleShuffler(std::vector<std::string> types, std::string defaultType, Random& random)
    : defaultType_(std::move(defaultType)), queue_(std::move(types)), random_(random) {
    if (queue_.empty()) {
        throw ArgumentError(0, "Types length must be more than zero");
    }
    // A shuffle of fixed draws: each element swaps with one drawn from the rest, so the order is fixed by the seed.
    for (std::size_t i = queue_.size() - 1; i > 0; --i) {
        // The bound is i + 1, so an element may stay in its place. Three types take two draws,
        // below 3 and then below 2.
        auto j = random_.below(static_cast<std::uint32_t>(i + 1));
        std::swap(queue_[i], queue_[j]);
    }
}

void BubbleShuffler::setAvailable(const std::vector<std::string>* available) {
    if (!available) {
        throw ArgumentError(0, "Parameter available must be non-null");
    }
    // The list is kept by pointer, not copied: it must outlive its use here, and later changes to
    // it count at the next pick. The excluded list works the same way.
    available_ = available;
}

void BubbleShuffler::setExcluded(const std::vector<std::string>* excluded) {
    if (!excluded) {
        throw ArgumentError(0, "Parameter excluded must be non-null");
    }
    excluded_ = excluded;
}

std::string BubbleShuffler::shift() {
    // With a chance of 0.3, a draw of 0.2 goes to the list and one of 0.3 gives the default.
    if (random_.next() < luckChance_) {
        return luckyPick();
    }
    return defaultType_;
}

std::string BubbleShuffler::luckyPick() {
    auto in = [](const std::vector<std::string>* list, const std::string& type) {
        // A list that was not set contains nothing, so without an available list every pick ends
        // in the default, and without an excluded list nothing is ruled out.
        return list && std::find(list->begin(), list->end(), type) != list->end();
    };
    for (std::size_t taken = 1; taken <= queue_.size(); ++taken) {
        const auto& candidate = queue_[taken - 1];
        if (in(available_, candidate) && !in(excluded_, candidate)) {
            // Copied first, because `candidate` refers to a slot that the rotation overwrites.
            std::string chosen = candidate;
            // Sends the chosen type and those skipped before it to the back. From a, b, c, d with
            // b chosen, the list becomes c, d, a, b, so b is tried last next time.
            std::rotate(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(taken), queue_.end());
            return chosen;
        }
    }
    log::debug("[BubbleShuffler] Can't find ball default returned");
    // Reached when no type passes both filters; the list keeps its order.
    return defaultType_;
}

} // namespace tovik
