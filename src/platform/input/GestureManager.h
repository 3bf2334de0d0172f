#pragma once

#include <memory>
#include <vector>

#include "platform/input/Gesture.h"

namespace tovik {

/// Hands one screen's touches to the gestures they concern: the input processor's helper. A touch is followed by
/// the gestures attached along the object it began on, fixed at that moment, the nearest first.
class GestureManager {
public:
    /// `root` is the top of the display list the touch began in; a gesture whose target leaves it is cancelled.
    void touchBegan(DisplayObject& hit, const DisplayObject* root, const GestureTouch& touch);
    void touchMoved(const GestureTouch& touch);
    void touchEnded(const GestureTouch& touch, bool cancelled);
    /// Cancels every gesture under way and forgets all touches.
    void cancelAll();

private:
    struct Followers {
        int id = 0;
        const DisplayObject* root = nullptr;
        std::vector<std::weak_ptr<Gesture>> gestures;
    };
    enum class Step { Move, End, Cancel };

    void feed(int id, Step step, const GestureTouch& touch);
    /// Once `winner` has begun or been recognised, the other possible gestures on its touches fail.
    void preventOthers(const Gesture& winner);
    [[nodiscard]] static bool stillOn(const Gesture& gesture, const DisplayObject* root);

    std::vector<Followers> touches_;
};

} // namespace tovik
