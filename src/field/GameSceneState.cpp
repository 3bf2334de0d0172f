/*
 * Keeps the score figures of a running level and pushes changes outward through two callbacks, one
 * for events and one for text variables. Each setter stores its value before it notifies, so a
 * listener that reads the model back sees the new number. Either callback may be empty, and its
 * part is then skipped.
 */
#include "field/GameSceneState.h"

#include "model/settings/ConfigBubbles.h"
#include "platform/core/Loose.h"

#include <cmath>

namespace tovik {

GameSceneState::GameSceneState(const LevelFile& level, Broadcast broadcast, SetVariable setVariable)
    : broadcast_(std::move(broadcast)), setVariable_(std::move(setVariable)) {
    for (const auto& [index, value] : level.stars) {
        starPoints_.push_back(value);
        // The last star in index order ends up as the full scale: thresholds 3000, 10000 and 20000
        // give percentages 15, 50 and 100.
        maximum_ = value;
    }
    for (double value : starPoints_) {
        starPercentages_.push_back(maximum_ > 0 ? value / (maximum_ / 100.0) : 0.0);
    }
    updateVariables();
    if (broadcast_) {
        broadcast_(GameSceneStateEvent::GAME_DATA_RESET);
    }
}

int GameSceneState::points() const {
    return pointsSet_ ? static_cast<int>(currentPoints_) : 0;
}

void GameSceneState::setPoints(int points) {
    currentPoints_ = points;
    pointsSet_ = true;
    pointsPercentage_ = maximum_ > 0 ? currentPoints_ / (maximum_ / 100.0) : 0.0;
    if (broadcast_) {
        broadcast_(GameSceneStateEvent::POINTS_CHANGE);
    }
    int lit = 0;
    for (double threshold : starPoints_) {
        if (currentPoints_ > threshold) {
            ++lit;
        }
    }
    // POINTS_CHANGE has already gone out with the old star count in place; STAR_LIGHT follows when
    // the count differs, also when it drops.
    if (lit != lightedStarsNumber_) {
        lightedStarsNumber_ = lit;
        if (broadcast_) {
            broadcast_(GameSceneStateEvent::STAR_LIGHT);
        }
    }
    updateVariables();
}

void GameSceneState::setTopBubblesDone(int done) {
    topBubblesDone_ = done;
    updateVariables();
    if (broadcast_) {
        broadcast_(GameSceneStateEvent::TOP_BUBBLE_CHANGE);
    }
}

void GameSceneState::setCannonBubbleCounter(int shots) {
    cannonBubbleCounter_ = shots;
    updateVariables();
}

void GameSceneState::updateVariables() {
    if (!setVariable_) {
        return;
    }
    const int goal = static_cast<int>(ConfigBubbles::ballLine_winBubbleCount().value());
    setVariable_("goalCounter", std::to_string(topBubblesDone_) + "/" + std::to_string(goal));
    setVariable_("levelPoints", std::to_string(points()));
    setVariable_("cannonBubblesCounter", std::to_string(cannonBubbleCounter_));
}

// With both callbacks emptied, a later setter still updates the numbers but notifies nobody.
void GameSceneState::dispose() {
    broadcast_ = {};
    setVariable_ = {};
    EventDispatcher::dispose();
}

} // namespace tovik
