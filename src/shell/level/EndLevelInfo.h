#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tovik {

class MoneyData;
class UserData;
class UserLevelData;

/// What the end-of-level dialog shows: the reason ("good" for a win, "bad_…" for a loss), the level, this play's
/// score and stars against the best before it, the price of continuing after a loss, and on a win the friends whom
/// the player has just passed.
struct EndLevelInfo {
    explicit EndLevelInfo(std::string reason) : reason(std::move(reason)) {}

    UserLevelData* level = nullptr;
    std::string reason;
    int score = 0;
    int prevScore = 0;
    int stars = 0;
    int prevStars = 0;
    std::shared_ptr<MoneyData> cost;
    UserData* beatByLevel = nullptr;
    UserData* beatByScore = nullptr;

    /// A loss: the reason begins with "bad".
    [[nodiscard]] static bool isBad(std::string_view reason) { return reason.starts_with("bad"); }
};

} // namespace tovik
