#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Object.h"
#include "platform/display/Geometry.h"

namespace tovik {

class Event;
class Stage;

/// The device screen in stage units, with its orientation. The stage keeps its logical width; the viewport (the part
/// of the device that shows the stage, in device pixels) decides how much of the device lies around it. After each
/// change the controller tells every display object on the stage with a `UIResizeEvent`. Ctrl+Shift+D switches the
/// layout debug overlay.
class UIController {
public:
    static constexpr const char* ORIENTATION_VERTICAL = "vertical";
    static constexpr const char* ORIENTATION_HORISONTAL = "horisontal";
    /// Where the stage lies on the device, in device pixels.
    using Viewport = std::function<Rect()>;

    [[nodiscard]] static UIController& inst();
    UIController(const UIController&) = delete;
    UIController& operator=(const UIController&) = delete;

    /// The stage whose objects hear the resizes, and where its viewport lies; without a viewport, one pixel a unit
    /// over the whole stage. Listens for the debug key there.
    void setStage(const std::shared_ptr<Stage>& stage, Viewport viewport = {});
    /// Works out the screen from `viewport` (device pixels) or from the stage's viewport, and broadcasts it.
    void resize(std::optional<Rect> viewport = std::nullopt);

    [[nodiscard]] double screenWidth() const { return screen_.width; }
    [[nodiscard]] double screenHeight() const { return screen_.height; }
    [[nodiscard]] double screenLeft() const { return screen_.x; }
    [[nodiscard]] double screenTop() const { return screen_.y; }
    [[nodiscard]] double screenRight() const { return screen_.x + screen_.width; }
    [[nodiscard]] const std::string& orientation() const { return orientation_; }
    /// Stage units per device pixel.
    [[nodiscard]] double backScale() const { return backScale_; }
    bool debugDrawVisible = false;

private:
    UIController() = default;
    class KeyListener;
    [[nodiscard]] Rect stageViewport() const;
    void keyDown(Event& event);

    std::weak_ptr<Stage> stage_;
    Viewport viewport_;
    std::shared_ptr<Object> keyListener_;
    // Until the first resize: a stage of 1024 units shown one unit a pixel.
    struct {
        double x = 0, y = 0, width = 1024, height = 768;
    } screen_;
    std::string orientation_ = ORIENTATION_HORISONTAL;
    double backScale_ = 1;
};

} // namespace tovik
