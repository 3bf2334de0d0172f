/*
 * Builds a scene with its own clock, random source and services, and drives it frame by frame.
 * Listeners record the first event that halts play, and status() puts the scene's own end reason
 * ahead of it. untilArmed() runs frames until fire() can shoot or status() has something to
 * report.
 */
#include "bot/HeadlessField.h"

#include "bot/FieldSnapshot.h"

#include "field/boosters/FieldBoosters.h"
#include "field/flies/FieldFlies.h"

namespace tovik {

HeadlessField::HeadlessField(const LevelFile& level, std::uint64_t seed) : random_(seed) {
    GameSceneServices services;
    services.random = &random_;
    services.clock = &clock_;
    services.boosters = std::make_shared<FieldBoosters>();
    services.flies = std::make_shared<FieldFlies>();
    scene_ = make<GameScene>(level, services);
    auto watch = [this](const char* type, const char* reason) {
        scene_->addEventListener(type, scene_.get(), [this, reason](Event&) {
            if (stop_.empty()) {
                stop_ = reason;
            }
        });
    };
    watch(GameSceneEvent::BUBBLES_ZERO, "no_shots");
    watch(GameSceneEvent::GAME_OVER_BUBBLE_FRAG, "flower");
    watch(GameSceneEvent::GAME_OVER_BUBBLE_TIMEOUT, "counter");
    // The watchers are in place before the scene is put on stage, so an event raised during that
    // call is noted too.
    scene_->handler_addedToStage();
}

HeadlessField::~HeadlessField() {
    scene_->dispose();
}

bool HeadlessField::armed() const {
    return !scene_->cannonBlocked() && !scene_->shot().inFlight() && scene_->cannon().numBubbles() > 0;
}

std::string HeadlessField::status() const {
    return scene_->gameOverStatus ? *scene_->gameOverStatus : stop_;
}

void HeadlessField::frames(int count) {
    for (int i = 0; i < count; ++i) {
        // A frame lasts 1000/60 ms and the remainder is carried over: the first three frames
        // advance the clock by 16, 17 and 17 ms, 50 in all.
        carry_ += 1000;
        clock_.advance(carry_ / 60);
        carry_ %= 60;
        scene_->advanceTime(1.0 / 60);
    }
}

bool HeadlessField::untilArmed() {
    for (int i = 0; i < kWaitFrames; ++i) {
        if (armed() || !status().empty()) {
            return true;
        }
        frames(1);
    }
    return false;
}

bool HeadlessField::fire(Point direction) {
    const auto before = scene_->shot().shotsFired();
    const auto touch = snapshotOf(*scene_).geometry.touchPoint(direction);
    if (!touch) {
        return false;
    }
    scene_->setCannonAngle(*touch);
    scene_->fireCannonZoneClick();
    return scene_->shot().shotsFired() != before;
}

} // namespace tovik
