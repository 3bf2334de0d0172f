#pragma once

#include <memory>

#include "model/user/SessionTemporaryData.h"
#include "platform/display/Sprite.h"
#include "shell/ComponentState.h"

namespace tovik {

class ApplicationBackground;
class ComponentManager;
class DisplayObjectContainer;
class KeyPoll;
class SystemController;
class UIScreenSizeContainer;

/// The display root of the game: one fixed stack of layers, bottom first the repeating background, the screen
/// components, the tooltip layer, the interface layer, the dialogs and the busy animation; and the one place where
/// the screen state, the component manager, the keyboard and the root controller are found. At most one exists.
class Application final : public Sprite {
public:
    Application();
    ~Application() override;

    /// The display root, or none.
    [[nodiscard]] static Application* current() { return current_; }
    /// The screen components; none before `init`.
    [[nodiscard]] static ComponentManager* components();
    /// Which keys are held on the stage, with the stage's key events passed on; none before `init`.
    [[nodiscard]] static KeyPoll* keyboard();
    /// The run's counters, never stored: one record for the whole run, never replaced.
    static inline SessionTemporaryData SESSION_DATA;

    /// Made once the layout framework has started: the component manager and, on the stage that the root stands
    /// on, the keyboard. Called once.
    void init(SystemController* system);

    [[nodiscard]] ComponentState& state() { return *state_; }
    [[nodiscard]] SystemController* system() const { return system_; }
    [[nodiscard]] bool background() const;
    void setBackground(bool visible);

    [[nodiscard]] const std::shared_ptr<UIScreenSizeContainer>& tooltipLayer() const { return tooltipLayer_; }
    [[nodiscard]] const std::shared_ptr<Sprite>& componentLayer() const { return componentLayer_; }
    [[nodiscard]] const std::shared_ptr<UIScreenSizeContainer>& dialogLayer() const { return dialogLayer_; }
    [[nodiscard]] const std::shared_ptr<Sprite>& preloaderLayer() const { return preloaderLayer_; }

    void dispose() override;

protected:
    void created() override;

private:
    void onComponentShow(Event& event);

    static Application* current_;
    std::shared_ptr<ComponentState> state_;
    SystemController* system_ = nullptr;
    std::shared_ptr<ComponentManager> components_;
    std::shared_ptr<KeyPoll> keyboard_;
    std::shared_ptr<UIScreenSizeContainer> rootLayer_;
    std::shared_ptr<ApplicationBackground> background_;
    std::shared_ptr<Sprite> componentLayer_;
    std::shared_ptr<UIScreenSizeContainer> tooltipLayer_;
    std::shared_ptr<UIScreenSizeContainer> interfaceLayer_;
    std::shared_ptr<UIScreenSizeContainer> dialogLayer_;
    std::shared_ptr<Sprite> preloaderLayer_;
};

} // namespace tovik
