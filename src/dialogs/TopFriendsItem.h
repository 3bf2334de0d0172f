#pragma once

#include <memory>
#include <string>

#include "model/events/GameEvents.h"
#include "platform/display/Sprite.h"

namespace tovik {

class Event;
class LayoutController;
class TrimmedImageLoader;
class UserData;
class UserLevelData;

/// One entry of the friends ranking: the place, the first name ("You" for the player), the points on the level and
/// the rounded picture. A friend who only fills the list shows no place and no points. The web row adds a heart to
/// send a life to a friend who plays, and an invitation button for a friend who does not. A friend who only fills
/// the list hides "counterBadge" too, where the card has one behind its place.
class TopFriendsItem : public Sprite {
public:
    static constexpr const char* LAYOUT_KEY = "layout^friendFieldMobile";
    static constexpr const char* LAYOUT_KEY_WEB = "layout^friendField";
    /// Bubbles from the heart of a web row (a `FriendsListComponentEvent`); the data is the friend's id.
    static constexpr const char* GIFT_CLICK = FriendsListComponentEvent::GIFT_CLICK;
    static constexpr float AVATAR_SIZE = 48;

    /// `level` is none for a friend who only fills the list.
    TopFriendsItem(int place, UserData* user, UserLevelData* level = nullptr);

    [[nodiscard]] const std::string& userdID() const { return userId_; }
    [[nodiscard]] LayoutController* layout() const { return layout_.get(); }
    [[nodiscard]] TrimmedImageLoader* avatar() const { return avatar_.get(); }
    /// The crown of a sole entry, in place of the photo's frame.
    void setHat();
    /// The heart shrinks away: the friend has had a gift.
    void removeGiftIcon();

    void dispose() override;

protected:
    void created() override;

private:
    void setupButtons();
    void placeAvatar();
    void onUserEvent(Event& event);

    int place_;
    UserData* user_;
    UserLevelData* level_;
    std::string userId_;
    std::shared_ptr<LayoutController> layout_;
    std::shared_ptr<TrimmedImageLoader> avatar_;
    /// Whether a picture that came before the card was laid out waits for the layout.
    bool awaitingLayout_ = false;
    std::weak_ptr<UserData> listened_;
};

} // namespace tovik
