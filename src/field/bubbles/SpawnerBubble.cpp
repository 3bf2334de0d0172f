/*
 * Runs a countdown obstacle that does nothing on a tick until a hit sets the switch in its data. A
 * woken tick lowers the count, fills the free neighbour cells once the count is zero, or, when
 * surrounded, restores the count and clears the switch. The count picks the clip state, and
 * `_state` keeps the last one so that the matching transition plays. A separate timer adds idle
 * clips.
 */
#include "field/bubbles/SpawnerBubble.h"

#include "field/GameScene.h"
#include "platform/core/Errors.h"
#include "platform/core/Random.h"

#include <array>

namespace tovik {

namespace {
Random& chanceOf(const BubbleData& data) {
    return data.scene() ? data.scene()->random() : Random::shared();
}
} // namespace

int SpawnerBubble::stateOf(int count) {
    if (count < 0 || count > 3) {
        throw ArgumentError(0, "Bad count " + std::to_string(count));
    }
    return 4 - count;
}

SpawnerBubble::SpawnerBubble(std::unique_ptr<BubbleData> data)
    : ClipBubble(std::move(data), {ANIM_ID, ANIM_ART_SCALE, 1.14, false, "Hive_1"}), _counter(spawnerData().counter()),
      _state(stateOf(spawnerData().counter())) {}

void SpawnerBubble::created() {
    ClipBubble::created();
    startTimer(1000, [this] { onIdleTimer(); });
}

void SpawnerBubble::tick() {
    auto& data = spawnerData();
    if (!data._switch) {
        return;
    }
    if (!surrounded()) {
        // Zero is tested before the decrement, so a counter of 2 goes to 1, then 0, and fills on
        // the third woken tick. The count thus stays within the range that `stateOf` accepts.
        if (_counter == 0) {
            fill();
        } else {
            --_counter;
        }
    } else {
        data._switch = false;
        _counter = data.counter();
    }
    transitTo(_counter);
}

void SpawnerBubble::transitTo(int count) {
    const int next = stateOf(count);
    // A return to state 1, as from 4 after a fill, has its own clips. Other changes name both
    // ends: a count going from 3 to 2 plays `Hive_1-2`, then `Hive_2`.
    if (next == 1 && next < _state) {
        look_.play("Hive_bloom");
        look_.queue("Close_door");
        look_.queue("Hive_1");
    } else if (next != _state) {
        look_.play("Hive_" + std::to_string(_state) + "-" + std::to_string(next));
        look_.queue("Hive_" + std::to_string(next));
    }
    _state = next;
}

void SpawnerBubble::fill() {
    auto& data = spawnerData();
    // Switch and count are reset before the scene check, so a ball without a scene or body still
    // ends its cycle.
    data._switch = false;
    _counter = data.counter();
    auto* scene = data.scene();
    auto* own = body();
    if (!scene || !own) {
        return;
    }
    auto& grid = scene->grid();
    const auto& record = recordOf(*own);
    constexpr int step = BubbleGrid::DIAM;
    constexpr int half = BubbleGrid::DIAM / 2;
    constexpr int row = BubbleGrid::BUBBLES_VERTICAL_GAP;
    const std::array<Cell, 6> around{{{record.x + step, record.y},
                                      {record.x - step, record.y},
                                      {record.x + half, record.y + row},
                                      {record.x - half, record.y + row},
                                      {record.x + half, record.y - row},
                                      {record.x - half, record.y - row}}};
    _nearCoords.clear();
    for (const auto& cell : around) {
        if (cell.x >= half && cell.x <= 640 - half && cell.y >= BubbleGrid::RADIUS && BubbleGrid::isCell(cell) &&
            grid.isFree(cell)) {
            _nearCoords.push_back(cell);
        }
    }
    for (const auto& cell : _nearCoords) {
        auto added =
            scene->addStaticBubble(BallSpec(BubbleData::RANDOM), cell.x, cell.y + static_cast<int>(grid.layerY()));
        if (auto* bubble = scene->bubbleOf(*added)) {
            bubble->setAlpha(0);
            // The tween can outlast the bubble, so it holds a weak pointer and does nothing once
            // the bubble is gone.
            std::weak_ptr<Object> weak = bubble->shared_from_this();
            scene->timeline().tween(FADE_FRAMES, [weak](double t) {
                if (auto alive = std::static_pointer_cast<Bubble>(weak.lock())) {
                    alive->setAlpha(static_cast<float>(t));
                }
            });
        }
    }
    toTop();
}

void SpawnerBubble::onIdleTimer() {
    if (look_.playing() || !look_.clip()) {
        return;
    }
    const int state = stateOf(_counter);
    const std::string idle = "Hive_" + std::to_string(state) + "_Idle";
    if (look_.has(idle)) {
        look_.play(idle);
        look_.queue("Hive_" + std::to_string(state));
        // The delay is 6 seconds plus a random share of 4, so a draw of 0.5 gives 8 seconds. It
        // stays as it was when the state has no idle clip.
        timer()->setDelay(1000 * (6 + 4 * chanceOf(data()).next()));
    }
}

} // namespace tovik
