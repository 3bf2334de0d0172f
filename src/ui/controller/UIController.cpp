/*
 * Computes the device screen in stage units from the viewport, stores it with its orientation and
 * scale, and broadcasts the result over the stage. One shared instance holds this state, and the
 * resize event reads its orientation from there. The stage is held weakly; without one, resize
 * still computes the screen from a 1024 by 768 default but tells nobody.
 */
#include "ui/controller/UIController.h"

#include <cmath>

#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"
#include "platform/input/KeyboardEvent.h"
#include "ui/controller/UIResizeEvent.h"

namespace tovik {

/// Owns the stage's key listener, which ends with it.
class UIController::KeyListener : public Object {
public:
    void keyDown(Event& event) { UIController::inst().keyDown(event); }
};

UIController& UIController::inst() {
    static UIController controller;
    return controller;
}

const std::string& UIResizeEvent::orientation() const {
    return UIController::inst().orientation();
}

bool UIResizeEvent::isVertical() const {
    return orientation() == UIController::ORIENTATION_VERTICAL;
}

void UIController::setStage(const std::shared_ptr<Stage>& stage, Viewport viewport) {
    stage_ = stage;
    viewport_ = std::move(viewport);
    auto listener = make<KeyListener>();
    stage->addEventListener(input_events::KEY_DOWN, listener.get(), &KeyListener::keyDown);
    // The registration ends with the listener, so it is kept here; setting another stage replaces
    // it.
    keyListener_ = std::move(listener);
}

Rect UIController::stageViewport() const {
    if (viewport_) {
        return viewport_();
    }
    const auto stage = stage_.lock();
    return stage ? Rect{0, 0, stage->stageWidth(), stage->stageHeight()} : Rect{0, 0, 1024, 768};
}

void UIController::resize(std::optional<Rect> viewport) {
    const Rect own = stageViewport();
    const Rect r = viewport.value_or(own);
    const auto stage = stage_.lock();
    const double stageWidth = stage ? stage->stageWidth() : 1024;
    // The scale comes from the stage's own viewport even when another one is passed in; a width of
    // zero gives 1.
    backScale_ = own.width > 0 ? stageWidth / own.width : 1;
    const double left = r.x, top = r.y, right = r.x + r.width, bottom = r.y + r.height;
    // The far margin is taken to equal the near one. A viewport at x 100, 800 wide, on a 1024-unit
    // stage gives a scale of 1.28, a left of -128 and a width of (900 + 100) * 1.28 = 1280.
    screen_.x = -left * backScale_;
    screen_.y = -top * backScale_;
    screen_.width = (right + left) * backScale_;
    screen_.height = (bottom + top) * backScale_;
    // A square screen counts as vertical.
    orientation_ = screen_.width > screen_.height ? ORIENTATION_HORISONTAL : ORIENTATION_VERTICAL;
    if (stage) {
        UIResizeEvent event(static_cast<int>(std::trunc(screen_.width)), static_cast<int>(std::trunc(screen_.height)));
        stage->broadcastEvent(event);
    }
}

void UIController::keyDown(Event& event) {
    const auto* key = dynamic_cast<const KeyboardEvent*>(&event);
    if (key == nullptr || key->keyCode() != 68 || !key->ctrlKey() || !key->shiftKey()) {
        return;
    }
    // The flag flips even when no stage is left to hear of it.
    debugDrawVisible = !debugDrawVisible;
    if (const auto stage = stage_.lock()) {
        Event debug(UIEvent::DEBUG_VIEW);
        stage->broadcastEvent(debug);
    }
}

} // namespace tovik
