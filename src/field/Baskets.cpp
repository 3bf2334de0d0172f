/*
 * Takes bubbles from the moment they start to fall until they score in a basket, and from there to
 * the end of the level. Each falling body is tracked in live_, moved or parked every frame by
 * updateLiveObjects(), and destroyed once it passes the sensor height. When the last one has
 * landed, judge() decides between running out of shots, throwing the leftover shots and ending the
 * game. The scene owns the grid, the shot, the timeline and the counters that these steps read and
 * change.
 */
#include "field/Baskets.h"

#include "field/BubbleFactory.h"
#include "field/GameScene.h"
#include "model/settings/ConfigBubbles.h"
#include "platform/core/Random.h"
#include "platform/text/BitmapFont.h"

#include <algorithm>
#include <cmath>

namespace tovik {

// A body exactly on a limit belongs to the basket on its left. On a field 640 wide the limits are
// 135, 254, 386 and 505, so x = 386 falls into basket 2.
int Baskets::basketAt(float x) {
    const float width = static_cast<float>(ConfigBubbles::fieldSize_width().value());
    if (x <= 135)
        return 0;
    if (x <= 254)
        return 1;
    if (x <= width - 254)
        return 2;
    if (x <= width - 135)
        return 3;
    return 4;
}

bool Baskets::isFalling(const PhysicsBody& body) const {
    return falling_.contains(&body);
}

// Tracking a body twice has no effect. The list holds the reference that keeps the body alive,
// while the set holds its bare address, so the two must change together.
void Baskets::track(const Ref<PhysicsBody>& body) {
    if (falling_.insert(body.get()).second) {
        live_.push_back(body);
    }
}

void Baskets::forget(const PhysicsBody& body) {
    if (falling_.erase(&body) == 0) {
        return;
    }
    // The bare addresses go before the list lets go of its reference, so neither set is left with
    // the address of a body that may be gone.
    parked_.erase(&body);
    live_.erase(std::remove_if(live_.begin(), live_.end(), [&](const Ref<PhysicsBody>& b) { return b.get() == &body; }),
                live_.end());
}

void Baskets::fall(const Ref<PhysicsBody>& body, bool leaveGrid) {
    FieldPhysics::makeFalling(*body);
    track(body);
    auto* bubble = scene_.bubbleOf(*body);
    if (leaveGrid) {
        scene_.grid_.remove(*body);
    }
    if (bubble) {
        // This extra reference keeps the bubble alive between leaving its old parent and joining
        // the container of falling ones.
        auto keep = std::static_pointer_cast<Bubble>(bubble->shared_from_this());
        keep->removeFromParent();
        // Body positions are in field units, so the container's own offset is taken off.
        keep->setPosition(body->position().x, body->position().y - scene_._liveBallsGraphicsContainer->y());
        scene_._liveBallsGraphicsContainer->addChild(keep);
        if (leaveGrid) {
            keep->strew();
        }
    }
    body->setKind(BodyKind::Dynamic);
    auto& random = scene_.random();
    // With next() between 0 and 1, the push is -100 to 100 sideways and -400 to -200 vertically.
    // Since y grows downwards, the bubble hops up before it falls.
    const float sideways = static_cast<float>(random.next() * 200 - 100);
    const float upwards = static_cast<float>(random.next() * 200 - 400);
    body->applyImpulse({sideways, upwards});
}

void Baskets::checkEndGame() {
    if (scene_.cellingEmptyCells() >= static_cast<int>(ConfigBubbles::ballLine_winBubbleCount().value())) {
        goalReached_ = true;
        // judge() does nothing while a shot is unresolved, so the shot must be settled before the
        // win drop lands.
        scene_.shot_.setResolved();
        scene_.blockCannon(true);
        scene_.dispatch(GameSceneEvent::END_GAME_SOON);
        if (auto* stars = scene_.ceilingStars()) {
            const float from = stars->alpha();
            scene_.timeline_.tween(60, [stars, from](double p) { stars->setAlpha(from * static_cast<float>(1 - p)); });
        }
        for (const auto& body : scene_.grid_.bodies()) {
            // Bodies already on their way down are left alone, or they would get a second impulse.
            if (!isFalling(*body)) {
                fall(body, false);
            }
        }
        // With nothing in the air, no landing would ever call judge(), so the leftover shots are
        // started from here.
        if (live_.empty()) {
            fireAllBalls();
        }
        return;
    }
    // Loose groups leave the grid before the colours are checked, and the rest of the check waits
    // one frame.
    checkDetachedBalls();
    scene_.matcher_.checkColors();
    scene_.timeline_.after(1, [this] { continueCheckEnd(); });
}

void Baskets::continueCheckEnd() {
    scene_.shot_.setResolved();
    // While something is still falling this is left to judge(), which runs when the last body
    // lands.
    if (live_.empty() && scene_.cannonBallsCounter_ <= 0) {
        scene_.dispatch(GameSceneEvent::BUBBLES_ZERO);
    }
    processSpecialBalls();
    scene_.checkTopBubbles();
    scene_.checkLines(false);
}

void Baskets::processSpecialBalls() {
    // Special bubbles tick once, however many checks run, until clearSpecialTick() allows the next
    // round.
    if (specialBallsProcessed_) {
        return;
    }
    specialBallsProcessed_ = true;
    for (auto* bubble : scene_.grid_.specials()) {
        if (bubble->data().isSpecial()) {
            bubble->tick();
        }
    }
}

void Baskets::checkDetachedBalls() {
    for (const auto& body : scene_.grid_.detached()) {
        fall(body, true);
    }
    scene_.grid_.recomputeDeepest();
}

void Baskets::strewBalls(const std::vector<Ref<PhysicsBody>>& bodies) {
    for (const auto& body : bodies) {
        // A body listed twice, or already off the grid, is skipped. Whatever hung on the removed
        // ones is then dropped by the detached check.
        if (scene_.grid_.contains(*body)) {
            fall(body, true);
        }
    }
    checkDetachedBalls();
}

void Baskets::addLiveBall(const Ref<PhysicsBody>& body, const Ref<Bubble>& bubble) {
    if (!body->space()) {
        scene_.physics_.space().add(body);
    }
    body->addCallbackType(scene_.physics_.staticBubbleType);
    bubble->setPosition(body->position().x, body->position().y - scene_._liveBallsGraphicsContainer->y());
    scene_._liveBallsGraphicsContainer->addChild(bubble);
    scene_.bubbles_[body->serial()] = bubble;
    track(body);
}

bool Baskets::outOfReach(const PhysicsBody& body, const std::vector<Circle>& flies) {
    // Falling bodies pass the ceiling, the grid, the cannon ball and one another; only the side walls, the posts, the
    // floor and the flies can change their flight. A body is out of their reach when it cannot meet one in the next
    // step: its travel in that step, at its speed and with the pull of that step, stays clear of them. The slack
    // covers the engine's own margins.
    constexpr float kRadius = 22;
    constexpr float kSlack = 12;
    const float h = FieldPhysics::STEP_SECONDS;
    const float width = static_cast<float>(ConfigBubbles::fieldSize_width().value());
    const float height = static_cast<float>(ConfigBubbles::fieldSize_height().value());
    const Point at = body.position();
    const Point v = body.velocity();
    // A body at rest has 22 + 12 = 34 here, so it counts as near a side wall at 34 units or less.
    const float across = kRadius + kSlack + h * std::abs(v.x);
    // The speed's size is used without its sign, so a rising body is treated as if it moved down
    // as fast, which errs towards keeping it in the space.
    const float down = kRadius + kSlack + h * (std::abs(v.y) + h * FieldPhysics::GRAVITY_Y);
    // The side walls and the floor's top, 10 above the field's bottom.
    if (at.x - across <= 0 || at.x + across >= width || at.y + down >= height - 10) {
        return false;
    }
    // Each post: a round cap on a column as wide as the cap, reaching down past the floor.
    for (const auto post : FieldPhysics::BASKET_PHYSICAL_BORDERS) {
        // Post heights are measured up from the field's bottom: with a height of 900, post.y 100
        // and a cap radius of 10, the cap's top is at 790.
        const float capTop = height - post.y - FieldPhysics::POST_CAP_RADIUS;
        if (std::abs(at.x - post.x) < FieldPhysics::POST_CAP_RADIUS + across && at.y + down > capTop) {
            return false;
        }
    }
    const float reach = std::max(across, down);
    return std::none_of(flies.begin(), flies.end(),
                        [&](const Circle& fly) { return (at - fly.centre).length() < fly.radius + reach; });
}

void Baskets::parkOrUnpark(const Ref<PhysicsBody>& body, const std::vector<Circle>& flies) {
    const bool parked = parked_.contains(body.get());
    if (parked) {
        // The space's own integration, one fixed step: velocity first, then position.
        const float h = FieldPhysics::STEP_SECONDS;
        // Gravity is scaled by the body's own ratio of gravity mass to mass; a body without mass
        // gets no pull.
        const float scale = body->mass() > 0 ? body->gravityMass() / body->mass() : 0;
        Point velocity = body->velocity();
        velocity.y += h * FieldPhysics::GRAVITY_Y * scale;
        body->setVelocity(velocity);
        const Point at = body->position();
        body->setPosition({at.x + h * velocity.x, at.y + h * velocity.y});
    }
    // Judged after the move, so a parked body rejoins the space before the step in which it could
    // touch something. Only a body that is in this scene's space can be parked, as unparking adds
    // it back there.
    const bool away = outOfReach(*body, flies);
    if (parked && !away) {
        parked_.erase(body.get());
        scene_.physics_.space().add(body);
    } else if (!parked && away && body->space() == &scene_.physics_.space()) {
        parked_.insert(body.get());
        scene_.physics_.space().remove(*body);
    }
}

void Baskets::updateLiveObjects() {
    const auto flies = scene_.flies() ? scene_.flies()->flyShapes() : std::vector<Circle>{};
    // A copy is walked because a landing can change live_: it may lead through judge() to
    // fireAllBalls(), which tracks a new body. Bodies that stopped falling since the copy was made
    // are skipped.
    auto snapshot = live_;
    for (const auto& body : snapshot) {
        if (!isFalling(*body)) {
            continue;
        }
        parkOrUnpark(body, flies);
        if (body->position().y > FieldPhysics::BASKETS_SENSOR_Y) {
            bubbleGoesToBasket(body);
        } else if (auto* bubble = scene_.bubbleOf(*body)) {
            bubble->setPosition(body->position().x, body->position().y - scene_._liveBallsGraphicsContainer->y());
        }
    }
}

void Baskets::bubbleGoesToBasket(const Ref<PhysicsBody>& body) {
    scene_.playSound("BasketScore_" + std::to_string(scene_.random().below(3)));
    const int basket = basketAt(body->position().x);
    auto& record = recordOf(*body);
    // The basket's points are added to what the body already carries: 50 in the middle basket
    // gives 1050. A thrown leftover shot starts from 0 and earns the basket's points alone.
    record.points += BASKET_POINTS[static_cast<std::size_t>(basket)];
    if (auto* bubble = scene_.bubbleOf(*body)) {
        scene_.particles_.burstBasket(basket, BubbleData::getColorByType(bubble->data().type()));
    }
    if (static_cast<std::size_t>(basket) < labels_.size()) {
        labels_[static_cast<std::size_t>(basket)].addPoints(record.points);
    }
    // Done after the burst and the label, which still need the bubble and the body's record.
    scene_.matcher_.destroyBall(*body);
    if (live_.empty()) {
        judge();
    }
}

void Baskets::judge() {
    // A shot still in flight or popping may yet change the outcome; its own end-of-shot check decides then.
    if (scene_.shot_.unresolved()) {
        return;
    }
    const bool ceilingEmpty = scene_.grid_.topRow().empty();
    const bool shotsLeft = scene_.cannonBallsCounter_ > 0;
    // With no shots left and bubbles still on the ceiling, the shots have run out. An empty
    // ceiling starts the throw if shots remain, and otherwise ends the game.
    if (!shotsLeft && !ceilingEmpty && !isFireAllBalls_) {
        scene_.dispatch(GameSceneEvent::BUBBLES_ZERO);
        return;
    }
    if (!ceilingEmpty) {
        return;
    }
    if (shotsLeft) {
        if (!isFireAllBalls_) {
            fireAllBalls();
        }
        return;
    }
    // A win needs points above the first star, as the stars light only above their thresholds.
    scene_.gameOver(scene_.points() > scene_.level_.star1() ? "good" : "bad_no_stars");
}

// Throws one leftover shot per call and calls itself again after 6 frames. Three leftovers go at
// frames 0, 6 and 12, and the last call leaves the counter at 0. The game then ends through
// judge() once the last body has landed.
void Baskets::fireAllBalls() {
    const bool first = !isFireAllBalls_;
    isFireAllBalls_ = true;
    if (first) {
        if (auto* character = scene_.character()) {
            character->beginThrowBalls();
        }
    }
    while (scene_.cannon_->numBubbles() > 0) {
        scene_.cannon_->shift()->removeFromParent();
    }
    // Nothing to throw means nothing will land, so the result is given at once.
    if (scene_.cannonBallsCounter_ <= 0) {
        scene_.gameOver(scene_.points() > scene_.level_.star1() ? "good" : "bad_no_stars");
        return;
    }
    if (!catSoundPlayed_) {
        catSoundPlayed_ = true;
        // A plain play of a fetched key: silent, and not fetched, until something plays it the advanced way.
        scene_.playSound("CatSound_0", SoundStart::Once);
    }
    auto body = FieldPhysics::makeLiveBall(scene_.cannonPoint_);
    scene_.physics_.space().add(body);
    body->addCallbackType(scene_.physics_.staticBubbleType);
    recordOf(*body).points = 0;
    auto& colours = scene_.grid_.superAvBallTypes();
    // The colour is drawn from those the grid offers, or is the first type when it offers none.
    std::string type = colours.empty() ? std::string(BubbleData::TYPE_0)
                                       : colours[scene_.random().below(static_cast<std::uint32_t>(colours.size()))];
    auto bubble = BubbleFactory::getBallFromXML(BallSpec(type));
    bubble->setPosition(body->position().x, body->position().y);
    scene_._liveBallsGraphicsContainer->addChild(bubble);
    scene_.bubbles_[body->serial()] = bubble;
    auto& random = scene_.random();
    const float sideways = static_cast<float>(random.next() * 400 - 200);
    const float upwards = static_cast<float>(-random.next() * 300 - 2000);
    body->applyImpulse({sideways, upwards});
    track(body);
    scene_.setCannonBallsCounter(scene_.cannonBallsCounter_ - 1);
    if (scene_.cannonBallsCounter_ > 0) {
        scene_.timeline_.after(6, [this] { fireAllBalls(); });
    } else {
        scene_.stopSound("CatSound_0", 1);
    }
}

void Baskets::createLabels() {
    labels_.clear();
    // Once points come in, a label's timeline callbacks hold its address, so the vector must not
    // grow after this.
    labels_.reserve(5);
    // The order matches basketAt(), left to right, since its result is the index into the labels.
    constexpr std::array<Point, 5> kLabels{{{67, 790}, {194, 820}, {320, 830}, {446, 820}, {573, 790}}};
    const auto font = BitmapFontLibrary::shared().font(BasketLabel::FONT);
    for (auto at : kLabels) {
        labels_.emplace_back(at.x, at.y, scene_.timeline_);
        labels_.back().showOn(scene_.FIELD_LAYER, font);
    }
}

void Baskets::clear() {
    labels_.clear();
    live_.clear();
    falling_.clear();
    parked_.clear();
}

} // namespace tovik
