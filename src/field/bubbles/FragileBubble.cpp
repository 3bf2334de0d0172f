/*
 * Animates the flower: an idle move at random intervals, and a reaction when the scene announces
 * that this flower ended the game. The timer and the scene listener are both set up on creation.
 */
#include "field/bubbles/FragileBubble.h"

#include "field/GameScene.h"
#include "platform/core/Random.h"

namespace tovik {

FragileBubble::FragileBubble(std::unique_ptr<BubbleData> data)
    : ClipBubble(std::move(data), {ANIM_ID, ANIM_ART_SCALE, 1.59, false, "Ding_Idle_1"}) {}

void FragileBubble::created() {
    ClipBubble::created();
    startTimer(1000, [this] { onIdleTimer(); });
    if (auto* scene = data().scene()) {
        // Ahead of the field's owner, which offers the revive.
        scene->addEventListener(
            GameSceneEvent::GAME_OVER_BUBBLE_FRAG, this,
            [this](Event& event) {
                // The event is sent through the scene, where every flower listens, so each checks
                // that it is the one meant.
                if (static_cast<GameSceneEvent&>(event).object.get() == this) {
                    gameOver();
                }
            },
            100);
    }
}

void FragileBubble::gameOver() {
    ++gameOvers_;
    look_.play("Ding_boon");
    look_.queue("Ding_leaf");
    sound("GameOverBubble_4", SoundStart::Restart);
}

void FragileBubble::revert() {
    setScale(1);
    look_.play("Ding_Idle_1");
}

void FragileBubble::onIdleTimer() {
    // A move still playing, such as the game-over reaction, is left to finish.
    if (!look_.clip() || look_.playing()) {
        return;
    }
    look_.play("Ding_Idle_1");
    auto& random = data().scene() ? data().scene()->random() : Random::shared();
    // The first wait is 1000 ms; later ones are drawn anew, and a draw of 0.5 gives 4000 ms.
    timer()->setDelay(1000 * (2 + 4 * random.next()));
}

} // namespace tovik
