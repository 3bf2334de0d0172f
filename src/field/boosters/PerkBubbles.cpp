/*
 * Defines what sets the three boosters apart on top of FriendBubble. The penguin ties a sound to
 * its flight, the crab registers two limits as destruction checks, and the toad draws a colour
 * from a pool. The toad keeps two lists: `full_`, the colours it may ever show, and `pool_`, those
 * left to draw before a refill from `full_`. FieldBoosters drives them through plusCollision() and
 * dismissType().
 */
#include "field/boosters/PerkBubbles.h"

#include "field/BubbleFactory.h"
#include "field/GameScene.h"
#include "model/settings/ApplicationProperties.h"
#include "model/settings/ConfigBubbles.h"
#include "platform/core/Clock.h"
#include "platform/core/Errors.h"
#include "platform/core/Random.h"

#include <algorithm>

namespace tovik {
namespace {

/// The time by which a bubble's millisecond rules count: its field's.
std::int64_t fieldMs(const Bubble& bubble) {
    const GameScene* scene = bubble.data().scene();
    return scene ? scene->clock().runMs() : Clock::shared().runMs();
}

} // namespace

PenguinBubble::PenguinBubble(std::unique_ptr<BubbleData> data) : FriendBubble(std::move(data), CLASS_NAME) {
    rotateViewByMovementDirection = true;
}

bool PenguinBubble::canStrew(const std::string& type) {
    return BubbleData::isSimpleType(type) || type == BubbleData::TYPE_MORPH || type == BubbleData::TYPE_PRESENT;
}

void PenguinBubble::handler_modeChanged() {
    auto* scene = data().scene();
    if (!scene) {
        return;
    }
    // Its buzz lasts the flight.
    if (mode() == BubbleMode::FLY) {
        // Any change to a mode other than FLY stops the sound, including an end by logic.
        scene->playSound("BeeSound_2", SoundStart::Restart, 10);
    } else {
        scene->stopSound("BeeSound_2");
    }
}

CrabBubble::CrabBubble(std::unique_ptr<BubbleData> data)
    : FriendBubble(std::move(data), CLASS_NAME), LIFETIME_LIMIT(ConfigBubbles::crabLifetime().value()),
      BUBBLE_COLLISION_LIMIT(static_cast<unsigned>(ConfigBubbles::crabMaxCollisions().value())) {
    // Each check returns true while the crab may go on. With a limit of 10, the tenth touch makes
    // 10 < 10 false and ends it.
    addDestructionLogic("collisions", [this] { return static_cast<unsigned>(collisions_) < BUBBLE_COLLISION_LIMIT; });
    addDestructionLogic("lifetime", [this] {
        // Without a touch there is no time limit. With a limit of 2.5 seconds and a first touch at
        // 4000 ms, the check fails from 6500 ms on.
        return !firstTouchMs_ || fieldMs(*this) < *firstTouchMs_ + static_cast<std::int64_t>(LIFETIME_LIMIT * 1000);
    });
}

void CrabBubble::plusCollision() {
    if (!firstTouchMs_) {
        firstTouchMs_ = fieldMs(*this);
    }
    ++collisions_;
}

RandomFrogBubble::RandomFrogBubble(std::unique_ptr<BubbleData> data)
    : FriendBubble(std::move(data), CLASS_NAME), full_(BubbleFactory::AVAILABLE_TYPES), pool_(full_) {
    puffSound = "Toad_1";
    rotateViewByMovementDirection = true;
    idleList = {"idle", "idle_2", "idle_3", "idle_4", "idle_5"};
    auto parts = ApplicationProperties::getSkinProperty("scene.friend.randomizer.uncolorized").value_or("22,23");
    // Splits at commas and skips empty parts: "22,23" gives "22" and "23". At the last part
    // `start` becomes size + 1, which ends the loop.
    for (std::size_t start = 0; start <= parts.size();) {
        auto end = parts.find(',', start);
        if (end == std::string::npos) {
            end = parts.size();
        }
        if (end > start) {
            uncolorized_.push_back(parts.substr(start, end - start));
        }
        start = end + 1;
    }
    pick();
}

void RandomFrogBubble::pick() {
    // An empty pool starts over from `full_`, so a colour dismissed for the time being can come
    // back; the error is left for when `full_` is empty too.
    if (pool_.empty()) {
        pool_ = full_;
    }
    if (pool_.empty()) {
        throw RuntimeError(RuntimeError::Kind::Error, 0, NO_COLOUR);
    }
    auto& random = data().scene() ? data().scene()->random() : Random::shared();
    currentType_ = pool_[random.below(static_cast<std::uint32_t>(pool_.size()))];
    if (auto* clip = look_.clip()) {
        clip->colorize(BubbleData::getColorByType(currentType_), uncolorized_, true);
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy of its own, since pick() changes the current type.
RandomFrogBubble& RandomFrogBubble::dismissType(std::string type, bool permanent) {
    auto inPool = std::find(pool_.begin(), pool_.end(), type);
    if (inPool != pool_.end()) {
        // Emptying the pool is avoided by refilling it first: with pool {A} and full list {A, B,
        // C}, it becomes {A, B, C}, then {B, C}, and the last pick() draws from those two. The
        // pick() in between also takes a number from the random source, so removing it would shift
        // later draws.
        if (pool_.size() == 1) {
            pool_ = full_;
            pick();
        }
        pool_.erase(std::find(pool_.begin(), pool_.end(), type));
    }
    if (permanent) {
        full_.erase(std::remove(full_.begin(), full_.end(), type), full_.end());
    }
    pick();
    return *this;
}

} // namespace tovik
