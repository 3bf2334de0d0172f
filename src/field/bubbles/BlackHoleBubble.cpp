/*
 * Runs the countdown of a woken obstacle turn by turn and, when it ends, replaces the obstacle and
 * its plain neighbours with honeycomb. The hit mark sets the data's switch, and each tick then
 * either lowers the count or, when the bubble is surrounded, puts it back to sleep. The count is
 * mapped to a clip state, and the pair of old and new state picks the animation and sound.
 */
#include "field/bubbles/BlackHoleBubble.h"

#include "field/GameScene.h"
#include "platform/core/Errors.h"

namespace tovik {

int BlackHoleBubble::stateOf(int count) {
    switch (count) {
    case 3:
        return 1;
    case 2:
        return 3;
    case 1:
        return 4;
    case 0:
        return 5;
    default:
        throw ArgumentError(0, "Bad count " + std::to_string(count));
    }
}

BlackHoleBubble::BlackHoleBubble(std::unique_ptr<BubbleData> data)
    : ClipBubble(std::move(data), {ANIM_ID, ANIM_ART_SCALE, 3, true, "Bee_1_Idle"}), _counter(beeData().counter()),
      _state(stateOf(beeData().counter())) {}

void BlackHoleBubble::tick() {
    // Turning into honeycomb takes this bubble off the field, so it keeps itself alive to the end of its turn.
    auto keep = shared_from_this();
    auto& data = beeData();
    if (!data._switch) {
        return;
    }
    // With a counter of 3 the ticks give 2, 1 and 0, and the fourth makes the honeycomb and
    // restores 3. A bubble off the grid has no attached neighbours, so it counts as not
    // surrounded.
    if (!surrounded()) {
        if (_counter > 0) {
            --_counter;
        } else {
            turnIntoHoneycomb();
        }
        transitTo(_counter);
    } else {
        data._switch = false;
        _counter = data.counter();
        transitTo(_counter, true);
    }
}

void BlackHoleBubble::transitTo(int count, bool reset) {
    const int next = stateOf(count);
    if (next == 1 && _state == 5 && !reset) {
        look_.play("Magic");
        look_.queue("Bee_Happy_Idle");
        sound("BlackHolSound_3");
    } else {
        const std::string idle = "Bee_" + std::to_string(next) + "_Idle";
        // Only 3 to 4 and 4 to 5 are adjacent states; going from count 3 to 2 is state 1 to 3,
        // which shows the new idle directly.
        if (next == _state + 1) {
            look_.play("Transformation_" + std::to_string(_state) + "-" + std::to_string(next));
            look_.queue(idle);
        } else {
            look_.play(idle);
        }
        // From a counter of 3, counts 2, 1 and 0 give sounds 0, 1 and 2; a return to the full
        // count gives -1 and stays silent.
        const int step = beeData().counter() - count - 1;
        if (!reset && step >= 0) {
            sound("BlackHolSound_" + std::to_string(step));
        }
    }
    _state = next;
}

void BlackHoleBubble::turnIntoHoneycomb() {
    auto& data = beeData();
    data._switch = false;
    _counter = data.counter();
    auto* scene = data.scene();
    auto* own = body();
    if (!scene || !own) {
        return;
    }
    // The neighbours and the cell are read first, because they are looked up through the body that
    // is about to be destroyed.
    auto around = scene->findNeighborhoods(*own, false);
    const auto cell = recordOf(*own);
    scene->destroyBall(*own);
    scene->addStaticBubble(BallSpec(BubbleData::TYPE_HONEYCOMB), cell.x,
                           cell.y + static_cast<int>(scene->grid().layerY()));
    for (const auto& body : around) {
        auto* bubble = scene->bubbleOf(*body);
        if (bubble && bubble->isSimpleType()) {
            bubble->data().setIsFreeze(false);
            bubble->data().setType(BubbleData::TYPE_HONEYCOMB);
            bubble->updateView();
        }
    }
}

} // namespace tovik
