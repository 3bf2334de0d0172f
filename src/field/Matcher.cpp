/*
 * Resolves what happens after a bubble lands: it gathers the connected group of the same colour,
 * decides whether it pops, and removes the bubbles one per frame. The search fills two member
 * lists, one for matching bubbles and one for cacti beside the placed bubble, and the decision
 * step reads them a frame later. The popping then works on its own copy of a list. Once that copy
 * is empty, the end of the game is checked, also after a shot that popped nothing.
 */
#include "field/Matcher.h"

#include "field/BubbleFactory.h"
#include "field/GameScene.h"
#include "field/bubbles/BombBubble.h"
#include "platform/core/Random.h"

#include <algorithm>

namespace tovik {

namespace {
bool listed(const std::vector<Ref<PhysicsBody>>& list, const PhysicsBody& body) {
    return std::any_of(list.begin(), list.end(), [&](const Ref<PhysicsBody>& b) { return b.get() == &body; });
}
} // namespace

// The placed body heads the list, so a group of three means two matches besides it. With
// destroyAfter, a body whose group stays below three is removed at once, and the later check still
// runs and takes a branch for a short list.
void Matcher::checkCollapse(const Ref<PhysicsBody>& placed, bool destroyAfter) {
    destroyList_.clear();
    bombDestroyList_.clear();
    BubbleFactory::AVAILABLE_TYPES.clear();
    destroyList_.push_back(placed);
    if (auto* bubble = scene_.bubbleOf(*placed)) {
        searchNeedTypes(*placed, bubble->matchColour().value_or(bubble->data().type()), true);
    }
    if (destroyAfter && destroyList_.size() < 3) {
        destroyBall(*placed);
    }
    scene_.timeline_.after(1, [this] { checkDestroyList(3); });
}

// A flood fill over grid neighbours. A body is listed before the search goes on from it, which
// stops two neighbours from calling each other forever. Falling and frozen bubbles are neither
// listed nor crossed, so they cut a chain.
void Matcher::searchNeedTypes(PhysicsBody& body, const std::string& type, bool firstCall) {
    const auto& record = recordOf(body);
    for (const auto& next : scene_.grid_.neighbours({record.x, record.y})) {
        auto* bubble = scene_.bubbleOf(*next);
        if (!bubble || scene_.baskets_.isFalling(*next) || bubble->data().isFreeze()) {
            continue;
        }
        // Cacti count only when they touch the placed bubble itself, not when they touch a later
        // member of the group.
        if (bubble->data().type() == BubbleData::TYPE_CACTUS) {
            if (firstCall && !listed(bombDestroyList_, *next)) {
                bombDestroyList_.push_back(next);
            }
            continue;
        }
        if (bubble->matchColour() == type && !listed(destroyList_, *next)) {
            destroyList_.push_back(next);
            searchNeedTypes(*next, type, false);
        }
    }
}

// Walks a copy, so the iterators hold even if an explosion leads to a change of bombDestroyList_.
void Matcher::explodeCacti() {
    auto copy = bombDestroyList_;
    for (auto it = copy.rbegin(); it != copy.rend(); ++it) {
        if (auto* bubble = scene_.bubbleOf(**it)) {
            bubble->explode();
        }
    }
}

void Matcher::bonusPass() {
    auto all = destroyList_;
    all.insert(all.end(), bombDestroyList_.begin(), bombDestroyList_.end());
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        addingBubbleCheckDestroy(**it);
    }
}

bool Matcher::addingBubbleCheckDestroy(PhysicsBody& body, bool destroy) {
    auto* bubble = scene_.bubbleOf(body);
    if (!bubble || !bubble->isBonus()) {
        return false;
    }
    // destroyBall() erases the scene's entry for this bubble, so keep holds it alive for the
    // destroyOnStage() call that follows.
    if (destroy && scene_.grid_.contains(body)) {
        auto keep = std::static_pointer_cast<Bubble>(bubble->shared_from_this());
        destroyBall(body);
        keep->destroyOnStage();
    }
    return true;
}

// Three outcomes: a large enough group pops together with its cacti and raises the repeat count,
// up to 10; cacti alone pop and set the count to 1; anything else is a miss, which resets it to 0.
void Matcher::checkDestroyList(std::size_t limit) {
    if (destroyList_.size() >= limit) {
        explodeCacti();
        bonusPass();
        destroyList_.insert(destroyList_.end(), bombDestroyList_.begin(), bombDestroyList_.end());
        destroyRepeat_ = std::min(destroyRepeat_ + 1, 10);
        scene_.particles_.startPops();
        processDestroyList(destroyList_, true);
    } else if (!bombDestroyList_.empty()) {
        explodeCacti();
        bonusPass();
        destroyRepeat_ = 1;
        scene_.particles_.startPops();
        processDestroyList(bombDestroyList_, true);
    } else {
        if (auto* flies = scene_.flies()) {
            for (int i = 0; i < 4; ++i) {
                flies->removeFly();
            }
        }
        destroyRepeat_ = 0;
        processDestroyList({}, false);
    }
}

// Handles one entry per call and schedules the rest, so three entries pop in three successive
// frames and the closing steps run in the fourth. sequences_ stays raised while a continuation is
// pending and drops just before the next call raises it again.
void Matcher::processDestroyList(std::vector<Ref<PhysicsBody>> list, bool given) {
    ++sequences_;
    while (!list.empty()) {
        auto body = list.front();
        list.erase(list.begin());
        // An entry may have left the grid since it was listed, for instance through the bonus
        // pass, and must not be popped twice.
        if (scene_.grid_.contains(*body)) {
            popOne(*body);
        }
        // Every entry takes its frame, popped or passed over.
        scene_.timeline_.after(1, [this, rest = std::move(list), given]() mutable {
            --sequences_;
            processDestroyList(std::move(rest), given);
        });
        return;
    }
    --sequences_;
    scene_.particles_.stopPops();
    if (given) {
        if (auto* flies = scene_.flies(); flies && scene_.physics_.cannonBall()) {
            flies->addFly(1, scene_.physics_.cannonBall()->position());
        }
    }
    scene_.baskets_.checkEndGame();
}

// The points go onto the body's record, from which destroyBall() pays them out. With pointsIncrA_
// 15 and pointsIncrB_ 5, a repeat count of 3 adds 15 + 5 * 2 = 25.
void Matcher::popOne(PhysicsBody& body) {
    recordOf(body).points += scene_.pointsIncrA_ + scene_.pointsIncrB_ * (destroyRepeat_ - 1);
    const auto& record = recordOf(body);
    for (const auto& next : scene_.grid_.neighbours({record.x, record.y})) {
        auto* bubble = scene_.bubbleOf(*next);
        if (!bubble) {
            continue;
        }
        // A frozen neighbour is only thawed by this pop and takes no hit from it.
        if (bubble->data().isFreeze()) {
            bubble->data().setIsFreeze(false);
            bubble->updateView();
        } else {
            bubble->markHit();
        }
    }
    if (auto* popped = scene_.bubbleOf(body)) {
        scene_.particles_.movePop({static_cast<float>(record.x), static_cast<float>(record.y) + scene_.grid_.layerY()},
                                  BubbleData::getColorByType(popped->data().type()));
        scene_.showPop({static_cast<float>(record.x), static_cast<float>(record.y) + scene_.grid_.layerY()},
                       BubbleData::getColorByType(popped->data().type()));
    }
    scene_.playSound("plock_" + std::to_string(scene_.random().below(5)));
    // This has to come before destroyBall(), which takes the body out of the grid.
    auto& top = scene_.grid_.topRow();
    if (std::any_of(top.begin(), top.end(), [&](const Ref<PhysicsBody>& b) { return b.get() == &body; })) {
        scene_.playSound("CeilingBall", SoundStart::Restart);
    }
    destroyBall(body);
}

void Matcher::destroyBall(PhysicsBody& body) {
    // The reference may point into a container that is about to drop the body, so keep holds it
    // until its points are read at the end.
    auto keep = body.shared_from_this();
    scene_.physics_.space().remove(body);
    auto found = scene_.bubbles_.find(body.serial());
    if (found != scene_.bubbles_.end()) {
        auto bubble = found->second;
        if (auto* cactus = dynamic_cast<BombBubble*>(bubble.get()); cactus && cactus->_isExploded) {
            scene_.playSound("BombSound", SoundStart::Overlap);
            if (scene_.FIELD_LAYER) {
                const auto& record = recordOf(body);
                scene_.showFrames("explosions/poof_boom", *scene_.FIELD_LAYER,
                                  {static_cast<float>(record.x), static_cast<float>(record.y) + scene_.grid_.layerY()});
            }
        }
        bubble->removeFromParent();
        scene_.grid_.forgetSpecial(bubble.get());
        bubble->setBody(nullptr);
        scene_.bubbles_.erase(found);
    }
    scene_.grid_.remove(body);
    scene_.baskets_.forget(body);
    scene_.addPoints(recordOf(body).points);
    scene_.checkTopBubbles();
}

// Adds to the available colours without emptying them first; checkCollapse() does the emptying.
void Matcher::checkColors() {
    for (const auto& body : scene_.grid_.bodies()) {
        if (auto* bubble = scene_.bubbleOf(*body)) {
            for (const auto& colour : bubble->fieldColours()) {
                BubbleFactory::addAvailable(colour);
            }
        }
    }
}

// A popping sequence already under way carries its own list and is not stopped by this.
void Matcher::clear() {
    destroyList_.clear();
    bombDestroyList_.clear();
}

} // namespace tovik
