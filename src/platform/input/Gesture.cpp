/*
 * Keeps a shared list of gestures and runs the state machine that touches drive. The feed methods
 * update the tracked touches and the location, then pass a copy of the touch to touchBegan,
 * touchMoved or touchEnded. State changes go through setState, which tells the listeners. Once the
 * last touch has gone, resetIfIdle silently returns the gesture to Possible. Listeners run in the
 * middle of these steps and may cancel or dispose of the gesture.
 */
#include "platform/input/Gesture.h"

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"

namespace tovik {
namespace {

/// Every attached gesture, in the order of making: the order in which gestures of one object hear a touch.
std::vector<std::shared_ptr<Gesture>>& attachedGestures() {
    // The list holds strong references, so a gesture nobody else keeps lives on until dispose
    // takes it out.
    static std::vector<std::shared_ptr<Gesture>> gestures;
    return gestures;
}

const char* eventTypeOf(GestureState state) {
    switch (state) {
    case GestureState::Began:
        return gesture_events::BEGAN;
    case GestureState::Changed:
        return gesture_events::CHANGED;
    case GestureState::Ended:
        return gesture_events::ENDED;
    case GestureState::Cancelled:
        return gesture_events::CANCELLED;
    case GestureState::Failed:
        return gesture_events::FAILED;
    case GestureState::Recognized:
        return gesture_events::RECOGNIZED;
    // Possible has no event, and the null returned for it keeps setState silent.
    case GestureState::Possible:
        break;
    }
    return nullptr;
}

} // namespace

// Target and owner are held weakly, so a gesture does not prolong their lives. Without an owner
// the target alone decides how long the gesture stays attached.
Gesture::Gesture(DisplayObject& target, const Object* owner)
    : target_(std::static_pointer_cast<DisplayObject>(target.shared_from_this())), targetAddress_(&target),
      ownedByTarget_(owner == nullptr) {
    if (owner != nullptr) {
        owner_ = owner->weak_from_this();
        // The weak reference is empty when no shared pointer manages the owner, and the gesture
        // would count as detached from the start.
        if (owner_.expired()) {
            throw std::logic_error("a gesture's owner must be made by make<T>()");
        }
    }
}

Gesture::~Gesture() = default;

// Registration needs a shared pointer to this object, which does not exist yet while the
// constructor runs.
void Gesture::created() {
    EventDispatcher::created();
    dropDetached(); // so that gestures whose owners have gone do not pile up between touches
    attachedGestures().push_back(selfAs<Gesture>());
}

std::vector<std::shared_ptr<Gesture>> Gesture::dropDetached() {
    std::vector<std::shared_ptr<Gesture>> alive;
    // Sorted out first and disposed of afterwards, since dispose erases from the very list that
    // the loop above walks.
    std::vector<std::shared_ptr<Gesture>> gone;
    for (const auto& g : attachedGestures()) {
        (g->attached() ? alive : gone).push_back(g);
    }
    for (const auto& g : gone) {
        g->dispose();
    }
    return alive;
}

// Requires a live target, neither destroyed nor disposed, and the same of a separate owner if one
// was given.
bool Gesture::attached() const {
    if (isDisposed()) {
        return false;
    }
    const std::shared_ptr<DisplayObject> target = target_.lock();
    if (!target || target->isDisposed()) {
        return false;
    }
    if (ownedByTarget_) {
        return true;
    }
    const std::shared_ptr<const Object> owner = owner_.lock();
    return owner && !owner->isDisposed();
}

std::vector<std::shared_ptr<Gesture>> Gesture::attachedAlong(DisplayObject& object) {
    // Dropping the detached first also makes the address comparison below reliable: a living
    // target's address cannot have been reused.
    const std::vector<std::shared_ptr<Gesture>> alive = dropDetached();
    std::vector<std::shared_ptr<Gesture>> found;
    // Gestures on the object itself come first, then those of its ancestors up to the root.
    for (const DisplayObject* node = &object; node != nullptr; node = node->parent()) {
        for (const auto& g : alive) {
            if (g->targetAddress_ == node && g->enabled_) {
                found.push_back(g);
            }
        }
    }
    return found;
}

void Gesture::setEnabled(bool enabled) {
    // Set before cancelling, so listeners already find the gesture disabled.
    enabled_ = enabled;
    if (!enabled) {
        cancel();
    }
}

Point Gesture::locationIn(const DisplayObject& space) const {
    return space.globalToLocal(location_);
}

// The pointer leads into the touch list and is good only until that list changes.
const Gesture::Tracked* Gesture::trackedTouch(int id) const {
    auto it = std::find_if(touches_.begin(), touches_.end(), [id](const Tracked& t) { return t.id == id; });
    return it == touches_.end() ? nullptr : &*it;
}

Point Gesture::centroid() const {
    // With no touches left the last location stands. Touches at (0, 0) and (10, 20) give (5, 10).
    if (touches_.empty()) {
        return location_;
    }
    Point sum;
    for (const Tracked& t : touches_) {
        sum = sum + t.current;
    }
    return sum * (1.0f / static_cast<float>(touches_.size()));
}

void Gesture::cancel() {
    if (touches_.empty() && state_ == GestureState::Possible) {
        return;
    }
    // A listener may dispose of the gesture and drop the last reference, while members are still
    // used below.
    const std::shared_ptr<Object> keep = shared_from_this();
    touches_.clear();
    // An active gesture reports Cancelled and one still undecided reports Failed. A gesture
    // already finished reports nothing more and is only reset.
    if (isActive()) {
        setState(GestureState::Cancelled);
    } else if (state_ == GestureState::Possible) {
        setState(GestureState::Failed);
    }
    resetIfIdle();
}

void Gesture::dispose() {
    // Erasing from the list may release the last reference, and the base's dispose still has to
    // run.
    const std::shared_ptr<Object> keep = shared_from_this();
    touches_.clear();
    // Assigned directly, so disposal raises no cancelled or failed event.
    state_ = GestureState::Possible;
    std::erase_if(attachedGestures(), [this](const std::shared_ptr<Gesture>& g) { return g.get() == this; });
    EventDispatcher::dispose();
}

void Gesture::setState(GestureState state) {
    // Changed may be reported again and again; any other state is announced only on entering it.
    if (state == state_ && state != GestureState::Changed) {
        return;
    }
    state_ = state;
    if (state == GestureState::Began || state == GestureState::Recognized) {
        ++activations_;
    }
    if (const char* type = eventTypeOf(state)) {
        GestureEvent event(type, state);
        uncaught::guard("gesture listener", [&] { dispatchEvent(event); });
    }
}

void Gesture::feedBegan(const GestureTouch& touch) {
    if (holds(touch.id)) {
        return;
    }
    deviceScale_ = touch.deviceScale;
    touches_.push_back({touch.id, touch.global, touch.global, touch.global, touch.time, touch.time});
    location_ = centroid();
    // A gesture that has already finished or failed goes on tracking touches, but its handlers
    // rest until all of them are lifted.
    if (state_ == GestureState::Possible || isActive()) {
        // The handler may lead to a cancel that empties the list, which would leave a reference
        // into it dangling.
        const Tracked copy = touches_.back();
        touchBegan(copy);
    }
}

void Gesture::feedMoved(const GestureTouch& touch) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Tracked& t) { return t.id == touch.id; });
    if (it == touches_.end()) {
        return;
    }
    deviceScale_ = touch.deviceScale;
    it->previous = it->current;
    it->current = touch.global;
    it->time = touch.time;
    location_ = centroid();
    if (state_ == GestureState::Possible || isActive()) {
        const Tracked copy = *it;
        touchMoved(copy);
    }
}

void Gesture::feedEnded(const GestureTouch& touch, bool cancelled) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Tracked& t) { return t.id == touch.id; });
    if (it == touches_.end()) {
        return;
    }
    Tracked ended = *it;
    ended.time = touch.time;
    // Computed before the erasure, so the lifted touch still counts: with touches at x = 0 and 10
    // the location stays at 5.
    location_ = centroid();
    touches_.erase(it);
    if (state_ == GestureState::Possible || isActive()) {
        if (cancelled) {
            // One cancelled touch ends the whole gesture, so the others are dropped with it.
            touches_.clear();
            setState(isActive() ? GestureState::Cancelled : GestureState::Failed);
        } else {
            touchEnded(ended);
        }
    }
    resetIfIdle();
}

void Gesture::resetIfIdle() {
    // While a finger remains down the finished state stays, so a failed gesture cannot begin anew
    // halfway through a touch sequence.
    if (!touches_.empty()) {
        return;
    }
    if (state_ != GestureState::Possible) {
        state_ = GestureState::Possible;
    }
    // Also runs when the state was Possible all along, as after touches that led to nothing.
    resetState();
}

} // namespace tovik
