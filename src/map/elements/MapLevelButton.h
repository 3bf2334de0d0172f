#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/motion/Animatable.h"

namespace tovik {

class AnimClip;
class BitmapText;
class Event;
class Image;
class LevelFace;
class MapLevelButtonFriends;
class Texture;
class UserLevelData;

/// One level on the map: a face coloured by the level's state (gray locked, green open or passed, gold with all three
/// stars), the level number, the best stars, a crown while the player leads the level among friends, the bear behind
/// the button of the player's current level, and the fan of friends stuck on the level. A tap on an open level raises
/// a bubbling "triggered" with the player's record of the level. The button draws itself anew after each social
/// synchronisation that the player started and that succeeded.
///
/// Layer order of its children, bottom to top: bear, face, number, friends, stars, crown.
class MapLevelButton : public Sprite, public Animatable {
public:
    /// The name under which the bear's animation is registered.
    static constexpr const char* CLASS_NAME = "MapLevelButton";
    static constexpr const char* FONT_FACE = "level_font";
    static constexpr const char* APPEARANCE = "Appearance_1";
    static constexpr const char* IDLE = "Idle_2";
    static constexpr const char* WAVE = "Idle_1";
    static constexpr const char* PUSH = "Pushed";
    /// How often the bear waves at the end of a sequence.
    static constexpr double WAVE_CHANCE = 0.15;
    /// The box that the level number is centred in, and shrunk to fit.
    static constexpr float LABEL_BOX = 256;

    /// Throws an argument error without a level. Reads its skin properties and throws for a missing one.
    explicit MapLevelButton(std::shared_ptr<UserLevelData> level);

    [[nodiscard]] const std::shared_ptr<UserLevelData>& level() const { return level_; }
    [[nodiscard]] const std::shared_ptr<LevelFace>& face() const { return face_; }
    [[nodiscard]] const std::shared_ptr<BitmapText>& number() const { return number_; }
    [[nodiscard]] const std::shared_ptr<Image>& stars() const { return stars_; }
    [[nodiscard]] const std::shared_ptr<Image>& crown() const { return crown_; }
    [[nodiscard]] const std::shared_ptr<AnimClip>& character() const { return character_; }
    [[nodiscard]] const std::shared_ptr<MapLevelButtonFriends>& friends() const { return friends_; }
    /// The face colour chosen at the last building: "gray", "green" or "gold" in the shipped skin.
    [[nodiscard]] const std::string& colour() const { return colour_; }

    /// Draws the button anew from the level's record.
    void rebuild();
    /// Moves the bear and the friends on.
    void advanceTime(double seconds) override;

    void dispose() override;

protected:
    void created() override;

private:
    void clear();
    void followPressedState();
    void onFaceTouch(Event& event);
    void onFaceTriggered(Event& event);
    void onCharacterStop();
    void joinClock();
    void leaveClock();

    std::shared_ptr<UserLevelData> level_;
    std::shared_ptr<LevelFace> face_;
    std::shared_ptr<BitmapText> number_;
    std::shared_ptr<Image> stars_;
    std::shared_ptr<Image> crown_;
    std::shared_ptr<AnimClip> character_;
    std::shared_ptr<MapLevelButtonFriends> friends_;
    std::string colour_;
    bool isPressed_ = false;
};

} // namespace tovik
