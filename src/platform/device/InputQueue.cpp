/*
 * Buffers raw SDL events between steps and turns them into calls on the input processor. `offer`
 * only copies an event; `deliver` empties the buffer and converts positions with the geometry it
 * is given at that moment. Two things outlast a delivery: the last mouse position, which the wheel
 * and leave cases use, and the table of fingers that are down.
 */
#include "platform/device/InputQueue.h"

#include <SDL2/SDL.h>
#include <algorithm>

#include "platform/device/KeyMapping.h"
#include "platform/input/InputProcessor.h"

namespace tovik {

// Defined here so that the header needs no more of SDL than a forward declaration of the event
// union.
struct InputQueue::Events {
    std::vector<SDL_Event> list;
};

InputQueue::InputQueue() : events_(std::make_unique<Events>()) {}
// Defaulted here, where `Events` is complete: `unique_ptr` cannot delete an incomplete type.
InputQueue::~InputQueue() = default;

bool InputQueue::offer(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
        events_->list.push_back(e);
        return true;
    case SDL_WINDOWEVENT:
        // Queued among the motions so that the cancel keeps its place in the order, yet the answer
        // stays false: the caller must still handle window events itself.
        if (e.window.event == SDL_WINDOWEVENT_LEAVE) {
            events_->list.push_back(e);
        }
        return false;
    default:
        return false;
    }
}

// The finger table goes too: a finger still down is unknown afterwards, and its motion and release
// are dropped until it presses anew. The mouse position stays.
void InputQueue::clear() {
    events_->list.clear();
    fingers_.clear();
}

bool InputQueue::empty() const {
    return events_->list.empty();
}

// Turns SDL's finger id into a small pointer id, or -1 for a finger whose press was not seen. With
// 1 and 2 taken, a third finger gets 3; once the first lifts, the next press gets 1 again.
int InputQueue::fingerId(std::int64_t finger, bool pressing) {
    const auto found = fingers_.find(finger);
    if (found != fingers_.end()) {
        return found->second;
    }
    if (!pressing) {
        return -1;
    }
    // The smallest id that is free, from 1 up: 0 is the mouse.
    int id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; })) {
        ++id;
    }
    fingers_[finger] = id;
    return id;
}

void InputQueue::deliver(InputProcessor& input, const StageGeometry& geometry, PixelSize window) {
    std::vector<SDL_Event> events;
    // The swap empties the member first, so events offered while handlers run wait for the next
    // delivery, and an exception drops the rest of this batch instead of repeating it.
    events.swap(events_->list);
    auto at = [&](float x, float y) { return geometry.windowToStage({x, y}); };
    for (const SDL_Event& e : events) {
        switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // A touch screen's fingers come as their own events as well.
            if (e.button.which == SDL_TOUCH_MOUSEID) {
                break;
            }
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            mouse_ = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
            if (e.button.button == SDL_BUTTON_LEFT) {
                input.pointer(down ? PointerAction::Press : PointerAction::Release, 0, at(mouse_.x, mouse_.y));
            } else if (e.button.button == SDL_BUTTON_RIGHT) {
                input.rightButton(down, at(mouse_.x, mouse_.y));
            }
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) {
                break;
            }
            mouse_ = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
            // The button state comes from the event itself, so no press has to be remembered here.
            input.pointer((e.motion.state & SDL_BUTTON_LMASK) != 0 ? PointerAction::Move : PointerAction::Hover, 0,
                          at(mouse_.x, mouse_.y));
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) {
                break;
            }
            input.wheel(at(mouse_.x, mouse_.y),
                        e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0F : 1.0F));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const int id = fingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) {
                break;
            }
            // Finger positions are fractions of the window.
            const Point p =
                at(e.tfinger.x * static_cast<float>(window.width), e.tfinger.y * static_cast<float>(window.height));
            // The entry goes before the release is handed over, so the id is free again even if a
            // handler throws.
            if (e.type == SDL_FINGERUP) {
                fingers_.erase(e.tfinger.fingerId);
            }
            input.pointer(e.type == SDL_FINGERDOWN ? PointerAction::Press
                          : e.type == SDL_FINGERUP ? PointerAction::Release
                                                   : PointerAction::Move,
                          id, p);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const int code = keyCodeOfSymbol(e.key.keysym.sym);
            // A key without a code is dropped here; text it types still arrives as its own event.
            if (code == 0) {
                break;
            }
            const Modifiers held{(e.key.keysym.mod & KMOD_CTRL) != 0, (e.key.keysym.mod & KMOD_SHIFT) != 0,
                                 (e.key.keysym.mod & KMOD_ALT) != 0};
            input.key(e.type == SDL_KEYDOWN, code, charCodeOf(code, held.shift), held, e.key.repeat != 0);
            break;
        }
        case SDL_TEXTINPUT:
            input.text(e.text.text);
            break;
        // `offer` queues no window event but the leave, so the kind is not checked again.
        case SDL_WINDOWEVENT:
            input.pointer(PointerAction::Cancel, 0, at(mouse_.x, mouse_.y));
            break;
        default:
            break;
        }
    }
}

} // namespace tovik
