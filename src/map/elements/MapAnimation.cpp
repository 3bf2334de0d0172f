/*
 * Shows one shared decor clip inside a display element and decides when it plays again. created()
 * calls place(), which finds or makes the clip in the run-wide cache, takes it from its present
 * holder and starts it through replay(). For a decor that does not loop, each stop of the clip
 * leads to onClipStop(), which schedules the next replay(). release() undoes all this, both on
 * disposal and when another decor claims the clip.
 */
#include "map/elements/MapAnimation.h"

#include <map>

#include "assets/anim/AnimClip.h"
#include "assets/anim/AnimManager.h"
#include "map/MapEvent.h"
#include "platform/core/Random.h"
#include "platform/motion/AnimationClock.h"
#include "platform/motion/DelayedCall.h"

namespace tovik {
namespace {

/// The decor clips by animation id, kept for the whole run; never destroyed, so that no clip outlives the clock it
/// leaves at the program's end.
std::map<std::string, std::shared_ptr<AnimClip>, std::less<>>& clipCache() {
    static auto* cache = new std::map<std::string, std::shared_ptr<AnimClip>, std::less<>>();
    return *cache;
}

// Compares whole words after trimming spaces at both ends: "fast, loop" holds "loop", while
// "looping" does not. An empty list holds nothing.
bool holdsFlag(std::string_view keys, std::string_view flag) {
    while (!keys.empty()) {
        const auto comma = keys.find(',');
        std::string_view word = keys.substr(0, comma);
        while (!word.empty() && word.front() == ' ') {
            word.remove_prefix(1);
        }
        while (!word.empty() && word.back() == ' ') {
            word.remove_suffix(1);
        }
        if (word == flag) {
            return true;
        }
        // The last word has no comma after it. Without this exit, npos + 1 would wrap to 0,
        // nothing would be removed and the loop would not end.
        if (comma == std::string_view::npos) {
            break;
        }
        keys.remove_prefix(comma + 1);
    }
    return false;
}

} // namespace

MapAnimation::MapAnimation(std::string asset, std::string_view keys)
    : asset_(std::move(asset)), loop_(holdsFlag(keys, "loop")) {}

void MapAnimation::created() {
    Sprite::created();
    place();
}

void MapAnimation::place() {
    if (!AnimManager::hasInstance()) {
        return;
    }
    const std::string id = ID_PREFIX + asset_;
    auto& cache = clipCache();
    auto cached = cache.find(id);
    if (cached == cache.end()) {
        auto animation = AnimManager::inst().getDataById(id);
        // A failed lookup is not cached, so a later decor of the same name asks the manager again.
        if (!animation) {
            return;
        }
        cached = cache.emplace(id, make<AnimClip>(std::move(animation))).first;
    }
    clip_ = cached->second;
    // Taken over from an earlier decor of the same name, which is left empty.
    if (auto* earlier = dynamic_cast<MapAnimation*>(clip_->parent())) {
        earlier->release();
    }
    clip_->removeFromParent();
    clip_->removeEventListeners();
    clip_->setLoop(loop_);
    clip_->setScale(2);
    clip_->playFromFrame(FIRST_FRAME);
    clip_->stop();
    addChild(clip_);
    MapEvent change(MapEvent::CHANGE, nullptr, true);
    dispatchEvent(change);
    // Subscribed only after the set-up above, so the stop() there cannot reach onClipStop().
    clip_->addEventListener(AnimClip::EVENT_STOP, this, &MapAnimation::onClipStop);
    replay();
}

void MapAnimation::replay() {
    if (!clip_) {
        return;
    }
    if (loop_) {
        clip_->play();
    } else {
        clip_->reset();
        clip_->play();
    }
}

void MapAnimation::onClipStop() {
    if (loop_ || isDisposed()) {
        return;
    }
    if (delay_) {
        delay_->cancel();
    }
    // A random value of 0.5, for example, gives 6 + 14 * 0.5 = 13 seconds.
    const double pause = PAUSE_MIN + PAUSE_SPREAD * Random::shared().next();
    delay_ = AnimationClock::shared().delayCall(this, Duration::seconds(pause), [this] { replay(); });
}

Rect MapAnimation::bounds(const DisplayObject* targetSpace) const {
    if (!clip_) {
        // Without a clip the result is a rectangle of no size at this element's origin, expressed
        // in the target space.
        const Point origin = transformationMatrixTo(targetSpace).apply({0, 0});
        return {origin.x, origin.y, 0, 0};
    }
    return Sprite::bounds(targetSpace);
}

void MapAnimation::release() {
    // The pending replay goes first, so that it cannot fire for a clip this element no longer
    // holds.
    if (delay_) {
        delay_->cancel();
        delay_.reset();
    }
    if (clip_) {
        clip_->removeEventListenersOf(this);
        // The clip stays cached for the next map; it is only taken out of this element.
        if (clip_->parent() == this) {
            removeChild(clip_.get());
        }
        clip_.reset();
    }
}

void MapAnimation::dispose() {
    // The clip has to leave before the base class is disposed of, since the cache and perhaps a
    // later decor go on using it.
    release();
    Sprite::dispose();
}

} // namespace tovik
