/*
 * Shows one fly and moves it on two levels. The outer sprite carries the flights in and away as
 * timeline tweens, while the inner sprite holds the clip and sways around it, so hovering and
 * flight add up without disturbing each other. Changes in the fly's data arrive as events and
 * switch the clip. Timeline ids are collected in `pending_` so that `dispose` can cancel them.
 */
#include "field/flies/Fly.h"

#include "field/GameScene.h"
#include "model/settings/ApplicationProperties.h"
#include "platform/core/Random.h"

#include <cmath>
#include <numbers>

namespace tovik {

Fly::Fly(Ref<FlyData> data, bool isRightArea, Ref<PhysicsBody> body, float startX, float startY, GameScene& scene)
    : body_(std::move(body)), data_(std::move(data)), isRightArea_(isRightArea), startX_(startX), startY_(startY),
      scene_(&scene) {}

double Fly::chance() const {
    return scene_->random().next();
}

void Fly::created() {
    Sprite::created();
    inner_ = make<Sprite>();
    data_->addEventListener(FlyData::CHANGE, this, [this](Event&) { updateLook(); });
    const Point at = body_->position();
    updateLook();
    // A random starting phase keeps flies from swaying in step.
    phase_ = chance() * std::numbers::pi;
    setPosition(startX_, startY_);
    std::weak_ptr<Object> weak = shared_from_this();
    pending_.push_back(scene_->timeline().tween(FLY_IN_FRAMES, [weak, this, at](double t) {
        if (weak.lock()) {
            const auto f = static_cast<float>(t);
            setPosition(startX_ + (at.x - startX_) * f, startY_ + (at.y - startY_) * f);
        }
    }));
}

void Fly::updateLook() {
    if (!look_.built()) {
        look_.build(*inner_, CLASS_NAME, 1, true, std::nullopt);
        if (auto* clip = look_.clip(); clip && isRightArea_) {
            clip->setScaleX(-1);
        }
        addChild(inner_);
    }
    const int type = data_->type();
    if (shownType_ < 0) {
        // The first look is shown at once, without a transformation.
        look_.play("Fly_" + std::to_string(type));
    } else if (type != shownType_) {
        const std::string change = "Transform_" + std::to_string(shownType_) + "_" + std::to_string(type);
        std::weak_ptr<Object> weak = shared_from_this();
        pending_.push_back(scene_->timeline().after(static_cast<int>(10 + 30 * chance()), [weak, this, change, type] {
            if (weak.lock()) {
                look_.play(change);
                look_.queue("Fly_" + std::to_string(type));
            }
        }));
    }
    shownType_ = type;
}

void Fly::advanceTime(double) {
    // A full sideways sway takes about 628 calls, with eight vertical bobs in it. Offsets are cut
    // to whole numbers, within 15 across and 10 up or down.
    phase_ += 0.01;
    inner_->setX(static_cast<float>(static_cast<int>(std::sin(phase_) * 15)));
    inner_->setY(static_cast<float>(static_cast<int>(std::cos(8 * phase_) * 10)));
    if (phase_ > 2 * std::numbers::pi) {
        phase_ = 0;
    }
}

void Fly::onBubbleCollision() {
    const std::string type = std::to_string(data_->type());
    look_.play("Boom_" + type);
    look_.queue("Fly_" + type);
}

void Fly::beforeRemove() {
    std::weak_ptr<Object> weak = shared_from_this();
    const auto width = static_cast<float>(ApplicationProperties::GAME_FIELD_WIDTH());
    // The random wait of up to 30 frames spreads out the departure of flies sent away together.
    // The starting x is read after it, when the flight begins.
    pending_.push_back(scene_->timeline().after(30 * chance(), [weak, this, width] {
        if (!weak.lock()) {
            return;
        }
        scene_->playSound("FlyAway");
        const float from = x();
        const float to = isRightArea_ ? -2 * width : 2.5f * width;
        std::weak_ptr<Object> again = shared_from_this();
        pending_.push_back(scene_->timeline().tween(
            FLY_AWAY_FRAMES,
            [again, this, from, to](double t) {
                if (again.lock()) {
                    setX(from + (to - from) * static_cast<float>(t));
                }
            },
            [again, this] {
                // The locked pointer keeps the fly alive through the call, as the parent may hold
                // the last other reference.
                if (auto keep = again.lock()) {
                    removeFromParent();
                }
            }));
    }));
}

void Fly::dispose() {
    for (auto id : pending_) {
        scene_->timeline().cancel(id);
    }
    pending_.clear();
    data_->removeEventListenersOf(this);
    look_.dispose();
    Sprite::dispose();
}

} // namespace tovik
