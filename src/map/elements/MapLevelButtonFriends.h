#pragma once

#include <memory>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/motion/Animatable.h"

namespace tovik {

class Event;
class Image;
class Tween;
class UserData;

/// The avatars of the app friends stuck on a level, on its button: at most four, each in a frame, with a beating heart
/// while the player has not sent that friend a gift yet. They lie stacked, the first on top, and fan out along a
/// quarter circle while the pointer hovers over them (never on a phone, which has no hover). Tapping an avatar raises a
/// bubbling "friendHelp" with that friend, so that the map screen can send the friend a life.
class MapLevelButtonFriends : public Sprite, public Animatable {
public:
    static constexpr float DISTANCE = 300;
    static constexpr double ANGLE_BEGIN = 3.141592653589793;
    static constexpr double ANGLE_END = 4.71238898038469;
    static constexpr int AMOUNT = 4;
    /// Fan openings per second.
    static constexpr double SPEED = 3;
    static constexpr float AVATAR_OFFSET = 24;
    static constexpr float HEART_LEFT = 120;
    static constexpr float HEART_TOP = 130;
    static constexpr const char* HEART_NAME = "live";

    /// `friends` must not be empty; only the first four are shown.
    explicit MapLevelButtonFriends(const std::vector<UserData*>& friends);

    /// How far the fan is open, from 0 to 1.
    [[nodiscard]] double openness() const { return state_; }
    /// The icons in the order of their friends.
    [[nodiscard]] const std::vector<std::shared_ptr<Sprite>>& icons() const { return icons_; }
    [[nodiscard]] const std::vector<std::shared_ptr<UserData>>& shownFriends() const { return friends_; }

    void advanceTime(double seconds) override;
    void dispose() override;

protected:
    void created() override;

private:
    struct Heart {
        std::shared_ptr<Image> image;
        std::shared_ptr<Tween> pulse;
    };

    [[nodiscard]] std::shared_ptr<Sprite> makeIcon(std::size_t index);
    void arrange(double openness);
    void restoreOrder();
    void startPulse(Heart& heart);
    void onTouch(Event& event);
    void onIconTouch(std::size_t index, Event& event);
    void onGifted(Event& event);
    [[nodiscard]] static bool isGifted(const UserData& friendUser);

    std::vector<std::shared_ptr<UserData>> friends_;
    std::vector<std::shared_ptr<Sprite>> icons_;
    std::vector<Heart> hearts_;
    double state_ = 0;
    double stateDelta_ = 0;
};

} // namespace tovik
