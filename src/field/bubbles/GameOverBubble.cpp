/*
 * Counts a woken bubble down to the loss of the game and shows each step by clip and sound. Every
 * tick first checks for a full ring of neighbours, which resets the count, even one that has run
 * out. Reaching zero starts the growth and sends the timeout event in the same turn.
 */
#include "field/bubbles/GameOverBubble.h"

#include "field/GameScene.h"
#include "platform/core/Random.h"

namespace tovik {

GameOverBubble::GameOverBubble(std::unique_ptr<BubbleData> data)
    : ClipBubble(std::move(data), {ANIM_ID, ANIM_ART_SCALE, 1.59, false, "idle"}), _counter(overData().counter()) {}

void GameOverBubble::created() {
    ClipBubble::created();
    startTimer(1000, [this] { onDistortTimer(); });
}

void GameOverBubble::tick() {
    auto& data = overData();
    if (!data._switch) {
        return;
    }
    if (surrounded()) {
        revert();
        return;
    }
    // Once run out it waits for the revive; further turns change nothing.
    if (_counter <= 0) {
        return;
    }
    --_counter;
    transitTo(_counter);
    if (_counter == 0) {
        lose();
    }
}

void GameOverBubble::transitTo(int count, bool silently) {
    // With a counter of 3, count 2 is step 1 and plays "fall_1"; the full count is step 0, the
    // idle look.
    const int step = overData().counter() - count;
    look_.play(step == 0 ? std::string("idle") : "fall_" + std::to_string(step));
    if (!silently) {
        sound("GameOverBubble_" + std::to_string(step), SoundStart::Restart);
    }
}

void GameOverBubble::revert() {
    overData()._switch = false;
    _counter = overData().counter();
    setScale(1);
    transitTo(_counter, true);
}

void GameOverBubble::lose() {
    toTop();
    if (auto* scene = data().scene()) {
        const float from = scaleX();
        // Grows from the present scale to 4: starting at 1, the halfway point is 2.5. The event
        // below does not wait for it.
        scene->timeline().tween(
            GROW_FRAMES, guarded([this, from](double t) { setScale(from + (4 - from) * static_cast<float>(t)); }));
    }
    GameSceneEvent event(GameSceneEvent::GAME_OVER_BUBBLE_TIMEOUT, shared_from_this(), true);
    dispatchEvent(event);
}

void GameOverBubble::onDistortTimer() {
    // Only the idle look is disturbed, so a fall pose stays until the next step.
    if (look_.current() == std::optional<std::string>("idle")) {
        look_.play("distort");
        look_.queue("idle");
        auto& random = data().scene() ? data().scene()->random() : Random::shared();
        timer()->setDelay(1000 * (2 + 4 * random.next()));
    }
}

} // namespace tovik
