#pragma once

#include <memory>
#include <string>

#include "platform/input/KeyboardState.h"

namespace tovik {

class DisplayObject;
class Stage;

/// The keyboard side of the input processor: which keys are held, which object has the focus, and where key and
/// text events go (the focus while it stands on the stage, else the stage).
class KeyboardInput {
public:
    explicit KeyboardInput(Stage& stage);

    void key(bool down, int keyCode, char32_t charCode, Modifiers modifiers, bool repeat);
    void text(std::string utf8);
    [[nodiscard]] const KeyboardState& state() const { return state_; }
    /// Every key counts as up, without key-up events.
    void forgetKeys() { state_.clear(); }

    [[nodiscard]] std::shared_ptr<DisplayObject> focus() const { return focus_.lock(); }
    void setFocus(DisplayObject* object);

private:
    [[nodiscard]] std::shared_ptr<DisplayObject> target();

    std::weak_ptr<Stage> stage_;
    const Stage* stageAddress_;
    KeyboardState state_;
    std::weak_ptr<DisplayObject> focus_;
};

} // namespace tovik
