#pragma once

#include "field/BubbleData.h"

#include <string>

namespace tovik {

/// The whole number that a ball's counter text holds, 0 when it holds none.
[[nodiscard]] int counterOf(const std::string& text);

/// A cloud's data: whether a popped neighbour has woken it.
class IceBubbleData : public BubbleData {
public:
    IceBubbleData(std::string type, bool isFreeze) : BubbleData(std::move(type), isFreeze) {}
    bool _switch = false;
};

/// The data of an obstacle that counts its woken turns down before it acts: the hive, the bumblebee and the
/// game-over counter.
class CountingBubbleData : public BubbleData {
public:
    CountingBubbleData(std::string type, bool isFreeze, const std::string& counter)
        : BubbleData(std::move(type), isFreeze), counter_(counterOf(counter)) {}
    [[nodiscard]] int counter() const { return counter_; }
    bool _switch = false;

private:
    int counter_;
};

class SpawnerBubbleData : public CountingBubbleData {
public:
    using CountingBubbleData::CountingBubbleData;
};

class BlackHoleBubbleData : public CountingBubbleData {
public:
    using CountingBubbleData::CountingBubbleData;
};

class GameOverBubbleData : public CountingBubbleData {
public:
    using CountingBubbleData::CountingBubbleData;
};

/// A morph ball's two colours: the one it shows and matches as, and the next one.
class MorphBubbleData : public BubbleData {
public:
    MorphBubbleData(std::string type, bool isFreeze, std::string type1, std::string type2)
        : BubbleData(std::move(type), isFreeze), type1(std::move(type1)), type2(std::move(type2)) {}
    /// Set once the ball falls: it keeps its colours from then on.
    bool _switcher = false;
    std::string type1;
    std::string type2;
};

} // namespace tovik
