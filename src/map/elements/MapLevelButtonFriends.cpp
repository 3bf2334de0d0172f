/*
 * Builds a fan of friend icons that opens while the pointer hovers over it and closes when the
 * pointer leaves. friends_, icons_ and hearts_ run in parallel: one index means the same friend in
 * all three. Touches only set stateDelta_; advanceTime(), called by the owner, moves state_
 * between 0 (closed) and 1 (open) and lets arrange() place the icons. The hearts are animated
 * apart from that, by tweens on the shared clock that belong to this object.
 */
#include "map/elements/MapLevelButtonFriends.h"

#include <algorithm>
#include <cmath>

#include "assets/store/Assets.h"
#include "map/MapEvent.h"
#include "map/MapSkin.h"
#include "model/settings/ApplicationProperties.h"
#include "model/tree/DataEvents.h"
#include "model/user/UserData.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/display/Image.h"
#include "platform/input/TouchEvent.h"
#include "platform/io/Address.h"
#include "platform/motion/AnimationClock.h"
#include "platform/motion/Tween.h"
#include "ui/extension/AvatarLoader.h"

namespace tovik {
namespace {

std::shared_ptr<Texture> texture(const char* name) {
    return Assets::hasInstance() ? Assets::instance().getTexture(name) : nullptr;
}

/// The friend's picture, or the stand-in avatar. The address comes from another player: one that the platform's
/// address rules refuse (another scheme, a path out of the application directory) shows the stand-in, not a hole.
std::string avatarAddress(const UserData& friendUser) {
    const auto& icon = friendUser.icon();
    if (!icon || icon->empty()) {
        return AvatarLoader::DEFAULT_AVATAR;
    }
    // The reason is filled in by the resolver for the log, where the address itself appears only
    // in redacted form.
    std::string why;
    if (!address::resolve(*icon, &why)) {
        log::warn("the avatar of a friend is refused ({}): {}", address::redact(*icon), why);
        return AvatarLoader::DEFAULT_AVATAR;
    }
    return *icon;
}

} // namespace

// Takes the first AMOUNT friends in the given order and skips null entries, which use up no place.
// Sharing ownership keeps each friend alive for as long as the fan listens to it. An empty list is
// refused.
MapLevelButtonFriends::MapLevelButtonFriends(const std::vector<UserData*>& friends) {
    if (friends.empty()) {
        throw ArgumentError(0, "Parameter friends must not be empty");
    }
    for (UserData* friendUser : friends) {
        if (friendUser && friends_.size() < static_cast<std::size_t>(AMOUNT)) {
            friends_.push_back(std::static_pointer_cast<UserData>(friendUser->shared_from_this()));
        }
    }
}

void MapLevelButtonFriends::created() {
    Sprite::created();
    // Read first, so that a skin without the size fails before anything is built.
    const float avatarSize = static_cast<float>(map_skin::number("map.level.friends.avatar.size"));
    for (std::size_t i = 0; i < friends_.size(); ++i) {
        auto icon = make<Sprite>();
        // Makes the frame, avatar and heart answer touches as one icon.
        icon->setTouchGroup(true);
        icon->setName(friends_[i]->name());
        // The first icon has a frame of its own, being the one that stays visible when the fan is
        // closed.
        if (auto frame = texture(i == 0 ? "frame_corner" : "frame")) {
            auto image = make<Image>(std::move(frame));
            image->setSmoothing(TextureSmoothing::Trilinear);
            icon->addChild(image);
        }
        auto avatar = make<AvatarLoader>();
        avatar->setPosition(AVATAR_OFFSET, AVATAR_OFFSET);
        avatar->setWidth(avatarSize);
        avatar->setHeight(avatarSize);
        avatar->setSource(avatarAddress(*friends_[i]));
        icon->addChild(avatar);
        // Stored even when its texture is missing, with an empty image, so that hearts_ keeps the
        // same indices as friends_.
        Heart heart;
        if (auto live = texture("frame_live")) {
            heart.image = make<Image>(std::move(live));
            heart.image->setName(HEART_NAME);
            heart.image->alignPivotToCentre();
            // The pivot is now at the centre, so adding it keeps the heart's top left corner at
            // HEART_LEFT, HEART_TOP while it grows and shrinks about its middle.
            heart.image->setPosition(HEART_LEFT + heart.image->pivotX(), HEART_TOP + heart.image->pivotY());
            heart.image->setVisible(!isGifted(*friends_[i]));
            icon->addChild(heart.image);
        }
        icon->alignPivotToCentre();
        icon->addEventListener("touch", this, [this, i](Event& event) { onIconTouch(i, event); });
        addChild(icon);
        icons_.push_back(icon);
        hearts_.push_back(std::move(heart));
        friends_[i]->addEventListener(UserDataEvent::REMOVE_FROM_NON_GIFTED_LIST, this,
                                      &MapLevelButtonFriends::onGifted);
    }
    for (Heart& heart : hearts_) {
        if (heart.image && heart.image->visible()) {
            startPulse(heart);
        }
    }
    arrange(0);
    addEventListener("touch", this, &MapLevelButtonFriends::onTouch);
}

// True also when the player, the list or the friend's id is unknown; the heart then stays hidden.
bool MapLevelButtonFriends::isGifted(const UserData& friendUser) {
    const UserData* player = UserData::current();
    if (!player || !player->nonGiftedFriendsIDs() || !friendUser.id()) {
        return true;
    }
    const auto& ids = *player->nonGiftedFriendsIDs();
    return std::find(ids.begin(), ids.end(), *friendUser.id()) == ids.end();
}

void MapLevelButtonFriends::arrange(double openness) {
    // The step rests on AMOUNT, not on the number of icons, so a fan with fewer friends fills only
    // part of the arc. At openness 0.5, icon 2 stands one full step from ANGLE_BEGIN, half of its
    // final two.
    const double step = (ANGLE_END - ANGLE_BEGIN) / (AMOUNT - 1) * openness;
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        const double angle = ANGLE_BEGIN + static_cast<double>(i) * step;
        // The sine is negated because y grows downwards on the stage.
        icons_[i]->setPosition(static_cast<float>(DISTANCE * std::cos(angle)),
                               static_cast<float>(-DISTANCE * std::sin(angle)));
        // When closed, all icons lie on the same spot and only the first is shown.
        icons_[i]->setVisible(i == 0 || openness != 0);
    }
}

void MapLevelButtonFriends::restoreOrder() {
    // The first icon on top, each later one below the one before it.
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        // With three icons the indices become 2, 1 and 0. Going from the top down, each move
        // leaves the icons already placed where they are.
        setChildIndex(icons_[i].get(), static_cast<int>(icons_.size() - 1 - i));
    }
}

void MapLevelButtonFriends::startPulse(Heart& heart) {
    Image* image = heart.image.get();
    // The rest between beats is 3 to 3.05 seconds and the first beat comes within 3 seconds, so
    // the hearts do not beat in step.
    const double rest = 3 + 0.05 * Random::shared().next();
    const double firstDelay = 3 * Random::shared().next();
    heart.pulse = AnimationClock::shared().tween(this, Duration::seconds(1), Ease::EaseOutElastic);
    heart.pulse->fromTo(Property::of(image, &Image::scaleX, &Image::setScaleX), 1, 1.2)
        .fromTo(Property::of(image, &Image::scaleY, &Image::setScaleY), 1, 1.3)
        .setDelay(firstDelay)
        .setRepeatCount(0)
        .setRepeatDelay(rest);
}

void MapLevelButtonFriends::advanceTime(double seconds) {
    if (stateDelta_ == 0) {
        return;
    }
    // Clamping yields exactly 0 or 1 at the ends, which makes the equality tests here and in
    // onIconTouch() reliable. From 0.9, a change of 2 per second over 0.1 seconds gives 1.1, held
    // at 1, and the movement stops.
    state_ = std::clamp(state_ + stateDelta_ * seconds, 0.0, 1.0);
    if (state_ == 0 || state_ == 1) {
        stateDelta_ = 0;
    }
    arrange(state_);
}

void MapLevelButtonFriends::onTouch(Event& event) {
    auto* touches = dynamic_cast<TouchEvent*>(&event);
    if (!touches) {
        return;
    }
    // Null when the event has no touch on the fan any more, which is how the pointer's leaving is
    // noticed below.
    const Touch* touch = touches->touch(*this);
    if (touch && touch->phase() == TouchPhase::Hover) {
        stateDelta_ = SPEED;
        return;
    }
    if (!touch) {
        stateDelta_ = -SPEED;
        return;
    }
    const Rect area = bounds(nullptr);
    const bool within = area.contains(touch->global());
    if (within && (touch->phase() == TouchPhase::Moved || ApplicationProperties::IS_MOBILE)) {
        stateDelta_ = -SPEED;
    }
}

void MapLevelButtonFriends::onIconTouch(std::size_t index, Event& event) {
    auto* touches = dynamic_cast<TouchEvent*>(&event);
    if (!touches || index >= icons_.size()) {
        return;
    }
    Sprite& icon = *icons_[index];
    const Touch* touch = touches->touch(icon);
    // The icon under the pointer comes to the front only in a fully open fan; while the fan moves,
    // or once the pointer is gone, the usual order returns.
    if (state_ == 1 && touch) {
        setChildIndex(&icon, numChildren() - 1);
    } else {
        restoreOrder();
    }
    if (touch && touch->phase() == TouchPhase::Ended && !touch->cancelled()) {
        // A share of its own, so the friend stays alive through the dispatch whatever the
        // listeners do to the fan.
        const auto friendUser = friends_[index];
        MapEvent help(MapEvent::FRIEND_HELP, friendUser, true);
        dispatchEvent(help);
    }
}

void MapLevelButtonFriends::onGifted(Event& event) {
    for (std::size_t i = 0; i < friends_.size(); ++i) {
        Heart& heart = hearts_[i];
        // Passes over other friends, hearts that are missing or already hidden, and a friend who
        // is still on the list of those without a gift.
        if (friends_[i].get() != event.target() || !heart.image || !heart.image->visible() || !isGifted(*friends_[i])) {
            continue;
        }
        // The beat drives the same two scales, so it has to stop before the heart shrinks to
        // nothing in half a second and is hidden.
        if (heart.pulse) {
            heart.pulse->cancel();
        }
        Image* image = heart.image.get();
        heart.pulse = AnimationClock::shared().tween(this, Duration::seconds(0.5));
        heart.pulse->animate(Property::of(image, &Image::scaleX, &Image::setScaleX), 0)
            .animate(Property::of(image, &Image::scaleY, &Image::setScaleY), 0)
            .onComplete([image] { image->setVisible(false); });
    }
}

void MapLevelButtonFriends::dispose() {
    // The friends are shared with the model and can outlive the fan, so its listeners must be
    // taken off them.
    for (const auto& friendUser : friends_) {
        friendUser->removeEventListenersOf(this);
    }
    // The tweens work on bare image pointers and must end before the images are let go.
    for (Heart& heart : hearts_) {
        if (heart.pulse) {
            heart.pulse->cancel();
        }
    }
    hearts_.clear();
    icons_.clear();
    AnimationClock::shared().cancelOwnedBy(this);
    Sprite::dispose();
}

} // namespace tovik
