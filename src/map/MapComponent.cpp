/*
 * Holds the level map and the viewport through which it is seen. build makes the map and its
 * cloud, fit scales them to the screen, and moves of the view go through moveTo, which keeps the
 * target inside the bounds and then sets it at once or glides to it. viewport_ is the shared
 * state: a glide writes its fields directly and assignViewport hands them to the map. build has to
 * come before fit, which uses the map without a check.
 */
#include "map/MapComponent.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "map/Map.h"
#include "map/MapBuilder.h"
#include "map/MapEvent.h"
#include "map/elements/MapCloud.h"
#include "map/elements/MapLevelButton.h"
#include "model/levels/LevelPrototypesCollectionData.h"
#include "model/levels/UserLevelCollection.h"
#include "model/levels/UserLevelData.h"
#include "model/services/GameServices.h"
#include "model/user/UserData.h"
#include "model/utils/ScreenUtil.h"
#include "platform/core/Random.h"
#include "platform/core/Value.h"
#include "platform/motion/AnimationClock.h"
#include "platform/motion/Tween.h"
#include "ui/controller/UIController.h"
#include "ui/controller/UIResizeEvent.h"

namespace tovik {

namespace {

/// Cuts toward zero, as every position of the viewport is a whole number of map units.
int whole(double value) {
    return static_cast<int>(std::trunc(value));
}

} // namespace

MapComponent::MapComponent(ComponentRegistration info, ComponentControllerInfo args)
    : AbstractComponent(std::move(info), std::move(args)) {}

void MapComponent::created() {
    AbstractComponent::created();
    // The screen's edges are known only once the interface has followed the stage's resize, which it then tells
    // the whole stage.
    addEventListener(UIResizeEvent::RESIZE, this, [this](Event&) { resize(); });
}

// Builds only the first time; a later call just fits the existing map to the screen again.
void MapComponent::initialize() {
    if (!built_) {
        build();
    }
    fit();
}

// A resize may arrive before initialize, when there is no map to fit yet.
void MapComponent::resize() {
    if (built_) {
        fit();
    }
}

void MapComponent::show() {
    Event shown(SHOW);
    dispatchEvent(shown);
}

void MapComponent::build() {
    const auto& text = LevelPrototypesCollectionData::MAP_DATA();
    WorldData* world = GameServices::world();
    if (!text || world == nullptr) {
        throw std::runtime_error("The level map has no level list to build from");
    }
    MapBuilder builder = MapBuilder::fromJSON(*text, *world);
    map_ = builder.getResult();
    // Passes the tap on from the screen itself with the same subject, so the controller listens to
    // the screen and needs no listener on a map that developerReset may replace.
    map_->addEventListener(MapEvent::TRIGGERED, this, [this](Event& event) {
        auto* tapped = dynamic_cast<MapEvent*>(&event);
        if (tapped == nullptr) {
            return;
        }
        MapEvent begin(LEVEL_BEGIN, tapped->subject(), false);
        dispatchEvent(begin);
    });
    map_->addEventListener(MapEvent::RESET, this, &MapComponent::developerReset);
    // Index 0 keeps the map under the screen's other children, the overlay among them.
    addChildAt(map_, 0);
    built_ = true;

    // Start at the bottom of the map: the fitting clamps the viewport to its lowest place.
    viewport_ = map_->viewport();
    viewport_.y = map_->mapBounds().bottom();

    // This is the map's own rectangle, so the edits below change its bounds. The bottom is read
    // first because it is worked out from y and height: a top of -31200 with height 31200 has its
    // bottom at 0, and becomes top -30924 with height 30924.
    Rect& bounds = map_->mapBounds();
    const float bottom = bounds.bottom();
    bounds.y = TOP_EDGE;
    bounds.height = bottom - TOP_EDGE;

    overlay_ = make<Sprite>();
    addChild(overlay_);
    cloud_ = make<MapCloud>(whole(bounds.width), overlay_);
    cloud_->setPosition(bounds.x, bounds.y);
    // The first use of this layer makes it, after the top edge has moved, so it covers the
    // shortened rectangle; the layers that the builder filled were made over the full one.
    map_->addChildAtLayer(cloud_, MapBuilder::LAYER_CLOUD);

    // Keyed by the prototype's address, so a lookup needs the same prototype object, not one with
    // an equal number.
    for (const auto& button : builder.getObjectByType<MapLevelButton>()) {
        levelToButton_[&button->level()->proto()] = button;
    }
}

// Writes the new progress first and then builds the map again, since the builder picks the
// buttons' layers from that progress.
void MapComponent::developerReset(Event& event) {
    auto* reset = dynamic_cast<MapEvent*>(&event);
    const auto tapped = reset != nullptr ? reset->subjectAs<UserLevelData>() : nullptr;
    UserData* god = UserData::current();
    if (!tapped || god == nullptr) {
        return;
    }
    // Every level up to the tapped one passed, with one to three stars at random.
    Value entries = Value::array();
    for (int n = 1; n <= tapped->proto().number(); ++n) {
        const int stars = 1 + static_cast<int>(std::floor(Random::shared().next() * 3));
        entries.push(Value::object({{"points", 0}, {"starsNum", stars}, {"ident", std::to_string(n)}}));
    }
    god->levels().readExternal(Value::object({{"levels", entries}}));

    // Saved now because build sends the viewport back to the bottom of the map.
    const int x = shiftX(), y = shiftY();
    stopGlide();
    levelToButton_.clear();
    cloud_.reset();
    // map_ is emptied before the old map is taken down, so calls such as moveTo or unload made
    // meanwhile find no map and return.
    if (const auto old = std::exchange(map_, nullptr)) {
        old->removeEventListenersOf(this);
        old->removeFromParent(true);
    }
    if (const auto overlay = std::exchange(overlay_, nullptr)) {
        overlay->removeFromParent(true);
    }
    built_ = false;
    build();
    // The new map has no scale until fit has run; only then does the view go back to its saved
    // place.
    fit();
    moveTo(x, y, false);
}

void MapComponent::fit() {
    const auto& screen = UIController::inst();
    // The screen's corner in the stage's units, wherever the screen's layer stands.
    const Point corner{static_cast<float>(screen.screenLeft()), static_cast<float>(screen.screenTop())};
    const Point local = parent() != nullptr ? parent()->globalToLocal(corner) : corner;
    setPosition(local.x, local.y);
    const Rect& bounds = map_->mapBounds();
    // A screen 1440 wide over bounds of 2880 gives a scale of 0.5, and a screen 900 high then
    // shows 1800 map units. Bounds without width fall back to 1, which avoids dividing by zero.
    const float mapScale = bounds.width > 0 ? static_cast<float>(screen.screenWidth()) / bounds.width : 1;
    map_->setScale(mapScale);
    viewport_.width = bounds.width;
    viewport_.height = static_cast<float>(screen.screenHeight()) / mapScale;
    if (cloud_) {
        cloud_->adjust(mapScale);
    }
    // A new viewport height shifts the lowest allowed place, so the old corner is clamped again.
    // This also ends a running glide.
    moveTo(whole(viewport_.x), whole(viewport_.y), false);
}

void MapComponent::moveTo(int x, int y, bool tween) {
    if (!map_) {
        return;
    }
    const Rect& bounds = map_->mapBounds();
    const auto clamp = [](int value, double low, double high) {
        if (value <= whole(low)) {
            return whole(low);
        }
        if (value >= whole(high)) {
            return whole(high);
        }
        return value;
    };
    // The viewport is as wide as the bounds, so x has one possible value and only y really moves.
    const int toX = clamp(x, bounds.x, bounds.x + bounds.width - viewport_.width);
    // With the bottom at 0 and a viewport 1800 high, a y of 0 becomes -1800.
    const int toY = clamp(y, bounds.y, bounds.y + bounds.height - viewport_.height);
    if (!tween) {
        stopGlide();
        viewport_.x = static_cast<float>(toX);
        viewport_.y = static_cast<float>(toY);
        assignViewport();
        return;
    }
    // One glide at a time: a new one starts from wherever the viewport is.
    stopGlide();
    // The target is clamped already, so the glide needs no check on its way. Its values may be
    // fractions; shiftX and shiftY cut them to whole units.
    glide_ = AnimationClock::shared().tween(this, Duration::seconds(1), Ease::EaseOut);
    glide_->animate(Property::of(&viewport_, &Rect::x), toX)
        .animate(Property::of(&viewport_, &Rect::y), toY)
        .onUpdate([this] { assignViewport(); });
}

void MapComponent::moveToLevel(const LevelPrototypeData& level, bool tween) {
    MapLevelButton* button = buttonOf(level);
    if (button == nullptr) {
        throw std::invalid_argument("Level button does not exist");
    }
    // A button at y -1200 in a viewport 1800 high asks for -2100. Near the ends of the map moveTo
    // clamps this, and the level is then off centre.
    moveTo(whole(button->x() - viewport_.width / 2), whole(button->y() - viewport_.height / 2), tween);
}

// The pointer is not owned by the caller; developerReset replaces the buttons, so it should not be
// kept across a rebuild.
MapLevelButton* MapComponent::buttonOf(const LevelPrototypeData& level) const {
    const auto found = levelToButton_.find(&level);
    return found == levelToButton_.end() ? nullptr : found->second.get();
}

void MapComponent::unload() {
    // The flag pairs the two calls: a second unload, or a restore without an unload, broadcasts
    // nothing.
    if (unloaded_ || !map_) {
        return;
    }
    unloaded_ = true;
    map_->broadcastEventWith(MapEvent::UNLOAD);
}

void MapComponent::restore() {
    if (!unloaded_ || !map_) {
        return;
    }
    unloaded_ = false;
    map_->broadcastEventWith(MapEvent::RESTORE);
}

int MapComponent::shiftX() const {
    return whole(viewport_.x);
}

int MapComponent::shiftY() const {
    return whole(viewport_.y);
}

double MapComponent::scale() const {
    // Before the map is built the scale is 1, and a back scale that is not positive counts as 1.
    const double back = ScreenUtil::backScale();
    return map_ ? map_->scaleX() / (back > 0 ? back : 1) : 1;
}

bool MapComponent::gliding() const {
    // glide_ still holds a tween that has run out, so the pointer alone does not tell.
    return glide_ && !glide_->hasEnded();
}

void MapComponent::assignViewport() {
    if (map_) {
        map_->setViewport(viewport_);
    }
}

void MapComponent::stopGlide() {
    if (glide_) {
        glide_->cancel();
        glide_.reset();
    }
}

void MapComponent::dispose() {
    // The glide writes into viewport_, a member of this object, so it has to end before the object
    // goes.
    stopGlide();
    AnimationClock::shared().cancelOwnedBy(this);
    levelToButton_.clear();
    cloud_.reset();
    if (map_) {
        // The map was also added as a child, so dropping map_ need not destroy it; its listeners
        // must be taken off explicitly.
        map_->removeEventListenersOf(this);
        map_.reset();
    }
    overlay_.reset();
    AbstractComponent::dispose();
}

} // namespace tovik
