/*
 * Turns the pointer, wheel and key input of one stage into gesture feeds and events on display
 * objects. Pointer input is checked in pointer() and handed to a step that finds or updates the
 * touch kept under its id; presses, moves and releases feed the gestures before they raise the
 * touch event. Pressed and hovering touches live in two lists that share ids, and a hover is
 * suspended while its id is pressed. Listeners can call back in and change these lists, so entries
 * are looked up again by id after events have gone out.
 */
#include "platform/input/InputProcessor.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/Clock.h"
#include "platform/display/Stage.h"
#include "platform/input/InputDetail.h"
#include "platform/input/InputEvents.h"
#include "platform/input/MouseEvent.h"
#include "platform/input/TouchEvent.h"

namespace tovik {

using input_detail::raiseOn;
using input_detail::refOf;
using input_detail::topOf;

namespace {

// The stage pointer is a key to compare and is not followed. A later stage could get the same
// address, so of() also checks the processor's own weak reference to its stage.
struct Registered {
    const Stage* stage;
    std::weak_ptr<InputProcessor> processor;
};

/// The processors by stage, so that an object can find the one that feeds it.
std::vector<Registered>& registered() {
    static std::vector<Registered> all;
    return all;
}

std::int64_t now() {
    return Clock::shared().runMs();
}

} // namespace

// The stage must already be held by a shared_ptr, or shared_from_this() throws. It is kept weakly,
// with its address beside it for the registry.
InputProcessor::InputProcessor(Stage& stage)
    : stage_(std::static_pointer_cast<Stage>(stage.shared_from_this())), stageAddress_(&stage), keys_(stage) {}

InputProcessor::~InputProcessor() = default;

// Registering and adding the stage's tester both need a weak reference to this object, which does
// not exist yet while the constructor runs.
void InputProcessor::created() {
    std::erase_if(registered(), [](const Registered& r) { return r.processor.expired(); });
    registered().push_back({stageAddress_, weakSelfAs<InputProcessor>()});
    std::weak_ptr<Stage> stage = stage_;
    // With priority -1 the stage is asked after the testers of priority 0 and above, so whatever
    // they cover gets the point first.
    addHitTester(
        this,
        [stage](Point global) -> DisplayObject* {
            const std::shared_ptr<Stage> s = stage.lock();
            return s ? s->hitTest(s->globalToLocal(global)) : nullptr;
        },
        -1);
}

// Returns null when the object's display list does not end in a registered stage. The pointer
// returned does not keep the processor alive.
InputProcessor* InputProcessor::of(const DisplayObject& object) {
    const DisplayObject* top = topOf(&object);
    for (const Registered& r : registered()) {
        if (r.stage == top) {
            const std::shared_ptr<InputProcessor> p = r.processor.lock();
            if (p && !p->isDisposed() && p->stage_.lock().get() == top) {
                return p.get();
            }
        }
    }
    return nullptr;
}

void InputProcessor::dispose() {
    if (isDisposed()) {
        return;
    }
    // The touches are let go while the processor is still registered, so listeners that hear of it
    // can still find it through of().
    releaseAll();
    testers_.clear();
    std::erase_if(registered(), [this](const Registered& r) { return r.processor.lock().get() == this; });
    Object::dispose();
}

void InputProcessor::setDeviceScale(float devicePixelsPerUnit) {
    // Zero, negative numbers and NaN all fail this comparison and leave the last scale in place.
    if (devicePixelsPerUnit > 0) {
        deviceScale_ = devicePixelsPerUnit;
    }
}

// ---- hit testing

void InputProcessor::addHitTester(const Object* owner, HitTester tester, int priority) {
    // The owner's lifetime bounds the tester's, as hitTest skips a tester whose owner has died; so
    // an owner that cannot be referenced weakly is refused.
    if (owner == nullptr || owner->weak_from_this().expired() || !tester) {
        throw std::invalid_argument("a hit tester needs a tester and an owner made by make<T>()");
    }
    Tester entry{owner->weak_from_this(), std::move(tester), priority};
    // Keeps the list in falling priority, with equals in the order they were added. With 5, 0 and
    // -1 in the list, a new 0 goes just before the -1, after the older 0.
    auto position =
        std::find_if(testers_.begin(), testers_.end(), [&](const Tester& t) { return t.priority < priority; });
    testers_.insert(position, std::move(entry));
}

DisplayObject* InputProcessor::hitTest(Point global) const {
    // A tester is outside code that may add another while it runs, so the walk uses a copy.
    const std::vector<Tester> testers = testers_;
    for (const Tester& t : testers) {
        if (t.owner.expired()) {
            continue;
        }
        if (DisplayObject* hit = t.test(global)) {
            return hit;
        }
    }
    return nullptr;
}

// ---- pointers

void InputProcessor::pointer(PointerAction action, int id, Point global) {
    if (isDisposed()) {
        return;
    }
    // Cancelling uses the id alone, so its position does not matter. Elsewhere a NaN must be kept
    // out: it never equals itself, and move() could not tell that the pointer had stayed put.
    if (action != PointerAction::Cancel && !(std::isfinite(global.x) && std::isfinite(global.y))) {
        return;
    }
    // A listener may drop the last outside reference to the processor; this one holds it until the
    // step is done.
    const std::shared_ptr<Object> keep = shared_from_this();
    switch (action) {
    case PointerAction::Press:
        press(id, global);
        break;
    case PointerAction::Move:
        move(id, global);
        break;
    case PointerAction::Release:
        release(id, global);
        break;
    case PointerAction::Hover:
        hover(id, global);
        break;
    case PointerAction::Cancel:
        cancel(id);
        break;
    }
}

// The pointer leads into the vector, so it is good only until pressed_ changes. Look it up again
// after anything that can run listeners.
InputProcessor::Pressed* InputProcessor::pressed(int id) {
    auto it = std::find_if(pressed_.begin(), pressed_.end(), [id](const Pressed& p) { return p.touch.id() == id; });
    return it == pressed_.end() ? nullptr : &*it;
}

InputProcessor::Hovering* InputProcessor::hovering(int id) {
    auto it = std::find_if(hovering_.begin(), hovering_.end(), [id](const Hovering& h) { return h.touch.id() == id; });
    return it == hovering_.end() ? nullptr : &*it;
}

std::vector<Touch> InputProcessor::touches() const {
    return snapshot();
}

std::vector<Touch> InputProcessor::snapshot() const {
    std::vector<Touch> all;
    all.reserve(pressed_.size() + hovering_.size());
    for (const Pressed& p : pressed_) {
        all.push_back(p.touch);
    }
    for (const Hovering& h : hovering_) {
        // A suspended hover has the same id as a pressed touch, and listing both would show one
        // pointer twice.
        if (!h.suspended) {
            all.push_back(h.touch);
        }
    }
    return all;
}

GestureTouch InputProcessor::gestureTouch(const Touch& touch) const {
    return {touch.id(), touch.global(), touch.timestamp(), deviceScale_};
}

void InputProcessor::press(int id, Point global) {
    if (pressed(id) != nullptr) {
        move(id, global); // the release went missing: carry on with the touch that is down
        return;
    }
    // With multitouch off, a second finger gets no entry, so its later moves and release are
    // ignored too.
    if (!multitouch_ && !pressed_.empty()) {
        return;
    }
    const std::shared_ptr<DisplayObject> hit = refOf(hitTest(global));
    if (!hit) {
        return; // outside every surface
    }
    if (Hovering* h = hovering(id)) {
        // The hover falls silent but keeps its chain: the objects it entered still have to hear it
        // leave later.
        h->suspended = true;
    }
    Pressed entry{Touch(id, global), topOf(hit.get())};
    entry.touch.phase_ = TouchPhase::Began;
    entry.touch.timestamp_ = now();
    entry.touch.target_ = hit;
    // The touch is listed before the gestures run, so listeners can see or cancel it. The local
    // entry stays valid whatever they do to the list.
    pressed_.push_back(entry);
    gestures_.touchBegan(*hit, entry.root, gestureTouch(entry.touch));
    raiseTouch(id);
}

void InputProcessor::move(int id, Point global) {
    Pressed* p = pressed(id);
    // Press at x 10, then move to 15, 15 and 18: the second 15 stops here, and the last move
    // leaves 15 as the previous position and 18 as the current one.
    if (p == nullptr || p->touch.global_ == global) {
        return;
    }
    p->touch.previousGlobal_ = p->touch.global_;
    p->touch.global_ = global;
    p->touch.phase_ = TouchPhase::Moved;
    p->touch.timestamp_ = now();
    // Copied before the gestures run, because their listeners may change pressed_ and leave p
    // dangling.
    const GestureTouch moved = gestureTouch(p->touch);
    gestures_.touchMoved(moved);
    raiseTouch(id);
}

void InputProcessor::release(int id, Point global) {
    move(id, global); // a release away from the last move moves there first
    // The listeners of that move may have ended the touch already, so it is looked up afresh.
    Pressed* p = pressed(id);
    if (p == nullptr) {
        return;
    }
    p->touch.phase_ = TouchPhase::Ended;
    p->touch.timestamp_ = now();
    const GestureTouch ended = gestureTouch(p->touch);
    gestures_.touchEnded(ended, false);
    raiseTouch(id);
    // The entry goes after the event, since the snapshot in that event has to include the touch in
    // its Ended phase.
    std::erase_if(pressed_, [id](const Pressed& q) { return q.touch.id() == id; });
}

// Listeners see the same Ended phase as on a release, told apart by the cancelled flag. A hover
// under the same id ends as well, after the press.
void InputProcessor::cancel(int id) {
    if (Pressed* p = pressed(id)) {
        p->touch.phase_ = TouchPhase::Ended;
        p->touch.cancelled_ = true;
        p->touch.timestamp_ = now();
        const GestureTouch ended = gestureTouch(p->touch);
        gestures_.touchEnded(ended, true);
        raiseTouch(id);
        std::erase_if(pressed_, [id](const Pressed& q) { return q.touch.id() == id; });
    }
    leaveHover(id);
}

// An event carries all the touches, so those that did not cause it must not look fresh. If touch 2
// went down earlier and touch 1 now moves, the event shows 1 as Moved and 2 as Stationary. An
// Ended touch keeps its phase.
void InputProcessor::settleAllBut(int id) {
    for (Pressed& other : pressed_) {
        if (other.touch.id() != id &&
            (other.touch.phase() == TouchPhase::Began || other.touch.phase() == TouchPhase::Moved)) {
            other.touch.phase_ = TouchPhase::Stationary;
        }
    }
}

void InputProcessor::raiseTouch(int id) {
    settleAllBut(id);
    Pressed* p = pressed(id);
    if (p == nullptr) {
        return;
    }
    std::shared_ptr<DisplayObject> target = p->touch.target();
    // Comparing with the root saved at the press lets the target change parents within its display
    // list and keep the touch.
    if (target && (target->isDisposed() || topOf(target.get()) != p->root)) {
        // The object left the display list mid-touch: it hears no more of this touch.
        p->touch.target_.reset();
        target.reset();
    }
    if (!target) {
        return;
    }
    TouchEvent event(input_events::TOUCH, snapshot(), keys_.state().modifiers(), now());
    raiseOn(*target, event);
}

// ---- hovering

namespace {

// Runs from the root down to the object, and is empty for null. Walked forwards it gives the order
// for entering, backwards the order for leaving.
std::vector<std::weak_ptr<DisplayObject>> chainOf(const std::shared_ptr<DisplayObject>& object) {
    std::vector<std::weak_ptr<DisplayObject>> chain;
    for (DisplayObject* node = object.get(); node != nullptr; node = node->parent()) {
        chain.push_back(refOf(node));
    }
    std::reverse(chain.begin(), chain.end());
    return chain;
}

// An expired entry yields null, so it matches nothing as long as the object asked about is not
// null.
bool inChain(const std::vector<std::weak_ptr<DisplayObject>>& chain, const DisplayObject* object) {
    return std::any_of(chain.begin(), chain.end(),
                       [object](const std::weak_ptr<DisplayObject>& w) { return w.lock().get() == object; });
}

} // namespace

// Compares the objects under the pointer with those of the last hover and tells just the ones that
// differ. Going from stage, panel, button to stage, panel, label, the button hears a leave and the
// label an enter, while stage and panel hear neither.
void InputProcessor::hover(int id, Point global) {
    if (pressed(id) != nullptr) {
        release(id, global); // a mouse that hovers has let go, even if the release went missing
    }
    // Tested after the release above, whose listeners may have moved or removed objects.
    const std::shared_ptr<DisplayObject> hit = refOf(hitTest(global));
    Hovering* h = hovering(id);
    if (h == nullptr) {
        hovering_.push_back({Touch(id, global), {}, false});
        h = &hovering_.back();
        h->touch.phase_ = TouchPhase::Hover;
    } else if (!h->suspended && h->touch.global_ == global && h->touch.target() == hit) {
        // A resting pointer gets past this check when a different object has come under it, or
        // when a press had suspended the hover.
        return;
    } else {
        // After a press the stored position is out of date. Hover at x 10, drag to 200 and let go:
        // the previous position becomes 200, not 10, so the hover reports no jump.
        h->touch.previousGlobal_ = h->suspended ? global : h->touch.global_;
        h->touch.global_ = global;
    }
    // The old state is taken out and the new state written in full before any event is raised.
    // From the first raiseOn on, h may dangle, so the code below uses the local copies or looks
    // the entry up again.
    const std::shared_ptr<DisplayObject> previous = h->touch.target();
    const std::vector<std::weak_ptr<DisplayObject>> oldChain = std::move(h->chain);
    const std::vector<std::weak_ptr<DisplayObject>> newChain = chainOf(hit);
    h->suspended = false;
    h->touch.timestamp_ = now();
    h->touch.target_ = hit;
    // A hover has no press to measure from, so its start travels with the pointer.
    h->touch.startGlobal_ = global;
    h->chain = newChain;
    const Modifiers modifiers = keys_.state().modifiers();

    if (previous && previous != hit) {
        // The old object hears one last event in which the pointer is no longer on it.
        TouchEvent left(input_events::TOUCH, snapshot(), modifiers, now());
        raiseOn(*previous, left);
    }
    std::vector<Touch> current;
    // A listener of the event above may have ended this hover; the leave and enter events then
    // carry no touches.
    if (const Hovering* still = hovering(id)) {
        current.push_back(still->touch);
    }
    for (auto it = oldChain.rbegin(); it != oldChain.rend(); ++it) {
        if (const std::shared_ptr<DisplayObject> node = it->lock(); node && !inChain(newChain, node.get())) {
            TouchEvent leave(input_events::HOVER_LEAVE, current, modifiers, now(), false);
            raiseOn(*node, leave);
        }
    }
    for (const auto& weak : newChain) {
        if (const std::shared_ptr<DisplayObject> node = weak.lock(); node && !inChain(oldChain, node.get())) {
            TouchEvent enter(input_events::HOVER_ENTER, current, modifiers, now(), false);
            raiseOn(*node, enter);
        }
    }
    // Comes after the enter events, so an object knows the pointer is on it before it hears of the
    // touch. It is left out if a listener has ended the hover meanwhile.
    if (hit && hovering(id) != nullptr) {
        settleAllBut(id);
        TouchEvent event(input_events::TOUCH, snapshot(), modifiers, now());
        raiseOn(*hit, event);
    }
}

void InputProcessor::leaveHover(int id) {
    Hovering* h = hovering(id);
    if (h == nullptr) {
        return;
    }
    // Whatever the pointer entered it leaves, also when it was pressed meanwhile.
    const std::shared_ptr<DisplayObject> previous = h->suspended ? nullptr : h->touch.target();
    const std::vector<std::weak_ptr<DisplayObject>> chain = h->chain;
    Touch gone = h->touch;
    gone.target_.reset();
    // The entry is erased before any event, so touches() no longer shows the pointer and a nested
    // call for the same id does nothing. What the events need was copied out above.
    std::erase_if(hovering_, [id](const Hovering& x) { return x.touch.id() == id; });
    const Modifiers modifiers = keys_.state().modifiers();
    if (previous) {
        std::vector<Touch> touches = snapshot();
        // The snapshot no longer holds this touch, so it is added by hand, without a target, to
        // show that the pointer is on nothing.
        touches.push_back(gone);
        TouchEvent left(input_events::TOUCH, touches, modifiers, now());
        raiseOn(*previous, left);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (const std::shared_ptr<DisplayObject> node = it->lock()) {
            TouchEvent leave(input_events::HOVER_LEAVE, {gone}, modifiers, now(), false);
            raiseOn(*node, leave);
        }
    }
}

// ---- the mouse's own

void InputProcessor::rightButton(bool pressedNow, Point global) {
    if (isDisposed() || !std::isfinite(global.x) || !std::isfinite(global.y)) {
        return;
    }
    const std::shared_ptr<Object> keep = shared_from_this();
    const std::shared_ptr<DisplayObject> hit = refOf(hitTest(global));
    if (pressedNow) {
        // A press that hits nothing stores an empty reference and clears an older one, so the
        // release that follows raises no click.
        rightPressTarget_ = hit;
        return;
    }
    const std::shared_ptr<DisplayObject> pressedOn = rightPressTarget_.lock();
    // Cleared before the event goes out, so one press gives at most one click.
    rightPressTarget_.reset();
    if (hit && hit == pressedOn) {
        MouseEvent event(input_events::RIGHT_CLICK, global, 0, keys_.state().modifiers(), now());
        raiseOn(*hit, event);
    }
}

void InputProcessor::wheel(Point global, float notches) {
    if (isDisposed() || notches == 0 || !std::isfinite(notches) || !std::isfinite(global.x) ||
        !std::isfinite(global.y)) {
        return;
    }
    const std::shared_ptr<Object> keep = shared_from_this();
    std::shared_ptr<DisplayObject> target = refOf(hitTest(global));
    if (!target) {
        target = stage_.lock(); // over the margins beside the stage
    }
    if (!target) {
        return;
    }
    MouseEvent event(input_events::WHEEL, global, notches, keys_.state().modifiers(), now());
    raiseOn(*target, event);
}

// ---- keys

std::shared_ptr<DisplayObject> InputProcessor::focus() const {
    return keys_.focus();
}

void InputProcessor::setFocus(DisplayObject* object) {
    const std::shared_ptr<Object> keep = shared_from_this();
    keys_.setFocus(object);
}

void InputProcessor::key(bool down, int keyCode, char32_t charCode, Modifiers modifiers, bool repeat) {
    if (!isDisposed()) {
        const std::shared_ptr<Object> keep = shared_from_this();
        keys_.key(down, keyCode, charCode, modifiers, repeat);
    }
}

// Plays the chord as single key strokes. Ctrl+Shift+S gives Ctrl down with ctrl set, Shift down
// with ctrl and shift, S down and up with both, Shift up with ctrl alone, then Ctrl up with none.
void InputProcessor::pressChord(const KeyChord& chord) {
    struct Held {
        bool wanted;
        int code;
    };
    const Held modifiers[] = {{chord.modifiers.ctrl, key_codes::CONTROL},
                              {chord.modifiers.shift, key_codes::SHIFT},
                              {chord.modifiers.alt, key_codes::ALT}};
    Modifiers held;
    // The modifiers that are down so far travel with each key, as a keyboard reports them.
    for (const Held& m : modifiers) {
        // A chord whose main key is itself a modifier must not press it twice: Ctrl alone sends
        // one down and one up, both from the main key below.
        if (m.wanted && m.code != chord.keyCode) {
            held.ctrl = held.ctrl || m.code == key_codes::CONTROL;
            held.shift = held.shift || m.code == key_codes::SHIFT;
            held.alt = held.alt || m.code == key_codes::ALT;
            key(true, m.code, 0, held);
        }
    }
    held = chord.modifiers;
    key(true, chord.keyCode, chord.charCode, held);
    key(false, chord.keyCode, chord.charCode, held);
    // Modifiers are let go in the reverse order, each cleared from the held set before its own
    // key-up is sent.
    for (auto it = std::rbegin(modifiers); it != std::rend(modifiers); ++it) {
        if (it->wanted && it->code != chord.keyCode) {
            held.ctrl = held.ctrl && it->code != key_codes::CONTROL;
            held.shift = held.shift && it->code != key_codes::SHIFT;
            held.alt = held.alt && it->code != key_codes::ALT;
            key(false, it->code, 0, held);
        }
    }
}

void InputProcessor::text(std::string utf8) {
    if (!isDisposed()) {
        const std::shared_ptr<Object> keep = shared_from_this();
        keys_.text(std::move(utf8));
    }
}

void InputProcessor::releaseAll() {
    const std::shared_ptr<Object> keep = shared_from_this();
    // The ids are gathered first because cancel() erases from the lists walked here. An id that is
    // both pressed and hovering comes up twice, and the second cancel finds nothing left to do.
    std::vector<int> ids;
    for (const Pressed& p : pressed_) {
        ids.push_back(p.touch.id());
    }
    for (const Hovering& h : hovering_) {
        ids.push_back(h.touch.id());
    }
    for (int id : ids) {
        cancel(id);
    }
    gestures_.cancelAll();
    rightPressTarget_.reset();
    // The keys come last, as the events raised by the cancelling above still read their modifiers.
    keys_.forgetKeys();
}

} // namespace tovik
