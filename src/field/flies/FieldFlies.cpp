/*
 * Keeps the flies of the running scene, pairing a static physics body with a view for each.
 * `addFly` binds to the scene, takes a free point from one side's list and registers the pair
 * under the body's serial; `removeFly` undoes this for the oldest fly and gives the point back.
 * Contacts with falling balls arrive through space listeners, add points and, for type 3, may
 * launch a copy of the ball. A one-frame timeline callback re-arms itself to move the views while
 * there are slots. `dispose` must cut the listeners and that callback, since both capture `this`.
 */
#include "field/flies/FieldFlies.h"

#include "field/BubbleFactory.h"
#include "field/GameScene.h"
#include "field/bubbles/AddingBubblesBubble.h"
#include "field/bubbles/ObstacleData.h"
#include "model/settings/ApplicationProperties.h"
#include "model/settings/ConfigBubbles.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/physics/Interaction.h"

#include <cmath>
#include <numbers>

namespace tovik {

namespace {

constexpr PhysicsMaterial MATERIAL_FLY{1.25f, 0, 0, 1, 0};

// A value that is not an array gives an empty list, and a coordinate that is not a number becomes
// 0.
std::vector<Point> pointsOf(const Value& list) {
    std::vector<Point> points;
    if (list.isArray()) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            points.push_back(
                {static_cast<float>(list[i]["x"].numberOr(0)), static_cast<float>(list[i]["y"].numberOr(0))});
        }
    }
    return points;
}

/// A copy of a bubble's data of its own class, so that the copy's view finds what its kind keeps there.
template <class... Kinds>
std::unique_ptr<BubbleData> cloneData(const BubbleData& data) {
    // The fold tries the kinds in order and keeps the first match, so a derived kind would have to
    // be listed before its base.
    std::unique_ptr<BubbleData> copy;
    ((copy = copy ? std::move(copy)
                  : (dynamic_cast<const Kinds*>(&data) ? std::make_unique<Kinds>(static_cast<const Kinds&>(data))
                                                       : nullptr)),
     ...);
    // Data of an unlisted kind is copied as plain `BubbleData`, which drops the fields of its own
    // class.
    return copy ? std::move(copy) : std::make_unique<BubbleData>(data);
}

} // namespace

void FieldFlies::bind(GameScene& scene) {
    if (scene_ == &scene) {
        return;
    }
    scene_ = &scene;
    const auto& level = scene.config();
    flyPoints_ = {{"1", static_cast<int>(ConfigBubbles::flyPoints1().value())},
                  {"2", static_cast<int>(ConfigBubbles::flyPoints2().value())},
                  {"3", static_cast<int>(ConfigBubbles::flyPoints3().value())}};
    // The level may override single values: an entry `flyPoints2` replaces the configured points
    // of type 2 and leaves the other two alone.
    for (const char* key : {"1", "2", "3"}) {
        if (auto found = level.flys.find(std::string("flyPoints") + key); found != level.flys.end()) {
            flyPoints_[key] = found->second;
        }
    }
    _leftFlyPointsHASH = pointsOf(ConfigBubbles::leftFlyPointsHASH());
    _rightFlyPointsHASH = pointsOf(ConfigBubbles::rightFlyPointsHASH());
    DOUBLE_COOLDOWN = static_cast<int>(ConfigBubbles::superFlyDoubleCooldown().value());
    _flyCbType = scene.physics().flyType;
    auto& space = scene.physics().space();
    // Both interaction kinds lead to the same handler, so a contact counts whether the space
    // reports it as a collision or as a sensor overlap.
    for (auto kind : {InteractionKind::Collision, InteractionKind::Sensor}) {
        listeners_.push_back(space.addBeginListener(
            kind, _flyCbType, scene.physics().staticBubbleType, [this](const Interaction& interaction) {
                handler_flyCollision(*interaction.first.body, *interaction.second.body);
            }));
    }
}

int FieldFlies::flyPoints(int type) const {
    auto found = flyPoints_.find(std::to_string(type));
    return found == flyPoints_.end() ? 0 : found->second;
}

std::vector<Circle> FieldFlies::flyShapes() const {
    std::vector<Circle> shapes;
    const float radius = static_cast<float>(ConfigBubbles::flyRadius().value());
    for (const auto& body : _flys) {
        shapes.push_back({body->position(), radius});
    }
    return shapes;
}

Fly* FieldFlies::flyOf(const PhysicsBody& body) const {
    auto found = slots_.find(body.serial());
    return found == slots_.end() ? nullptr : found->second.fly.get();
}

void FieldFlies::addFly(int type, Point at) {
    auto* scene = GameScene::current();
    if (!scene) {
        return;
    }
    bind(*scene);
    // With the field full no fly is added. Flies of type 1 become type 3 instead, while type 2
    // stays; the sound plays once however many changed, and not at all when none did.
    if (_flys.size() == MAX_FLY_NUMBER) {
        bool changed = false;
        for (const auto& body : _flys) {
            auto& data = flyOf(*body)->data();
            if (data.type() == FlyData::FLY_TYPE_1) {
                data.setType(FlyData::FLY_TYPE_3);
                changed = true;
            }
        }
        if (changed) {
            scene->playSound("SuperGameBegin");
        }
        return;
    }
    // The level can lower the limit but not raise it, because the check above already returns at
    // four. With a `maxNum` of 2 the third call just returns, so the change to type 3 is not
    // reached.
    const auto maxNum = scene->config().flys.find("maxNum");
    const int limit = maxNum == scene->config().flys.end() ? static_cast<int>(MAX_FLY_NUMBER) : maxNum->second;
    if (static_cast<int>(_flys.size()) >= limit || (_leftFlyPointsHASH.empty() && _rightFlyPointsHASH.empty())) {
        return;
    }
    // Sides alternate, starting with the right. When the preferred list is empty the other one
    // serves, and the turn still passes on.
    const bool preferLeft = _nextFlyFromLeft;
    auto* list = preferLeft ? &_leftFlyPointsHASH : &_rightFlyPointsHASH;
    if (list->empty()) {
        list = preferLeft ? &_rightFlyPointsHASH : &_leftFlyPointsHASH;
    }
    const auto index = scene->random().below(static_cast<std::uint32_t>(list->size()));
    const Point point = (*list)[index];
    // Taking the point out of the list keeps two flies off the same spot until `removeFly` returns
    // it.
    list->erase(list->begin() + index);
    _nextFlyFromLeft = !_nextFlyFromLeft;

    // The points are relative to the top centre of the field.
    const Point place{static_cast<float>(static_cast<int>(ApplicationProperties::SCENE_CENTER_X + point.x)),
                      static_cast<float>(static_cast<int>(ApplicationProperties::GAME_FIELD_Y + point.y))};
    auto body = make<PhysicsBody>(BodyKind::Static, place);
    body->addShape(PhysicsShape::circle(static_cast<float>(ConfigBubbles::flyRadius().value()), {}, MATERIAL_FLY,
                                        FieldPhysics::FILTER_FLY));
    body->addCallbackType(_flyCbType);
    scene->physics().space().add(body);
    auto data = make<FlyData>(0, flyPoints(type), type);
    auto fly = make<Fly>(data, preferLeft, body, at.x, at.y, *scene);
    _flys.push_back(body);
    // The slot keeps the point as it came from the list, not the computed place, so that it can go
    // back unchanged.
    slots_[body->serial()] = {point, fly};
    // The body is already counted here, so the first fly plays `FlyAppear_1` and the fourth
    // `FlyAppear_4`.
    scene->playSound("FlyAppear_" + std::to_string(_flys.size()));
    scene->addUnderBasketsFront(fly);
    scene->dispatch(GameSceneEvent::CREATE_FLY, fly);
    hover();
}

void FieldFlies::hover() {
    // A pending id means the loop already runs. Without this test each added fly would start
    // another loop and speed up the hovering.
    if (hover_ != 0 || !scene_) {
        return;
    }
    // The flies hover once a frame while any is present.
    hover_ = scene_->timeline().after(1, [this] {
        // The id is cleared first, or the call to `hover` below would return at once and the loop
        // would stop after one frame.
        hover_ = 0;
        for (const auto& [serial, slot] : slots_) {
            slot.fly->advanceTime(1.0 / 60);
        }
        if (!slots_.empty()) {
            hover();
        }
    });
}

void FieldFlies::removeFly() {
    if (_flys.empty() || !scene_) {
        return;
    }
    if (_flys.size() == MAX_FLY_NUMBER) {
        scene_->playSound("SuperGameEnd");
    }
    auto body = _flys.front();
    _flys.erase(_flys.begin());
    // This is a copy, since the point and the view are still needed after the entry is erased.
    auto slot = slots_[body->serial()];
    slots_.erase(body->serial());
    (slot.point.x < 0 ? _leftFlyPointsHASH : _rightFlyPointsHASH).push_back(slot.point);
    if (body->space()) {
        scene_->physics().space().remove(*body);
    }
    slot.fly->beforeRemove();
}

// Balls that the baskets do not list as falling are ignored. Points are added before the copy is
// made, so a copied ball carries them too.
void FieldFlies::handler_flyCollision(PhysicsBody& flyBody, PhysicsBody& falling) {
    auto* fly = flyOf(flyBody);
    if (!fly || !scene_ || !scene_->baskets().isFalling(falling)) {
        return;
    }
    scene_->playSound("FlyCollision_" + std::to_string(static_cast<int>(1 + scene_->random().next() * 8)),
                      SoundStart::Restart);
    recordOf(falling).points += fly->data().scoreByCollision();
    fly->onBubbleCollision();
    if (fly->data().type() == FlyData::FLY_TYPE_3) {
        const auto now = Clock::shared().runMs();
        // The first copy needs no waiting time. After it, with a cooldown of 100, a hit 60 ms
        // after the last copy adds points but makes no new ball.
        if (fly->data().copiesCreated() == 0 || now - fly->data().lastTriggerTime() >= DOUBLE_COOLDOWN) {
            copyBubble(*fly, falling);
        }
    }
}

void FieldFlies::copyBubble(Fly& fly, PhysicsBody& falling) {
    auto* original = scene_->bubbleOf(falling);
    if (!original) {
        return;
    }
    const auto now = Clock::shared().runMs();
    fly.data().setLastTriggerTime(now);
    fly.data().setCopiesCreated(fly.data().copiesCreated() + 1);
    auto copy = FieldPhysics::makeLiveBall(falling.position());
    auto& record = recordOf(*copy);
    record.creation = static_cast<double>(now);
    record.points = recordOf(falling).points;
    auto data = cloneData<MorphBubbleData, AddingBubblesBubbleData, IceBubbleData, SpawnerBubbleData,
                          BlackHoleBubbleData, GameOverBubbleData>(original->data());
    auto view = BubbleFactory::getBubbleFromData(std::move(data));
    scene_->baskets().addLiveBall(copy, view);
    // The random part spans a quarter turn to either side of the ball's rotation.
    const double angle = falling.rotation() + (scene_->random().next() - 0.5) * std::numbers::pi;
    const Point p = copy->position();
    const auto c = static_cast<float>(std::cos(angle));
    const auto s = static_cast<float>(std::sin(angle));
    // The impulse is the position vector turned by the angle and halved: at (300, 400) with an
    // angle of 0 it is (150, 200). Its strength therefore depends on where the ball is.
    copy->applyImpulse({(p.x * c - p.y * s) / 2, (p.x * s + p.y * c) / 2});
}

void FieldFlies::dispose() {
    if (scene_) {
        for (auto id : listeners_) {
            scene_->physics().space().removeListener(id);
        }
        if (hover_ != 0) {
            scene_->timeline().cancel(hover_);
        }
    }
    listeners_.clear();
    hover_ = 0;
    for (auto& [serial, slot] : slots_) {
        slot.fly->dispose();
    }
    slots_.clear();
    _flys.clear();
    // Clearing the scene lets a later `addFly` bind again, which also reloads the point lists.
    scene_ = nullptr;
}

} // namespace tovik
