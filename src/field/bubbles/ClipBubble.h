#pragma once

#include "field/Bubble.h"
#include "field/FieldInterfaces.h"
#include "field/bubbles/ClipLook.h"
#include "platform/motion/Timer.h"

#include <optional>
#include <string>

namespace tovik {

/// A grid bubble drawn by an animated clip in place of the ball picture: the clip is built at the first rebuild of
/// the look and later rebuilds leave it be. It also gives its kinds the field's neighbourhood and a repeating
/// millisecond timer that stops when the bubble is disposed.
class ClipBubble : public Bubble {
public:
    struct Art {
        std::string animId;
        std::string scaleKey;
        double scaleFallback;
        bool loop;
        std::optional<std::string> first;
    };

    ClipBubble(std::unique_ptr<BubbleData> data, Art art);
    ~ClipBubble() override;

    void updateView(const std::string& postfix = {}) override;
    [[nodiscard]] const ClipLook& look() const { return look_; }
    void dispose() override;

protected:
    /// Attached bubbles in the six cells around, and whether all six are taken.
    [[nodiscard]] std::vector<Ref<PhysicsBody>> attachedNeighbours() const;
    [[nodiscard]] bool surrounded() const { return attachedNeighbours().size() >= 6; }
    /// Draws this bubble over the rest of its layer.
    void toTop();
    void sound(const std::string& key, SoundStart start = SoundStart::Once) const;
    /// Starts a timer that calls `onFire` every `delayMs` until the bubble goes.
    void startTimer(double delayMs, std::function<void()> onFire);
    [[nodiscard]] Timer* timer() const { return timer_.get(); }
    /// A call of the field's clock that does nothing once this bubble is gone.
    template <class F>
    [[nodiscard]] auto guarded(F call) {
        return [weak = weak_from_this(), call = std::move(call)](auto... args) {
            if (auto alive = weak.lock()) {
                call(args...);
            }
        };
    }

    ClipLook look_;

private:
    Art art_;
    Ref<Timer> timer_;
};

} // namespace tovik
