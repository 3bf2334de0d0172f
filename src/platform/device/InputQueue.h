#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/device/StageGeometry.h"

union SDL_Event;

namespace tovik {

class InputProcessor;

/// The window's input between two steps: kept as it comes, and handed to the input processor at the next step, in
/// stage units. The mouse is pointer 0 and each finger of a touch screen another.
class InputQueue {
public:
    InputQueue();
    ~InputQueue();
    InputQueue(const InputQueue&) = delete;
    InputQueue& operator=(const InputQueue&) = delete;

    /// Keeps the event when it is input; false when it is not.
    bool offer(const SDL_Event& event);
    /// Hands every kept event over, in order. `window` is the window's size in window units.
    void deliver(InputProcessor& input, const StageGeometry& geometry, PixelSize window);
    /// Forgets what is kept, as after a pause.
    void clear();
    [[nodiscard]] bool empty() const;

private:
    [[nodiscard]] int fingerId(std::int64_t finger, bool pressing);

    struct Events;
    std::unique_ptr<Events> events_;
    /// Where the mouse was last seen, in window units: the wheel turns there.
    Point mouse_;
    std::map<std::int64_t, int> fingers_;
};

} // namespace tovik
