#pragma once

#include "field/FrameTimeline.h"
#include "field/bubbles/ClipLook.h"
#include "field/flies/FlyData.h"
#include "platform/display/Sprite.h"
#include "platform/physics/PhysicsBody.h"

namespace tovik {

class GameScene;

/// The view of one fly: it flies in to its body's place, hovers there, shows its kind and its hits, and flies off
/// the field when it is sent away. A fly of the left side is drawn mirrored and leaves to the left.
class Fly : public Sprite {
public:
    static constexpr const char* CLASS_NAME = "Fly";
    static constexpr int FLY_IN_FRAMES = 90;
    static constexpr int FLY_AWAY_FRAMES = 240;

    Fly(Ref<FlyData> data, bool isRightArea, Ref<PhysicsBody> body, float startX, float startY, GameScene& scene);

    /// One frame of hovering.
    void advanceTime(double seconds);
    void onBubbleCollision();
    /// Sends the view away; it leaves its parent at the end of its flight.
    void beforeRemove();

    [[nodiscard]] FlyData& data() const { return *data_; }
    [[nodiscard]] PhysicsBody* body() const { return body_.get(); }
    [[nodiscard]] bool isRightArea() const { return isRightArea_; }
    [[nodiscard]] int shownType() const { return shownType_; }
    [[nodiscard]] Sprite& inner() const { return *inner_; }
    [[nodiscard]] const ClipLook& look() const { return look_; }
    void dispose() override;

protected:
    void created() override;

private:
    void updateLook();
    [[nodiscard]] double chance() const;

    Ref<PhysicsBody> body_;
    Ref<Sprite> inner_;
    ClipLook look_;
    int shownType_ = -1;
    Ref<FlyData> data_;
    bool isRightArea_;
    double phase_ = 0;
    float startX_;
    float startY_;
    GameScene* scene_;
    std::vector<FrameTimeline::Id> pending_;
};

} // namespace tovik
