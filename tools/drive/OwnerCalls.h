#pragma once

#include <memory>

#include "field/GameScene.h"
#include "field/GameSceneEvent.h"
#include "platform/core/Object.h"

namespace tovik {

/// Hears the field ask its owner to decide: the shots are out, a shot settled by a flower, or a game-over counter
/// ran out.
class OwnerCalls : public Object {
public:
    explicit OwnerCalls(GameScene& scene) : scene_(std::static_pointer_cast<GameScene>(scene.shared_from_this())) {}
    ~OwnerCalls() override {
        if (auto scene = scene_.lock()) {
            scene->removeEventListenersOf(this);
        }
    }
    OwnerCalls(const OwnerCalls&) = delete;
    OwnerCalls& operator=(const OwnerCalls&) = delete;
    [[nodiscard]] bool called() const { return called_; }

protected:
    void created() override {
        Object::created();
        if (auto scene = scene_.lock()) {
            for (const char* type : {GameSceneEvent::BUBBLES_ZERO, GameSceneEvent::GAME_OVER_BUBBLE_FRAG,
                                     GameSceneEvent::GAME_OVER_BUBBLE_TIMEOUT}) {
                scene->addEventListener(type, this, [this](Event&) { called_ = true; });
            }
        }
    }

private:
    std::weak_ptr<GameScene> scene_;
    bool called_ = false;
};

} // namespace tovik
