/*
 * Assembles a level's button from its record and turns touches on its face into map events that
 * carry the level. rebuild() throws all children away and makes them anew, at creation and after
 * each successful synchronisation, so pointers to the parts do not stay valid across it. The face
 * owns the pressed state; followPressedState() copies it to the number and the bear. Only the
 * button itself is on the clock, and it passes the time on to the bear and the friends.
 */
#include "map/elements/MapLevelButton.h"

#include "assets/anim/AnimClip.h"
#include "assets/anim/AnimManager.h"
#include "assets/store/Assets.h"
#include "map/MapEvent.h"
#include "map/MapLinks.h"
#include "map/MapSkin.h"
#include "map/elements/LevelFace.h"
#include "map/elements/MapLevelButtonFriends.h"
#include "model/levels/UserLevelData.h"
#include "model/settings/ApplicationProperties.h"
#include "model/utils/BroadcasterWeak.h"
#include "platform/core/Errors.h"
#include "platform/core/Random.h"
#include "platform/display/Image.h"
#include "platform/input/TouchEvent.h"
#include "platform/motion/AnimationClock.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/BitmapText.h"

namespace tovik {
namespace {

float skinFloat(std::string_view key) {
    return static_cast<float>(map_skin::number(key));
}

std::shared_ptr<Texture> texture(const std::string& name) {
    return Assets::hasInstance() ? Assets::instance().getTexture(name) : nullptr;
}

} // namespace

MapLevelButton::MapLevelButton(std::shared_ptr<UserLevelData> level) : level_(std::move(level)) {
    if (!level_) {
        throw ArgumentError(0, "Parameter level must be non null");
    }
}

void MapLevelButton::created() {
    Sprite::created();
    rebuild();
    // The signal may be absent, in which case the button is drawn once and then only on request.
    if (auto succeeded = MapLinks::syncSucceeded()) {
        succeeded->add(this, &MapLevelButton::rebuild);
    }
}

// Leaves the button without parts and off the clock, ready for rebuild() or disposal. isPressed_
// keeps its value, and followPressedState() settles it once a new face and number exist.
void MapLevelButton::clear() {
    if (character_) {
        character_->removeEventListenersOf(this);
        character_.reset();
        leaveClock();
    }
    if (friends_) {
        leaveClock();
        friends_.reset();
    }
    removeChildren(0, -1, true);
    face_.reset();
    number_.reset();
    stars_.reset();
    crown_.reset();
}

void MapLevelButton::rebuild() {
    clear();
    const UserLevelData& level = *level_;
    // Open but not yet passed. This test comes first below, so such a level gets the "current"
    // colour whatever its stars; otherwise 0 stars give "locked", 3 give "best", and 1 or 2 give
    // "good".
    const bool current = level.isUnlocked() && !level.isPassed();
    const int best = level.starsNum();
    colour_ = map_skin::text(current     ? "map.level.button.current"
                             : best == 0 ? "map.level.button.locked"
                             : best == 3 ? "map.level.button.best"
                                         : "map.level.button.good");

    face_ = make<LevelFace>(texture(colour_ + "_up"), texture(colour_ + "_down"), texture(colour_ + "_over"));
    face_->setUseHandCursor(true);
    face_->setPivot(skinFloat("map.level.button.pivotX"), skinFloat("map.level.button.pivotY"));
    face_->addEventListener("touch", this, &MapLevelButton::onFaceTouch);
    face_->addEventListener(LevelFace::TRIGGERED, this, &MapLevelButton::onFaceTriggered);
    addChild(face_);

    BitmapTextFormat format;
    format.autoScale = true;
    number_ = make<BitmapText>(BitmapFontLibrary::shared().font(FONT_FACE), level.proto().ident(), LABEL_BOX, LABEL_BOX,
                               format);
    number_->setSmoothing(TextureSmoothing::Trilinear);
    number_->setTouchable(false);
    // The centre of the 256 box, moved by the skin's offset: a pivotX of 4 gives 132 and so shifts
    // the number 4 units to the left.
    number_->setPivot(LABEL_BOX / 2 + skinFloat("map.level.label.pivotX"),
                      LABEL_BOX / 2 + skinFloat("map.level.label.pivotY"));
    addChild(number_);
    // If the old face was pressed when the rebuild began, isPressed_ is still true while the new
    // face starts up; this brings them together. It must come after number_ is made, which it uses
    // unchecked.
    followPressedState();

    if (const auto stuck = level.getFriendsStuckOnThisLevel(); !stuck.empty()) {
        friends_ = make<MapLevelButtonFriends>(stuck);
        friends_->setPosition(skinFloat("map.level.friends.x"), skinFloat("map.level.friends.y"));
        addChild(friends_);
        joinClock();
    }
    dispatchEventWith(MapEvent::CHANGE);
    followPressedState();

    // The picture is chosen by the count, "star_0" to "star_3". Without it there is no crown
    // either, as the crown is built inside this branch.
    if (auto starTexture = texture("star_" + std::to_string(best))) {
        const float starsY = skinFloat("map.level.stars.y");
        stars_ = make<Image>(std::move(starTexture));
        stars_->setPivot(stars_->width() / 2, stars_->height());
        stars_->setY(starsY);
        stars_->setTouchable(false);
        stars_->setSmoothing(TextureSmoothing::Trilinear);
        addChild(stars_);
        if (level.isCrowned()) {
            if (auto crownTexture = texture("star_crown")) {
                crown_ = make<Image>(std::move(crownTexture));
                crown_->setPivot(crown_->width() / 2, crown_->height());
                // Stars and crown both have their pivot at the middle of the bottom edge and share
                // one y, so they stand on the same line.
                crown_->setY(starsY);
                crown_->setTouchable(false);
                crown_->setSmoothing(TextureSmoothing::Trilinear);
                addChild(crown_);
            }
        }
    }

    if (current && AnimManager::hasInstance()) {
        if (auto bear = AnimManager::inst().getDataByClass(CLASS_NAME)) {
            character_ = make<AnimClip>(std::move(bear), true);
            character_->setPosition(skinFloat("map.level.character.x"), skinFloat("map.level.character.y"));
            character_->setScale(2);
            character_->setLoop(false);
            character_->setTouchable(false);
            character_->play(APPEARANCE);
            // When the appearance ends, onCharacterStop() picks what follows; the clip itself does
            // not loop.
            character_->addEventListener(AnimClip::EVENT_STOP, this, &MapLevelButton::onCharacterStop);
            // Index 0 puts the bear beneath the face, although it is added last.
            addChildAt(character_, 0);
            joinClock();
        }
    }

    face_->setEnabled(level.isUnlocked());
    setScale(
        skinFloat(ApplicationProperties::IS_MOBILE ? "map.level.button.scale.mobile" : "map.level.button.scale.web"));
}

void MapLevelButton::followPressedState() {
    const bool pressed = face_ && face_->state() == LevelFace::State::Down;
    // Touch events arrive many times during one press. Acting only on a change keeps the bear's
    // push from starting over with each of them.
    if (pressed == isPressed_) {
        return;
    }
    isPressed_ = pressed;
    number_->setY(pressed ? skinFloat("map.level.label.pressedY") : 0);
    number_->dispatchEventWith(MapEvent::CHANGE);
    if (character_) {
        character_->play(pressed ? PUSH : IDLE);
    }
}

void MapLevelButton::onFaceTouch(Event& event) {
    // The face's state is read after every touch, whether or not it led to a trigger.
    followPressedState();
    // A developer fills in the levels up to a locked one by tapping it with Ctrl held.
    auto* touches = dynamic_cast<TouchEvent*>(&event);
    if (!ApplicationProperties::IS_DEVELOPER || !touches || !face_ || face_->enabled() || !touches->ctrlKey()) {
        return;
    }
    if (touches->touch(*face_, TouchPhase::Ended)) {
        MapEvent reset(MapEvent::RESET, level_, true);
        dispatchEvent(reset);
    }
}

void MapLevelButton::onFaceTriggered(Event& event) {
    // The face's own event ends here. Listeners further up get the map event in its place, which
    // has the level with it.
    event.stopPropagation();
    MapEvent triggered(MapEvent::TRIGGERED, level_, true);
    dispatchEvent(triggered);
}

void MapLevelButton::onCharacterStop() {
    // A finished push is not followed by anything, so the bear stays pushed until
    // followPressedState() plays the idle sequence on release.
    if (!character_ || character_->sequence() == std::optional<std::string>(PUSH)) {
        return;
    }
    // A draw below 0.15 waves, any other idles, so about one ending in seven is followed by a
    // wave.
    character_->play(Random::shared().next() < WAVE_CHANCE ? WAVE : IDLE);
}

void MapLevelButton::advanceTime(double seconds) {
    if (character_) {
        character_->advanceTime(seconds);
    }
    if (friends_) {
        friends_->advanceTime(seconds);
    }
}

void MapLevelButton::joinClock() {
    AnimationClock::shared().add(std::static_pointer_cast<Animatable>(selfAs<MapLevelButton>()));
}

void MapLevelButton::leaveClock() {
    AnimationClock::shared().remove(this);
}

void MapLevelButton::dispose() {
    // Unsubscribed first, so that a later synchronisation cannot rebuild a button that has been
    // disposed of.
    if (auto succeeded = MapLinks::syncSucceeded()) {
        succeeded->remove(this, &MapLevelButton::rebuild);
    }
    clear();
    leaveClock();
    Sprite::dispose();
}

} // namespace tovik
