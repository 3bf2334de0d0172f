/*
 * Turns hovers over the container into one hint view, made at the first hint and reused for later
 * ones. A hover runs from the touch listener through the decision in `processCustomTouch` to
 * `show`, which fills, places and attaches the view. `end` undoes that; it runs when the hovered
 * spot offers nothing, before another hint shows, when the object leaves the stage and on
 * disposal. The object is held weakly, so a hint does not keep it alive.
 */
#include "map/hints/HintManager.h"

#include "map/hints/Hint.h"
#include "map/hints/IHintable.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/input/TouchEvent.h"

namespace tovik {
namespace {

/// The object under the pointer, or the nearest of its ancestors, that offers a hint.
IHintable* hintableAt(DisplayObject* object) {
    // Climbing the parents lets a hover over a child, such as a picture inside a button, count for
    // the button.
    for (; object != nullptr; object = object->parent()) {
        if (auto* hintable = dynamic_cast<IHintable*>(object)) {
            return hintable;
        }
    }
    return nullptr;
}

} // namespace

HintManager::HintManager(const std::shared_ptr<DisplayObjectContainer>& container) : container_(container) {}

void HintManager::created() {
    EventDispatcher::created();
    if (auto container = container_.lock()) {
        container->addEventListener("touch", this, &HintManager::onTouch);
    }
}

void HintManager::onTouch(Event& event) {
    auto* touches = dynamic_cast<TouchEvent*>(&event);
    if (!touches || touches->touches().empty()) {
        return;
    }
    const Touch& touch = touches->touches().front();
    // Presses, moves and releases leave the shown hint as it is.
    if (touch.phase() != TouchPhase::Hover) {
        return;
    }
    const auto hovered = touch.target();
    processCustomTouch(hintableAt(hovered.get()), static_cast<int>(touch.globalX()), static_cast<int>(touch.globalY()));
}

IHintable* HintManager::currentTarget() const {
    return dynamic_cast<IHintable*>(target_.lock().get());
}

void HintManager::processCustomTouch(IHintable* target, int, int) {
    if (!target) {
        end();
        return;
    }
    auto* object = dynamic_cast<DisplayObject*>(target);
    // Hovers over the object already shown stop here, so its hint is not laid out again.
    if (!object || !target->hint() || target == currentTarget()) {
        return;
    }
    // Must come before `show`, which overwrites `target_`: the removal listener has to come off
    // the old object first.
    end();
    show(*target, *object);
}

void HintManager::show(IHintable& target, DisplayObject& object) {
    auto container = container_.lock();
    Stage* stage = object.stage();
    if (!container || !stage) {
        return;
    }
    if (!view_) {
        view_ = make<Hint>();
    }
    target_ = std::static_pointer_cast<DisplayObject>(object.shared_from_this());
    // The content goes in before the size is read below, since the flip at the stage's edges
    // depends on it.
    view_->setData(*target.hint());
    container->addChild(view_);

    const Rect area = object.bounds(stage);
    Point corner{area.right(), area.bottom()};
    const Point size = view_->size();
    // On a stage 800 wide, an object from 700 to 760 with a hint 100 wide would reach 860, so the
    // corner moves by 60 + 100 to 600 and the hint ends at the object's left edge.
    if (corner.x + size.x > stage->stageWidth()) {
        corner.x -= area.width + size.x;
    }
    if (corner.y + size.y > stage->stageHeight()) {
        corner.y -= area.height + size.y;
    }
    // The corner is in stage units, while the view is placed in those of its container.
    const Point local = container->globalToLocal(corner);
    view_->setPosition(local.x, local.y);
    // A hint does not outlive its object's place on the stage.
    object.addEventListener(display_events::REMOVED_FROM_STAGE, this, &HintManager::end);
}

void HintManager::updateHint(const HintData& data) {
    if (view_) {
        view_->setData(data);
    }
}

// Does nothing when no hint shows. The view is only detached, ready for the next `show`.
void HintManager::end() {
    if (view_ && view_->parent()) {
        view_->removeFromParent();
    }
    if (auto target = target_.lock()) {
        target->removeEventListener(display_events::REMOVED_FROM_STAGE, this, &HintManager::end);
    }
    target_.reset();
}

void HintManager::dispose() {
    // Runs while the view and the target are still held, as it needs both to detach them.
    end();
    if (auto container = container_.lock()) {
        container->removeEventListenersOf(this);
    }
    if (view_) {
        view_->dispose();
        view_.reset();
    }
    EventDispatcher::dispose();
}

} // namespace tovik
