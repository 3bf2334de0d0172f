#pragma once

#include "field/Bubble.h"
#include "field/FieldInterfaces.h"
#include "platform/display/Sprite.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

namespace tovik {

class AnimClip;
class Cannon;
class Event;

/// What every hero view at the cannon shares: the parts of its animations in which the queued bubbles are drawn,
/// its following of the cannon's queue, and its bounds in the field. A bubble has one place, so showing it in one
/// part takes it out of any other.
class CannonHeroes : public Sprite, public ICharacter {
public:
    /// Follows the cannon's "push", "swap", "shift" and "replace" from now on and shows what it holds.
    void bind(Cannon& cannon) final;
    /// The heroes' bounds in their layer's parent, which is the field.
    [[nodiscard]] Rect bounds() const override;
    using Sprite::bounds;
    [[nodiscard]] std::shared_ptr<DisplayObject> view() override;
    void dispose() override;

protected:
    struct Part {
        const char* id;
        AnimClip* clip = nullptr;
        /// Shown while the part holds no bubble.
        std::shared_ptr<Sprite> empty;
        Ref<Bubble> held;
    };

    /// The parts, by their ids in the heroes' animations, in the order of their indices.
    explicit CannonHeroes(std::initializer_list<const char*> partIds);

    /// Puts the placeholder into each part; every part's clip must be set.
    void fillParts();
    /// Shows the bubble, or nothing, in a part; a bubble has one place, so it leaves any other part first.
    void show(std::size_t index, Ref<Bubble> bubble);

    /// The bubbles of a cannon just bound.
    virtual void showQueue() = 0;
    virtual void onPush(Event& event) = 0;
    virtual void onShift(Event& event) = 0;
    virtual void onSwap(Event& event) = 0;
    virtual void onReplace(Event& event) = 0;

    std::vector<Part> parts_;
    Cannon* cannon_ = nullptr;
};

} // namespace tovik
