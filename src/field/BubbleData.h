#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tovik {

class GameScene;

/// The modes that a bubble view passes through on its way from the cannon.
namespace BubbleMode {
inline constexpr int NONE = -1;
inline constexpr int IDLE = 0;
inline constexpr int FLY = 1;
inline constexpr int HIT = 2;
inline constexpr int DESTROY_BY_LOGIC = 3;
} // namespace BubbleMode

/// What one bubble is: its kind, whether it is frozen, and the field it belongs to. The kind string is the whole
/// vocabulary of bubbles; the type tests and the colour table live here too.
class BubbleData {
public:
    static constexpr const char* TYPE_0 = "0";
    static constexpr const char* TYPE_1 = "1";
    static constexpr const char* TYPE_2 = "2";
    static constexpr const char* TYPE_3 = "3";
    static constexpr const char* TYPE_4 = "4";
    static constexpr const char* TYPE_5 = "5";
    static constexpr const char* TYPE_MORPH = "morph";
    static constexpr const char* TYPE_HONEYCOMB = "honeycomb";
    static constexpr const char* TYPE_BUMBLEBEE = "bumblebee";
    static constexpr const char* TYPE_CACTUS = "cactus";
    static constexpr const char* TYPE_PRESENT = "present";
    static constexpr const char* TYPE_HIVE = "hive";
    static constexpr const char* TYPE_GAME_OVER = "game_over";
    static constexpr const char* TYPE_FLOWER = "flower";
    static constexpr const char* TYPE_CLOUD = "cloud";
    static constexpr const char* TYPE_PENGUIN = "penguin";
    static constexpr const char* TYPE_TOAD = "toad";
    static constexpr const char* TYPE_CRAB = "crab";
    static constexpr const char* TYPE_TURNS = "turns";
    /// The level file's word for a colour drawn from those on the field; never a bubble's type.
    static constexpr const char* RANDOM = "rand";

    BubbleData(std::string type, bool isFreeze = false) : type_(std::move(type)), isFreeze_(isFreeze) {}
    virtual ~BubbleData() = default;
    BubbleData(const BubbleData&) = default;
    BubbleData& operator=(const BubbleData&) = default;

    [[nodiscard]] const std::string& type() const { return type_; }
    void setType(std::string type) { type_ = std::move(type); }
    [[nodiscard]] const std::string& viewType() const { return type_; }
    [[nodiscard]] bool isFreeze() const { return isFreeze_; }
    void setIsFreeze(bool freeze) { isFreeze_ = freeze; }
    /// The field the bubble belongs to; not owned.
    [[nodiscard]] GameScene* scene() const { return scene_; }
    void setScene(GameScene* scene) { scene_ = scene; }

    [[nodiscard]] bool isSimple() const { return isSimpleType(type_); }
    /// The kinds whose per-shot hook the field calls once after every shot.
    [[nodiscard]] bool isSpecial() const;

    /// 24-bit RGB for particles and tints; white for anything but the six colours.
    [[nodiscard]] static std::uint32_t getColorByType(std::string_view type);
    [[nodiscard]] static bool isPerk(std::string_view type);
    [[nodiscard]] static bool isObstacle(std::string_view type);
    [[nodiscard]] static bool isSimpleType(std::string_view type);

private:
    std::string type_;
    bool isFreeze_ = false;
    GameScene* scene_ = nullptr;
};

} // namespace tovik
