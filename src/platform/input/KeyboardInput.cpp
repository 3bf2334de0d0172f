/*
 * Keeps the set of held keys and the focused object, and sends each key or text event to the focus
 * or else to the stage. Both are held weakly, so the keyboard side keeps neither alive. Listeners
 * run inside these calls and may move the focus, which is why the state is updated before an event
 * is raised and the focus is read again afterwards.
 */
#include "platform/input/KeyboardInput.h"

#include "platform/display/Stage.h"
#include "platform/input/InputDetail.h"
#include "platform/input/InputEvents.h"
#include "platform/input/KeyboardEvent.h"

namespace tovik {

using input_detail::raiseOn;

KeyboardInput::KeyboardInput(Stage& stage)
    : stage_(std::static_pointer_cast<Stage>(stage.shared_from_this())), stageAddress_(&stage) {}

void KeyboardInput::setFocus(DisplayObject* object) {
    const std::shared_ptr<DisplayObject> old = focus_.lock();
    if (old.get() == object) {
        return;
    }
    const std::shared_ptr<DisplayObject> next = input_detail::refOf(object);
    // Stored before either event, so a focusOut listener that asks for the focus already sees the
    // new one.
    focus_ = next;
    if (old) {
        Event out(input_events::FOCUS_OUT, true);
        raiseOn(*old, out);
    }
    if (next && focus_.lock() == next) { // unless a focusOut listener moved it on
        Event in(input_events::FOCUS_IN, true);
        raiseOn(*next, in);
    }
}

std::shared_ptr<DisplayObject> KeyboardInput::target() {
    std::shared_ptr<DisplayObject> target = focus_.lock();
    if (target && (target->isDisposed() || input_detail::topOf(target.get()) != stageAddress_)) {
        setFocus(nullptr);
        // Read again because a focusOut listener may have chosen a new focus; if not, the stage
        // receives the event.
        target = focus_.lock();
    }
    return target ? target : stage_.lock();
}

void KeyboardInput::key(bool down, int keyCode, char32_t charCode, Modifiers modifiers, bool repeat) {
    if (down) {
        state_.press(keyCode);
    } else {
        state_.release(keyCode);
    }
    // The shared pointer keeps the receiver alive while its listeners run.
    if (const std::shared_ptr<DisplayObject> to = target()) {
        KeyboardEvent event(down ? input_events::KEY_DOWN : input_events::KEY_UP, keyCode, charCode, modifiers,
                            down && repeat);
        raiseOn(*to, event);
    }
}

void KeyboardInput::text(std::string utf8) {
    if (utf8.empty()) {
        return;
    }
    if (const std::shared_ptr<DisplayObject> to = target()) {
        TextInputEvent event(std::move(utf8));
        raiseOn(*to, event);
    }
}

} // namespace tovik
