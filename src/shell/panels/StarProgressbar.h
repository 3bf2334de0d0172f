#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Value.h"
#include "platform/display/Sprite.h"
#include "ui/view/UIComponent.h"

namespace tovik {

class DelayedCall;
class Event;
class GameSceneState;
class Image;
class ParticleSystem;
class Scale3Image;
class Tween;

/// One star mark of the progress bar: lit or empty, upright whatever the bar's turn. Lighting it bursts sparks and
/// plays its number's sound.
class StarProgressbarStar : public Sprite {
public:
    static constexpr float STAR_SIZE = 72;

    explicit StarProgressbarStar(int number) : number_(number) {}

    [[nodiscard]] int number() const { return number_; }
    [[nodiscard]] bool isActive() const { return lit_; }
    StarProgressbarStar& setActive(bool value = true);
    StarProgressbarStar& setPosition(Point point);
    /// Takes away a burst still running.
    void dispose() override;

protected:
    void created() override;

private:
    void burst();
    void endBurst();

    int number_;
    bool lit_ = false;
    std::shared_ptr<Image> litImage_;
    std::shared_ptr<Image> emptyImage_;
    std::shared_ptr<ParticleSystem> burst_;
    std::shared_ptr<DelayedCall> burstEnd_;
};

/// How far the points of the level have come towards its highest star threshold: a filler that rises from the
/// bottom end under a glass, and one star mark per threshold that lights once the points pass it. It follows the
/// score model's broadcasts only ("gameDataReset", "gameDataPointsChange", "gameDataStarLighted"); one bar serves
/// every level of a run. The layouts place it as "hardcode_starProgress", with "orientation" ("vertical" or
/// "horizontal", turned a quarter clockwise) and "lineSize" (its length, 500 by default).
class StarProgressbar : public UIComponent {
public:
    static constexpr const char* ORIENTATION_VERTICAL = "vertical";
    static constexpr const char* ORIENTATION_HORIZONTAL = "horizontal";
    static constexpr int DEFAULT_LINE_SIZE = 500;

    explicit StarProgressbar(Value description = {}) : UIComponent(std::move(description)) {}

    [[nodiscard]] int lineSize() const { return lineSize_; }
    [[nodiscard]] double turn() const { return turn_; }
    /// The filler's shown height, from the bottom end.
    [[nodiscard]] double fill() const { return fill_; }
    [[nodiscard]] const std::vector<std::shared_ptr<StarProgressbarStar>>& marks() const { return marks_; }
    /// Fills to a percentage of the bar over `frames` frames (at once for 0).
    void fillTo(double percentage, int frames = 10);

    /// The score model that the broadcasts speak of: the running field's (tests may set another).
    static void setModelSource(std::function<const GameSceneState*()> source);

    void dispose() override;

protected:
    void applyConfig() override;
    void construct() override;
    void initListeners() override;

private:
    [[nodiscard]] static const GameSceneState* model();
    void onReset();
    void onPointsChange();
    void onStarLighted();
    void setFill(double fill);

    int lineSize_ = DEFAULT_LINE_SIZE;
    double turn_ = 0;
    double markX_ = 0;
    double fill_ = 0;
    bool placed_ = false;
    std::shared_ptr<Sprite> display_;
    std::shared_ptr<Sprite> fillContainer_;
    std::shared_ptr<Scale3Image> filler_;
    std::shared_ptr<Scale3Image> glass_;
    std::vector<std::shared_ptr<StarProgressbarStar>> marks_;
    std::shared_ptr<Tween> tween_;
};

} // namespace tovik
