/*
 * Collects what a blast takes into the scene's bomb list, which every cactus of a chain shares.
 * Nothing is destroyed here; frozen balls lose their ice and stay off the list in that pass.
 */
#include "field/bubbles/BombBubble.h"

#include "field/GameScene.h"

#include <algorithm>

namespace tovik {

void BombBubble::explode() {
    auto* scene = data().scene();
    auto* own = body();
    if (!scene || !own) {
        return;
    }
    auto around = scene->findNeighborhoods(*own, true);
    // Set before the loop: two adjacent cacti would otherwise set each other off without end.
    _isExploded = true;
    auto& bombs = scene->bombDestroyList();
    for (const auto& body : around) {
        auto* bubble = body ? scene->bubbleOf(*body) : nullptr;
        if (!bubble || scene->baskets().isFalling(*body)) {
            continue;
        }
        if (auto* cactus = dynamic_cast<BombBubble*>(bubble); cactus && cactus != this && !cactus->_isExploded) {
            cactus->explode();
        }
        const auto& type = bubble->data().type();
        const bool taken = bubble->isSimpleType() || bubble == this || type == BubbleData::TYPE_PRESENT ||
                           type == BubbleData::TYPE_MORPH;
        if (!taken) {
            continue;
        }
        if (bubble->data().isFreeze()) {
            bubble->data().setIsFreeze(false);
            // A ball between two cacti is reached twice, so bodies are compared by pointer to list
            // it once.
            bubble->updateView();
        } else if (std::none_of(bombs.begin(), bombs.end(), [&](const auto& b) { return b.get() == body.get(); })) {
            bombs.push_back(body);
        }
    }
}

} // namespace tovik
