#pragma once

#include <memory>
#include <string>

#include "shell/components/AbstractComponent.h"

namespace tovik {

class Quad;
class UIComponent;

/// The view of a running level: the frame around the field, the holder the field goes into (scaled to the screen
/// and centred), a screen-wide touch area for the field's aiming zones, and the banner of the level's end.
class GamePrototypeComponent final : public AbstractComponent {
public:
    using AbstractComponent::AbstractComponent;

    /// Where the field goes.
    [[nodiscard]] const std::shared_ptr<Sprite>& gamePlaceholder() const { return gamePlaceholder_; }
    /// What the field's touch zones listen on.
    [[nodiscard]] std::shared_ptr<DisplayObject> touchArea() const;

    /// The line of the level's end: the win's for "good", the loss's for any other reason; the screen state
    /// becomes "sceneClosing".
    void showEndGame(const std::string& reason);
    void hideEndGame();

    void initialize() override;
    void resize() override;
    void dispose() override;

private:
    std::shared_ptr<Quad> touchArea_;
    std::shared_ptr<Sprite> gamePlaceholder_;
    std::shared_ptr<UIComponent> banner_;
};

} // namespace tovik
