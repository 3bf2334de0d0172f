#pragma once

#include "field/LevelFile.h"
#include "platform/core/EventDispatcher.h"

#include <functional>
#include <string>
#include <vector>

namespace tovik {

/// The events of the score model; their target is the model.
namespace GameSceneStateEvent {
inline constexpr const char* GAME_DATA_RESET = "gameDataReset";
inline constexpr const char* POINTS_CHANGE = "gameDataPointsChange";
inline constexpr const char* STAR_LIGHT = "gameDataStarLighted";
inline constexpr const char* TOP_BUBBLE_CHANGE = "gameDataTopBubble";
} // namespace GameSceneStateEvent

/// The score of the running level: points, star thresholds and lit stars, the ceiling goal and the shots left. Every
/// change is mirrored into the level's text variables; points, stars and the goal are also announced to the field's
/// display tree through `broadcast`.
class GameSceneState : public EventDispatcher {
public:
    using Broadcast = std::function<void(const std::string& type)>;
    using SetVariable = std::function<void(const std::string& name, const std::string& text)>;

    GameSceneState(const LevelFile& level, Broadcast broadcast, SetVariable setVariable = {});

    [[nodiscard]] int points() const;
    /// A star lights only for points above its threshold, as a win needs points above the first.
    void setPoints(int points);
    [[nodiscard]] int topBubblesDone() const { return topBubblesDone_; }
    void setTopBubblesDone(int done);
    [[nodiscard]] int cannonBubbleCounter() const { return cannonBubbleCounter_; }
    void setCannonBubbleCounter(int shots);

    [[nodiscard]] int lightedStarsNumber() const { return lightedStarsNumber_; }
    [[nodiscard]] double pointsPercentage() const { return pointsPercentage_; }
    [[nodiscard]] const std::vector<double>& starPercentages() const { return starPercentages_; }
    [[nodiscard]] const std::vector<double>& starPoints() const { return starPoints_; }

    void dispose() override;

private:
    void updateVariables();

    std::vector<double> starPoints_;
    std::vector<double> starPercentages_;
    double currentPoints_ = 0;
    bool pointsSet_ = false;
    double maximum_ = 0;
    double pointsPercentage_ = 0;
    int lightedStarsNumber_ = 0;
    int topBubblesDone_ = 0;
    int cannonBubbleCounter_ = 0;
    Broadcast broadcast_;
    SetVariable setVariable_;
};

} // namespace tovik
