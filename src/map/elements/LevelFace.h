#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace tovik {

class Event;
class Image;
class Texture;

/// The face of a level button: one picture per state (up, down, over), with rules for the pointer of its own. A touch
/// that begins on the face presses it; moving off lets it go and moving back presses it again; lifting while pressed
/// raises a bubbling "triggered". A hover shows the over picture. A disabled face shows its up picture, fully opaque,
/// and answers nothing. A face without a down picture shrinks a little while pressed.
class LevelFace : public Sprite {
public:
    enum class State : unsigned char { Up, Down, Over };
    static constexpr const char* TRIGGERED = "triggered";
    static constexpr float DOWN_SCALE = 0.95f;

    /// `up` must be given; `down` and `over` fall back to it.
    LevelFace(std::shared_ptr<Texture> up, std::shared_ptr<Texture> down, std::shared_ptr<Texture> over);

    [[nodiscard]] State state() const { return state_; }
    [[nodiscard]] bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    [[nodiscard]] bool useHandCursor() const { return handCursor_; }
    void setUseHandCursor(bool hand) { handCursor_ = hand; }
    [[nodiscard]] const std::shared_ptr<Image>& picture() const { return picture_; }

protected:
    void created() override;

private:
    void onTouch(Event& event);
    void setState(State state);

    std::shared_ptr<Texture> up_;
    std::shared_ptr<Texture> down_;
    std::shared_ptr<Texture> over_;
    std::shared_ptr<Image> picture_;
    State state_ = State::Up;
    bool enabled_ = true;
    bool handCursor_ = true;
};

} // namespace tovik
