#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"

namespace tovik {

class DisplayObject;
class DisplayObjectContainer;
class Event;
class Hint;
class HintData;
class IHintable;

/// Shows the hint of the object that the mouse pointer rests over, next to its bottom right corner, or on the side
/// where it fits on the stage. One hint shows at a time; it stays until the pointer rests over something without a
/// hint offer, or over another object with a hint, or until its object leaves the stage. Made only where there is
/// a mouse.
class HintManager : public EventDispatcher {
public:
    /// `container` (the display root) holds the hint view and tells the hovers; not owned.
    explicit HintManager(const std::shared_ptr<DisplayObjectContainer>& container);

    /// The hover decision for the object under the pointer (none: nothing hintable), at a stage position.
    void processCustomTouch(IHintable* target, int x, int y);
    /// Gives the shown hint new content, laid out anew.
    void updateHint(const HintData& data);

    /// The hint view, once made.
    [[nodiscard]] const std::shared_ptr<Hint>& view() const { return view_; }
    /// The object whose hint shows, or none.
    [[nodiscard]] IHintable* currentTarget() const;

    void dispose() override;

protected:
    void created() override;

private:
    void onTouch(Event& event);
    void show(IHintable& target, DisplayObject& object);
    void end();

    std::weak_ptr<DisplayObjectContainer> container_;
    std::shared_ptr<Hint> view_;
    std::weak_ptr<DisplayObject> target_;
};

} // namespace tovik
