/*
 * Freezes one plain neighbour per turn while awake and plays the snowflake's flight to it. The
 * target's data changes at once but its picture only when the flight ends, so the flight's id and
 * a weak pointer to the target are kept in between. One flight runs at a time, and a new one first
 * completes the one before it.
 */
#include "field/bubbles/IceBubble.h"

#include "field/GameScene.h"

namespace tovik {

IceBubble::IceBubble(std::unique_ptr<BubbleData> data)
    : ClipBubble(std::move(data), {ANIM_ID, ANIM_ART_SCALE, 1.65, true, "Sleep"}) {
    _snowFakeIcon = make<Sprite>();
    _snowFakeIcon->setScale(0.1f);
    _snowFakeIcon->setAlpha(0);
}

void IceBubble::tick() {
    if (!iceData()._switch) {
        return;
    }
    // The snowflake is a child of this bubble, so it passes over the neighbours only if the bubble
    // itself is drawn above them.
    toTop();
    auto* scene = data().scene();
    if (!scene) {
        return;
    }
    for (const auto& body : attachedNeighbours()) {
        auto* bubble = scene->bubbleOf(*body);
        if (!bubble || scene->baskets().isFalling(*body)) {
            continue;
        }
        // The first plain, unfrozen neighbour is taken and the search ends, so one turn freezes
        // one ball at most.
        if (bubble->isSimpleType() && !bubble->data().isFreeze()) {
            freeze(*bubble);
            return;
        }
    }
}

void IceBubble::freeze(Bubble& target) {
    if (look_.current() == std::optional<std::string>("Sleep")) {
        look_.play("wake_up");
        look_.queue("open");
    } else {
        look_.play("open");
    }
    look_.queue("flew");
    look_.queue("up");
    target.data().setIsFreeze(true);
    sound("FreezeBall", SoundStart::Overlap);
    auto* scene = data().scene();
    // With no snowflake or no scene there is no flight to wait for, so the ice is shown right
    // away.
    if (!_snowFakeIcon || !scene) {
        target.updateView();
        return;
    }
    if (flight_ != 0) {
        scene->timeline().cancel(flight_);
        // Shows the ice of the earlier target before its pointer is overwritten below.
        endFlight();
    }
    addChild(_snowFakeIcon);
    flightTarget_ = target.shared_from_this();
    const float dx = target.x() - x();
    const float dy = target.y() - y();
    flight_ = scene->timeline().tween(FLIGHT_FRAMES, guarded([this, dx, dy](double t) {
                                          const auto f = static_cast<float>(t);
                                          if (_snowFakeIcon) {
                                              // Positions are relative to this bubble: with a
                                              // target 60 to the right, halfway is x 30, alpha 0.5
                                              // and scale 0.55.
                                              _snowFakeIcon->setPosition(dx * f, dy * f);
                                              _snowFakeIcon->setAlpha(f);
                                              _snowFakeIcon->setScale(0.1f + 0.9f * f);
                                          }
                                      }),
                                      guarded([this] { endFlight(); }));
}

void IceBubble::endFlight() {
    // Zero means that no flight is under way.
    flight_ = 0;
    if (_snowFakeIcon) {
        _snowFakeIcon->setPosition(0, 0);
        _snowFakeIcon->removeFromParent();
        _snowFakeIcon->setScale(0.1f);
        _snowFakeIcon->setAlpha(0);
    }
    // The pointer is weak, so a target that is gone by now is simply skipped.
    if (auto target = std::static_pointer_cast<Bubble>(flightTarget_.lock())) {
        flightTarget_.reset();
        target->updateView();
    }
}

void IceBubble::strew() {
    iceData()._switch = false;
    if (_snowFakeIcon) {
        _snowFakeIcon->removeFromParent();
        // Released for good: any later freeze takes the path without a flight.
        _snowFakeIcon.reset();
    }
    // The target still shows its ice when the flight would have arrived.
    if (flight_ != 0) {
        if (auto* scene = data().scene()) {
            scene->timeline().cancel(flight_);
            flight_ = scene->timeline().after(FLIGHT_FRAMES, guarded([this] { endFlight(); }));
        }
    }
}

void IceBubble::dispose() {
    // The guard on the callbacks only tests that the object still exists, and a disposed bubble
    // may, so the flight has to be cancelled here.
    if (flight_ != 0) {
        if (auto* scene = data().scene()) {
            scene->timeline().cancel(flight_);
        }
        flight_ = 0;
    }
    ClipBubble::dispose();
}

} // namespace tovik
