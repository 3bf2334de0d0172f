/*
 * Applies the booster rules to a scene and keeps no state of its own: the cannon, shot, grid and
 * destruction lists all belong to GameScene. usePerk() puts a booster bubble in the cannon or
 * redraws a toad already there. Once it is fired, the contact, sensor, wall and flight handlers
 * each look it up through firedPerk() and do nothing for an ordinary shot. Each ending goes
 * through end(), except a toad that lands in a cell, which is settled as a coloured bubble. Where
 * a cactus goes off, the lists are cleared, filled by the explosion, and run only after the perk
 * has ended.
 */
#include "field/boosters/FieldBoosters.h"

#include "field/BubbleFactory.h"
#include "field/GameScene.h"
#include "field/boosters/PerkBubbles.h"
#include "field/bubbles/BombBubble.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>

namespace tovik {

namespace {

// The result points into the scene's own list, so it holds only as long as that list is not
// resized.
Booster* boosterOf(GameScene& scene, const std::string& type) {
    auto& all = scene.boosters();
    auto found = std::find_if(all.begin(), all.end(), [&](const Booster& b) { return b.type == type; });
    return found == all.end() ? nullptr : &*found;
}

const char* pressSound(const std::string& type) {
    if (type == BubbleData::TYPE_PENGUIN)
        return "BeeSound_0";
    if (type == BubbleData::TYPE_CRAB)
        return "OctopusSound_0";
    return "Toad_0";
}

void raise(GameScene& scene, const char* type, const Booster& booster) {
    GameSceneEvent event(type, nullptr, true);
    event.booster = booster;
    scene.dispatchEvent(event);
}

// Null unless a shot is in flight and its bubble is a booster; the handlers below rely on this to
// ignore coloured shots.
FriendBubble* firedPerk(GameScene& scene) {
    if (!scene.shot().inFlight()) {
        return nullptr;
    }
    return dynamic_cast<FriendBubble*>(scene.shot().cannonBubble().get());
}

} // namespace

// The order of the checks decides what the player gets: an unknown booster or a blocked cannon is
// ignored, while an amount of zero raises BUY_BOOSTER even if the cannon is empty.
void FieldBoosters::usePerk(GameScene& scene, const std::string& type) {
    Booster* booster = boosterOf(scene, type);
    if (!booster || scene.cannonBlocked()) {
        return;
    }
    if (scene.boosterAmount(*booster) <= 0) {
        raise(scene, GameSceneEvent::BUY_BOOSTER, *booster);
        return;
    }
    auto& cannon = scene.cannon();
    if (cannon.numBubbles() == 0) {
        return;
    }
    auto first = cannon.first();
    const auto& firstType = first->data().type();
    std::string aimColour;
    // A simple colour in front is swapped for the perk. A toad in front accepts only another toad
    // press, which redraws its colour. Any other front bubble refuses the press, and nothing is
    // spent.
    if (BubbleData::isSimpleType(firstType)) {
        Ref<Bubble> perk;
        try {
            // All that can throw here comes before the cannon, the counter and the booster amount
            // are touched, so a refusal leaves them as they were.
            perk = BubbleFactory::getBallFromXML(BallSpec(type));
            if (auto* toad = dynamic_cast<RandomFrogBubble*>(perk.get())) {
                // The front colour leaves only the current pool and may return when that is
                // refilled; the alternate's colour is removed for good. With just those two
                // colours on the field, the toad ends up showing the front one.
                toad->dismissType(firstType);
                if (auto alternate = cannon.alternate()) {
                    toad->dismissType(alternate->data().type(), true);
                }
            }
        } catch (const RuntimeError& error) {
            // A toad with no colour left to show: the press is refused and nothing is spent.
            log::warn("The {} booster cannot be used now: {}", type, error.what());
            return;
        }
        perk->setMode(BubbleMode::IDLE);
        // The perk is an extra ball, so the count grows by one. With one ball left it goes from 1
        // to 2 while the cannon holds only the perk, and the displaced ball is then queued behind
        // it.
        scene.setCannonBallsCounter(scene.cannonBallsCounter() + 1);
        scene.playSound(pressSound(type));
        cannon.replace(first, perk);
        if (scene.cannonBallsCounter() == 2 && cannon.numBubbles() == 1) {
            cannon.enqueue(first);
        }
        scene.spendBooster(*booster);
        auto* toad = dynamic_cast<RandomFrogBubble*>(perk.get());
        aimColour = toad ? toad->currentType() : type;
    } else if (auto* toad = dynamic_cast<RandomFrogBubble*>(first.get()); toad && type == BubbleData::TYPE_TOAD) {
        try {
            toad->frogReload();
        } catch (const RuntimeError& error) {
            log::warn("The {} booster cannot be used now: {}", type, error.what());
            return;
        }
        scene.spendBooster(*booster);
        aimColour = toad->currentType();
    } else {
        return;
    }
    raise(scene, GameSceneEvent::USE_BOOSTER, *booster);
    scene.spinner().setColorType(aimColour);
}

void FieldBoosters::onContact(GameScene& scene, int cellX, int cellY, bool ceiling) {
    auto* perk = firedPerk(scene);
    if (!perk) {
        return;
    }
    if (auto* toad = dynamic_cast<RandomFrogBubble*>(perk)) {
        if (ceiling) {
            end(scene);
        } else {
            // It sits in the cell for a moment, then lands as a bubble of its colour that stays only in a group.
            if (auto* ball = scene.physics().cannonBall()) {
                // Stopped and taken out of the physics space, the ball can neither move nor touch
                // anything more during the 30 frames of waiting.
                ball->setVelocity({0, 0});
                scene.physics().space().remove(*ball);
            }
            GameScene* at = &scene;
            // The colour is copied into the callback, so the landing does not depend on the toad
            // still being there.
            scene.timeline().after(TOAD_LANDING_FRAMES, [at, type = toad->currentType(), cellX, cellY] {
                at->shot().settle(type, {cellX, cellY}, true);
            });
        }
        return;
    }
    if (auto* penguin = dynamic_cast<PenguinBubble*>(perk)) {
        // A contact does not stop the penguin; it only arms onWall(), which ends it at the next
        // wall.
        penguin->isBubblesTouched = true;
        return;
    }
    if (dynamic_cast<CrabBubble*>(perk)) {
        crabContact(scene, cellX, cellY);
    }
}

void FieldBoosters::crabContact(GameScene& scene, int cellX, int cellY) {
    // Holding a reference keeps the crab alive through the whole scan, whatever the explosions do
    // to the shot. The cast needs no check because onContact() has already made it.
    auto keep = scene.shot().cannonBubble();
    auto* crab = static_cast<CrabBubble*>(keep.get());
    // Leftovers from an earlier run would otherwise be destroyed along with this contact's
    // bubbles.
    scene.matcher().destroyList().clear();
    scene.bombDestroyList().clear();
    auto& grid = scene.grid();
    std::vector<Ref<PhysicsBody>> reached;
    if (auto* own = grid.bodyAt({cellX, cellY})) {
        reached.push_back(std::static_pointer_cast<PhysicsBody>(own->shared_from_this()));
    }
    auto around = grid.neighbours({cellX, cellY});
    reached.insert(reached.end(), around.begin(), around.end());
    std::vector<Ref<PhysicsBody>> collected;
    bool exploded = false;
    for (const auto& body : reached) {
        auto* bubble = scene.bubbleOf(*body);
        // Checked for each body in turn, since an explosion earlier in the loop may have taken a
        // later one out of the grid.
        if (!bubble || !grid.contains(*body)) {
            continue;
        }
        if (auto* cactus = dynamic_cast<BombBubble*>(bubble)) {
            if (!cactus->_isExploded) {
                cactus->explode();
                exploded = true;
            }
        } else if (bubble->isBonus()) {
            scene.matcher().addingBubbleCheckDestroy(*body);
        } else {
            collected.push_back(body);
        }
        // Counts bubbles, not contacts: a hit that reaches four of them adds four. The limit is
        // not tested here but in the next checkFlight().
        crab->plusCollision();
    }
    // Strewn only after the loop, so the plain bubbles stay in the grid while it is being scanned.
    scene.strewBalls(collected);
    scene.playSound("OctopusSound_2");
    if (exploded) {
        // Every cactus of the scan goes off in one run, which checks the shot's end once its pops are over.
        end(scene, false);
        scene.matcher().checkDestroyList(0);
    }
}

void FieldBoosters::onSensor(GameScene& scene, PhysicsBody& body) {
    auto* penguin = dynamic_cast<PenguinBubble*>(firedPerk(scene));
    auto* bubble = scene.bubbleOf(body);
    if (!penguin || !bubble || !scene.grid().contains(body)) {
        return;
    }
    if (PenguinBubble::canStrew(bubble->data().type())) {
        penguin->isBubblesTouched = true;
        // When the matcher does not take the bubble for destruction, it is knocked down instead.
        if (!scene.matcher().addingBubbleCheckDestroy(body)) {
            scene.strewBalls({std::static_pointer_cast<PhysicsBody>(body.shared_from_this())});
        }
        return;
    }
    if (dynamic_cast<BombBubble*>(bubble)) {
        explodeAndRun(scene, *bubble);
        return;
    }
    end(scene);
}

void FieldBoosters::explodeAndRun(GameScene& scene, Bubble& cactus) {
    scene.matcher().destroyList().clear();
    scene.bombDestroyList().clear();
    cactus.explode();
    end(scene, false);
    scene.matcher().checkDestroyList(0);
}

void FieldBoosters::onWall(GameScene& scene) {
    // A penguin that has touched nothing yet passes this test by and flies on from the wall.
    if (auto* penguin = dynamic_cast<PenguinBubble*>(firedPerk(scene)); penguin && penguin->isBubblesTouched) {
        end(scene);
    }
}

void FieldBoosters::checkFlight(GameScene& scene) {
    auto* perk = firedPerk(scene);
    auto* ball = scene.physics().cannonBall();
    if (!perk || !ball) {
        return;
    }
    const Point v = ball->velocity();
    // At rest there is no direction, and atan2(0, 0) would give 0 and turn the clip, so the last
    // heading is kept.
    if (v.x != 0 || v.y != 0) {
        perk->setHeading(std::atan2(v.y, v.x));
    }
    // The toad has no area and no checks of its own.
    if (dynamic_cast<RandomFrogBubble*>(perk)) {
        return;
    }
    const float y = ball->position().y;
    const float bottom = scene.cannonPoint().y;
    const bool penguin = dynamic_cast<PenguinBubble*>(perk) != nullptr;
    // y grows downwards, so a larger y is lower. Only the penguin has an upper bound, at -29.
    if (y > bottom || (penguin && y < AREA_TOP)) {
        end(scene);
        return;
    }
    // The checks only mark the bubble and raise its event; taking it out of the shot is left to
    // end().
    if (!perk->runDestructionChecks()) {
        end(scene);
    }
}

void FieldBoosters::end(GameScene& scene, bool checkEnd) {
    scene.shot().destroyCurrentCannonBubble(checkEnd);
}

} // namespace tovik
