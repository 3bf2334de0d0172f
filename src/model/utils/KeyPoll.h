#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/core/EventDispatcher.h"

namespace tovik {

class DisplayObject;

/// Which keys are held, for any part of the game that asks, kept from the key events that reach one display object
/// (the stage, as a rule). Listeners on the poller hear those key events after the state has been updated, so a
/// key-down listener that asks about its key finds it down. Every key counts as up again when the game is activated
/// or deactivated, since releases made while it is away never arrive.
///
/// Codes 0 to 255 are tracked; any other code reads as up. The poller's subscriptions do not keep it alive.
class KeyPoll : public EventDispatcher {
public:
    /// `object` must be made by `make<T>()`.
    explicit KeyPoll(DisplayObject& object);

    [[nodiscard]] bool isDown(int keyCode) const;
    [[nodiscard]] bool isUp(int keyCode) const { return !isDown(keyCode); }

    /// Stops following the object.
    void dispose() override;

protected:
    void created() override;

private:
    void onKeyDown(Event& event);
    void onKeyUp(Event& event);
    void forgetKeys();
    void passOn(const Event& event);

    std::weak_ptr<DisplayObject> object_;
    /// Bit k mod 8 of byte k / 8 is key k.
    std::array<std::uint8_t, 32> states_{};
};

} // namespace tovik
