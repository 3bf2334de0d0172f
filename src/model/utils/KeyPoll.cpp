/*
 * Mirrors the keyboard as a map of 256 bits, fed by the key events of one display object. A key
 * event first changes its bit and is then dispatched again from the poller, so listeners can query
 * a state that already includes it. The display object is held weakly and may die first; the bits
 * then stay as they were.
 */
#include "model/utils/KeyPoll.h"

#include "model/input/ActivationEvents.h"
#include "platform/display/DisplayObject.h"
#include "platform/input/InputEvents.h"
#include "platform/input/KeyboardEvent.h"

namespace tovik {
namespace {

// The map has 32 bytes, so code 255 is the last that fits; 256 would index byte 32, past the end.
bool tracked(int keyCode) {
    return keyCode >= 0 && keyCode < 256;
}

} // namespace

KeyPoll::KeyPoll(DisplayObject& object) : object_(std::static_pointer_cast<DisplayObject>(object.shared_from_this())) {}

// Subscribing waits until here because no shared pointer owns the poller during its constructor,
// so no weak reference to it could be taken.
void KeyPoll::created() {
    EventDispatcher::created();
    if (const std::shared_ptr<DisplayObject> object = object_.lock()) {
        object->addEventListener(input_events::KEY_DOWN, this, &KeyPoll::onKeyDown);
        object->addEventListener(input_events::KEY_UP, this, &KeyPoll::onKeyUp);
        object->addEventListener(activation_events::ACTIVATE, this, &KeyPoll::forgetKeys);
        object->addEventListener(activation_events::DEACTIVATE, this, &KeyPoll::forgetKeys);
    }
}

void KeyPoll::dispose() {
    if (const std::shared_ptr<DisplayObject> object = object_.lock()) {
        object->removeEventListenersOf(this);
    }
    object_.reset();
    EventDispatcher::dispose();
}

bool KeyPoll::isDown(int keyCode) const {
    if (!tracked(keyCode)) {
        return false;
    }
    const auto code = static_cast<unsigned>(keyCode);
    // Key 65 is bit 1 of byte 8, as 65 / 8 is 8 and 65 % 8 is 1.
    return (states_[code / 8] & (1u << (code % 8))) != 0;
}

void KeyPoll::onKeyDown(Event& event) {
    const auto* key = dynamic_cast<const KeyboardEvent*>(&event);
    if (key == nullptr) {
        return;
    }
    if (tracked(key->keyCode())) {
        const auto code = static_cast<unsigned>(key->keyCode());
        states_[code / 8] = static_cast<std::uint8_t>(states_[code / 8] | (1u << (code % 8)));
    }
    // Codes outside the map are passed on too, though `isDown` stays false for them.
    passOn(event);
}

void KeyPoll::onKeyUp(Event& event) {
    const auto* key = dynamic_cast<const KeyboardEvent*>(&event);
    if (key == nullptr) {
        return;
    }
    if (tracked(key->keyCode())) {
        const auto code = static_cast<unsigned>(key->keyCode());
        states_[code / 8] = static_cast<std::uint8_t>(states_[code / 8] & ~(1u << (code % 8)));
    }
    passOn(event);
}

// Clears the bits silently: listeners get no key-up for keys that were held.
void KeyPoll::forgetKeys() {
    states_.fill(0);
}

void KeyPoll::passOn(const Event& event) {
    // A copy, raised here: the original is still on its way through the display list.
    const std::unique_ptr<Event> copy = event.clone();
    // The copy is destroyed when this method returns, so a listener must not keep a reference to
    // it.
    dispatchEvent(*copy);
}

} // namespace tovik
