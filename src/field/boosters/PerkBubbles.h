#pragma once

#include "field/boosters/FriendBubble.h"

#include <cstdint>
#include <optional>

namespace tovik {

/// The penguin: it flies through the grid, knocks down every colour, morph and bonus bubble its sensor meets, and
/// ends at the first bubble of another kind, at a wall once it has touched something, or out of its area.
class PenguinBubble : public FriendBubble {
public:
    static constexpr const char* CLASS_NAME = "PenguinBubble";
    explicit PenguinBubble(std::unique_ptr<BubbleData> data);

    /// Whether the penguin takes a bubble of this type rather than stopping at it.
    [[nodiscard]] static bool canStrew(const std::string& type);
    bool isBubblesTouched = false;

protected:
    void handler_modeChanged() override;
};

/// The crab: it bounces off the bubbles, the ceiling and the walls and knocks down the bubbles around each contact,
/// until it has touched its number of bubbles or its time after the first touch runs out.
class CrabBubble : public FriendBubble {
public:
    static constexpr const char* CLASS_NAME = "CrabBubble";
    explicit CrabBubble(std::unique_ptr<BubbleData> data);

    /// Counts one touched bubble; the first starts the lifetime.
    void plusCollision();
    [[nodiscard]] int collisions() const { return collisions_; }

private:
    int collisions_ = 0;
    std::optional<std::int64_t> firstTouchMs_;
    double LIFETIME_LIMIT;
    unsigned BUBBLE_COLLISION_LIMIT;
};

/// The toad: it shows a colour drawn from the field's and lands as a bubble of that colour; pressed again it draws
/// another.
class RandomFrogBubble : public FriendBubble {
public:
    static constexpr const char* CLASS_NAME = "RandomFrogBubble";
    static constexpr const char* NO_COLOUR = "Нет доступный для выбора цветов!";

    /// Throws the error `NO_COLOUR` when the field holds no colour.
    explicit RandomFrogBubble(std::unique_ptr<BubbleData> data);

    /// Takes a colour out of the pool (and out of the full list when `permanent`), then draws again. Throws
    /// `NO_COLOUR` when nothing is left to draw.
    RandomFrogBubble& dismissType(std::string type, bool permanent = false);
    /// Draws a colour other than the current one, where there is one.
    void frogReload() { dismissType(std::string(currentType_)); }
    [[nodiscard]] const std::string& currentType() const { return currentType_; }
    [[nodiscard]] std::string aimColour() const override { return currentType_; }
    [[nodiscard]] const std::vector<std::string>& pool() const { return pool_; }

private:
    void pick();

    std::vector<std::string> full_;
    std::vector<std::string> pool_;
    std::string currentType_;
    std::vector<std::string> uncolorized_;
};

} // namespace tovik
