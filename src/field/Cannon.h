#pragma once

#include "field/Bubble.h"
#include "platform/core/Event.h"
#include "platform/core/EventDispatcher.h"

#include <vector>

namespace tovik {

/// A change of the cannon queue; `bubble` is the one the change is about, or none.
class CannonEvent : public Event {
public:
    CannonEvent(std::string type, Ref<Bubble> bubble) : Event(std::move(type)), bubble(std::move(bubble)) {}
    Ref<Bubble> bubble;
};

/// The queue of bubbles waiting to be fired: the first goes next, the second (the alternate) is what a swap brings
/// forward. Every change raises an event that the heroes at the cannon follow.
class Cannon : public EventDispatcher {
public:
    static constexpr const char* EVENT_PUSH = "push";
    static constexpr const char* EVENT_UNSHIFT = "unshift";
    static constexpr const char* EVENT_SHIFT = "shift";
    static constexpr const char* EVENT_SWAP = "swap";
    static constexpr const char* EVENT_CLEAR = "clear";
    static constexpr const char* EVENT_REPLACE = "replace";
    static constexpr const char* EVENT_FIRST_CHANGE = "firstChange";

    void enqueue(const Ref<Bubble>& bubble, bool inFront = false);
    /// Throws "Cannon queue is empty" on an empty queue.
    Ref<Bubble> shift();
    /// Throws "Can't swap, not enough bubbles" with fewer than two.
    void swap(); // NOLINT(bugprone-exception-escape): see Cannon.cpp
    void replace(const Ref<Bubble>& bubble, const Ref<Bubble>& replacer);
    void clear();

    [[nodiscard]] Ref<Bubble> first() const { return getBubbleAt(0); }
    [[nodiscard]] Ref<Bubble> alternate() const { return getBubbleAt(1); }
    [[nodiscard]] Ref<Bubble> getBubbleAt(std::size_t index) const;
    [[nodiscard]] std::size_t numBubbles() const { return queue_.size(); }

private:
    void raise(const char* type, Ref<Bubble> bubble);
    [[nodiscard]] bool holds(const Bubble* bubble) const;

    std::vector<Ref<Bubble>> queue_;
};

/// Picks the colour of each new cannon bubble once the start balls are used: as a rule the default ("rand"); with
/// the lucky chance, the next colour of a once-shuffled rotation that is on the field and not in the cannon.
class BubbleShuffler {
public:
    BubbleShuffler(std::vector<std::string> types, std::string defaultType, class Random& random);

    [[nodiscard]] std::string shift();
    /// The list is kept, not copied: the shuffler sees its later changes.
    void setAvailable(const std::vector<std::string>* available);
    void setExcluded(const std::vector<std::string>* excluded);
    void setLuckyRandomChance(double chance) { luckChance_ = chance; }
    [[nodiscard]] double luckyRandomChance() const { return luckChance_; }
    [[nodiscard]] const std::vector<std::string>& queue() const { return queue_; }

private:
    [[nodiscard]] std::string luckyPick();

    std::string defaultType_;
    double luckChance_ = 0;
    std::vector<std::string> queue_;
    const std::vector<std::string>* available_ = nullptr;
    const std::vector<std::string>* excluded_ = nullptr;
    Random& random_;
};

} // namespace tovik
