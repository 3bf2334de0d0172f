#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/display/Geometry.h"
#include "platform/input/GestureManager.h"
#include "platform/input/KeyboardInput.h"
#include "platform/input/Touch.h"

namespace tovik {

class DisplayObject;
class Stage;

/// What a pointer did, as the device reports it.
enum class PointerAction : std::uint8_t {
    /// A finger touches, or the left mouse button goes down.
    Press,
    /// A pressed pointer moves.
    Move,
    /// A pressed pointer lets go.
    Release,
    /// The mouse moves with no button pressed.
    Hover,
    /// The device takes the pointer away: a pressed one ends as cancelled, a hovering one has left the window.
    Cancel,
};

/// The mouse cursor that the screen should show.
enum class Cursor : std::uint8_t { Arrow, Hand, Text };

/// Turns one screen's raw input into the display list's events. The device layer feeds it pointers, the wheel, the
/// right button, keys and typed text, all in stage units; it hit-tests, keeps each touch on the object it began on
/// until it ends, hands the touches to the gestures, and raises touch, hover, mouse, key and text events. Nothing
/// reaches an object that is invisible, untouchable or covered by another.
class InputProcessor : public Object {
public:
    /// Finds the object under a point in stage units, or none.
    using HitTester = std::function<DisplayObject*(Point global)>;

    explicit InputProcessor(Stage& stage);
    ~InputProcessor() override;

    /// The processor of the stage that `object` stands on, or none.
    [[nodiscard]] static InputProcessor* of(const DisplayObject& object);

    /// A pointer by its id: any small number that stays the same from press to release (the mouse and each finger
    /// its own). Input that does not fit (a move of a pointer that is not pressed) is ignored.
    void pointer(PointerAction action, int id, Point global);
    /// The right mouse button: a press and a release on the same object raise "rightClick" there.
    void rightButton(bool pressed, Point global);
    /// The wheel turned by `notches`, positive away from the user.
    void wheel(Point global, float notches);
    /// A key went down (also again while held, with `repeat`) or up. `charCode` is what the key stands for with the
    /// shift state, 0 for none (see `charCodeOf`).
    void key(bool down, int keyCode, char32_t charCode, Modifiers modifiers, bool repeat = false);
    /// Presses and lets go of a chord as a keyboard does: the modifiers go down, then the key, and come up in the
    /// reverse order. For scripts and bindings that name keys ("ctrl+shift+h", see `parseKeyChord`).
    void pressChord(const KeyChord& chord);
    /// Typed text in UTF-8, after the key downs that made it.
    void text(std::string utf8);
    /// The game lost the device's attention: every touch ends as cancelled, the hover leaves, every key counts as
    /// up (without key-up events, as those will never come).
    void releaseAll();

    /// Device pixels per stage unit, for the gestures' offsets and tolerances.
    [[nodiscard]] float deviceScale() const { return deviceScale_; }
    void setDeviceScale(float devicePixelsPerUnit);
    /// Without multitouch, a second finger is ignored while one is down.
    [[nodiscard]] bool multitouch() const { return multitouch_; }
    void setMultitouch(bool multitouch) { multitouch_ = multitouch; }

    [[nodiscard]] const KeyboardState& keyboard() const { return keys_.state(); }
    /// The touches now down and the hovering mouse.
    [[nodiscard]] std::vector<Touch> touches() const;

    /// The object that hears keys and text first; none sends them to the stage. It loses the focus when it leaves
    /// the stage. A change raises "focusOut" on the old focus and "focusIn" on the new.
    [[nodiscard]] std::shared_ptr<DisplayObject> focus() const;
    void setFocus(DisplayObject* object);

    /// The device layer shows it; whatever lies under the pointer sets it.
    [[nodiscard]] Cursor cursor() const { return cursor_; }
    void setCursor(Cursor cursor) { cursor_ = cursor; }

    /// Another surface that takes pointers before the stage (which is tested at priority -1): higher priorities
    /// first, then in the order of adding. It lasts as long as `owner`.
    void addHitTester(const Object* owner, HitTester tester, int priority);
    /// The object under a point, as the pointers find it.
    [[nodiscard]] DisplayObject* hitTest(Point global) const;

    void dispose() override;

protected:
    void created() override;

private:
    struct Pressed {
        Touch touch;
        /// The top of the display list the touch began in; a target that leaves it loses the touch.
        const DisplayObject* root = nullptr;
    };
    struct Hovering {
        Touch touch;
        /// The hovered object and its ancestors, outermost first.
        std::vector<std::weak_ptr<DisplayObject>> chain;
        /// While the same pointer is pressed, and after, until it hovers again.
        bool suspended = false;
    };
    struct Tester {
        std::weak_ptr<const Object> owner;
        HitTester test;
        int priority = 0;
    };

    void press(int id, Point global);
    void move(int id, Point global);
    void release(int id, Point global);
    void hover(int id, Point global);
    void cancel(int id);
    void leaveHover(int id);

    [[nodiscard]] Pressed* pressed(int id);
    [[nodiscard]] Hovering* hovering(int id);
    [[nodiscard]] std::vector<Touch> snapshot() const;
    [[nodiscard]] GestureTouch gestureTouch(const Touch& touch) const;
    /// The pressed touches other than `id` that began or moved before stand still now.
    void settleAllBut(int id);
    /// Raises "touch" for the touch with `id` on its target; the other pressed touches become stationary.
    void raiseTouch(int id);

    std::weak_ptr<Stage> stage_;
    const Stage* stageAddress_;
    float deviceScale_ = 1;
    bool multitouch_ = true;
    Cursor cursor_ = Cursor::Arrow;
    KeyboardInput keys_;
    std::vector<Pressed> pressed_;
    std::vector<Hovering> hovering_;
    std::vector<Tester> testers_;
    std::weak_ptr<DisplayObject> rightPressTarget_;
    GestureManager gestures_;
};

} // namespace tovik
