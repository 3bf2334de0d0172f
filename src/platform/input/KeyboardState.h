#pragma once

#include <bitset>

#include "platform/input/KeyCodes.h"

namespace tovik {

/// Which keys are held now, by key code. Codes 0 to 255 are tracked; any other reads as up. The input processor
/// keeps one and updates it before it raises each key event, so a listener that asks about its own key sees it held.
class KeyboardState {
public:
    [[nodiscard]] bool isDown(int keyCode) const {
        return tracked(keyCode) && down_[static_cast<std::size_t>(keyCode)];
    }
    [[nodiscard]] bool isUp(int keyCode) const { return !isDown(keyCode); }
    [[nodiscard]] bool anyDown() const { return down_.any(); }
    /// The modifiers that the held keys make up.
    [[nodiscard]] Modifiers modifiers() const {
        return {isDown(key_codes::CONTROL), isDown(key_codes::SHIFT), isDown(key_codes::ALT)};
    }

    void press(int keyCode) {
        if (tracked(keyCode)) {
            down_.set(static_cast<std::size_t>(keyCode));
        }
    }
    void release(int keyCode) {
        if (tracked(keyCode)) {
            down_.reset(static_cast<std::size_t>(keyCode));
        }
    }
    /// Forgets every key: releases that happen while the game is in the background never arrive.
    void clear() { down_.reset(); }

private:
    static bool tracked(int keyCode) { return keyCode >= 0 && keyCode < 256; }
    std::bitset<256> down_;
};

} // namespace tovik
