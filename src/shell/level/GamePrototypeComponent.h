#pragma once

#include <memory>
#include <string>

#include "shell/components/AbstractComponent.h"

namespace tovik {

class Quad;
class ScreenSizeShadow;
class UIComponent;

/// The view of a running level, above the frame that holds the field: empty until it shows the banner of the
/// level's end.
class GamePrototypeComponent final : public AbstractComponent {
public:
    /// Raised on the component once the banner's label has fully appeared.
    static constexpr const char* COMPLETE = "complete";

    using AbstractComponent::AbstractComponent;

    /// The line of the level's end: the win's unless the reason begins with "bad"; the screen state becomes
    /// "sceneClosing", the music stops and the end's sound plays.
    void showEndGame(const std::string& reason);
    void hideEndGame();

    void resize() override;
    void dispose() override;

private:
    std::shared_ptr<UIComponent> banner_;
    std::shared_ptr<ScreenSizeShadow> shade_;
};

} // namespace tovik
