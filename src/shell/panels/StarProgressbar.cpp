/*
 * Shows the level's score as an upright bar whose filler is uncovered from the bottom by a clip
 * rectangle, with star marks standing along it. `construct` uses the length and turn that
 * `applyConfig` reads. Each broadcast is only a signal: the handlers fetch the score state through
 * `model` and do nothing without one. The first points change after a reset places the marks, and
 * later ones only move the fill. Marks are kept from level to level and emptied on reset.
 */
#include "shell/panels/StarProgressbar.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/store/Assets.h"
#include "assets/store/EmbeddedFiles.h"
#include "field/GameScene.h"
#include "field/GameSceneState.h"
#include "platform/core/Log.h"
#include "platform/core/Loose.h"
#include "platform/display/Image.h"
#include "platform/motion/AnimationClock.h"
#include "platform/particles/ParticleConfig.h"
#include "platform/particles/ParticleSystem.h"
#include "ui/extension/Scale3Image.h"
#include "ui/managers/UIManager.h"
#include "ui/view/UIFactory.h"

namespace tovik {
namespace {

/// Along the bar: a cap of 25 units at each end and a stretching middle of 50.
constexpr float kCap = 25;
constexpr float kMiddle = 50;
/// A star's centre stands this far above its mark place.
constexpr float kStarLift = 10;
constexpr double kBurstSeconds = 0.2;
// The longest a burst may stay, in frames: `endBurst` runs then even if the particle system has
// not reported its end.
constexpr int kBurstFrames = 60;

// Empty until a source is set; `model` then falls back to the running scene.
std::function<const GameSceneState*()>& modelSource() {
    static std::function<const GameSceneState*()> source;
    return source;
}

/// The burst's configuration, parsed once for every star.
const std::optional<ParticleConfig>& fireConfig() {
    // A failure is stored as well, so the warning is logged once and the stars light without
    // sparks from then on.
    static const std::optional<ParticleConfig> config = [] {
        std::string error;
        const auto text = EmbeddedFiles::text("FireConfig", &error);
        if (!text) {
            log::warn("WARNING! The stars' burst has no configuration: {}", error);
            return std::optional<ParticleConfig>{};
        }
        auto parsed = readParticleConfig(*text, "FireConfig", &error);
        if (!parsed) {
            log::warn("WARNING! {}", error);
        }
        return parsed;
    }();
    return config;
}

std::shared_ptr<Image> starImage(std::string_view key) {
    auto texture = UIFactory::inst().getTexture(key);
    if (!texture) {
        log::warn("WARNING! No texture {} for the star progress bar", key);
        return nullptr;
    }
    auto image = make<Image>(texture);
    // Scaled evenly by width: a texture 144 wide gets 72 / 144 = 0.5. The result is null when the
    // texture is missing, so callers check it.
    const float scale = StarProgressbarStar::STAR_SIZE / image->width();
    image->setScale(scale);
    return image;
}

std::shared_ptr<Scale3Image> barImage(std::string_view key, float length) {
    auto texture = UIFactory::inst().getTexture(key);
    if (!texture) {
        log::warn("WARNING! No texture {} for the star progress bar", key);
        return nullptr;
    }
    auto image =
        make<Scale3Image>(std::make_shared<Scale3Textures>(texture, kCap, kMiddle, Scale3Textures::DIRECTION_VERTICAL));
    // Only the middle takes up the length: a bar of 500 keeps two caps of 25 and stretches the
    // middle to 450.
    image->setHeight(length);
    return image;
}

} // namespace

void StarProgressbarStar::created() {
    Sprite::created();
    litImage_ = starImage("gui/star_progressbar_star");
    emptyImage_ = starImage("gui/star_progressbar_star_empty");
    for (const auto& image : {litImage_, emptyImage_}) {
        if (image) {
            addChild(image);
        }
    }
    if (litImage_) {
        litImage_->setVisible(false);
    }
    const Rect area = bounds(this);
    // The pivot lies below the star's centre, which lifts the star above its position. An area of
    // 72 by 72 at the origin gives the pivot (36, 46), so the centre stands 10 above the point
    // given to `setPosition`.
    setPivot(area.x + area.width / 2, area.y + area.height / 2 + kStarLift);
}

StarProgressbarStar& StarProgressbarStar::setActive(bool value) {
    // An unchanged value stops here, so a star that is already lit does not burst or sound again
    // when the next star's broadcast lights it once more.
    if (value == lit_) {
        return *this;
    }
    lit_ = value;
    if (litImage_) {
        litImage_->setVisible(lit_);
    }
    if (emptyImage_) {
        emptyImage_->setVisible(!lit_);
    }
    if (lit_) {
        burst();
        if (ISoundManager* sound = UIManager::inst().sound()) {
            sound->playByKey("StarObtain_" + std::to_string(number_));
        }
    }
    return *this;
}

StarProgressbarStar& StarProgressbarStar::setPosition(Point point) {
    setX(point.x);
    setY(point.y);
    return *this;
}

void StarProgressbarStar::burst() {
    const auto& config = fireConfig();
    auto texture = Assets::hasInstance() ? Assets::instance().particlesTexturesHASH("bubble_1") : nullptr;
    if (!config || !texture) {
        return;
    }
    // Ends a burst still running, so that a star never has more than one particle system and one
    // delayed call.
    endBurst();
    burst_ = make<ParticleSystem>(*config, texture);
    // Measured in this sprite's own coordinates, so the sparks start from the centre of the lit
    // star; without its image they start at the origin.
    const Rect area = litImage_ ? litImage_->bounds(this) : Rect{};
    burst_->setX(area.x + area.width / 2);
    burst_->setY(area.y + area.height / 2);
    addChild(burst_);
    AnimationClock::shared().add(burst_);
    burst_->start(kBurstSeconds);
    burst_->addEventListener(ParticleSystem::COMPLETE, this, &StarProgressbarStar::endBurst);
    // Two things can end the burst, its COMPLETE event or this delay. Whichever comes first runs
    // `endBurst`, which calls the other off.
    burstEnd_ = AnimationClock::shared().delayCall(this, Duration::frames(kBurstFrames), [this] { endBurst(); });
}

void StarProgressbarStar::endBurst() {
    if (burstEnd_) {
        burstEnd_->cancel();
        burstEnd_.reset();
    }
    if (burst_) {
        // The member is emptied first, so a nested call finds no burst, while the local copy keeps
        // the system alive until it is off the clock and off the sprite.
        const auto burst = burst_;
        burst_.reset();
        burst->removeEventListener(ParticleSystem::COMPLETE, this, &StarProgressbarStar::endBurst);
        AnimationClock::shared().remove(burst.get());
        burst->removeFromParent(true);
    }
}

void StarProgressbarStar::dispose() {
    endBurst();
    Sprite::dispose();
}

void StarProgressbar::applyConfig() {
    const Value& properties = description_["properties"];
    if (properties["orientation"].isText() && properties["orientation"].textOr("") == ORIENTATION_HORIZONTAL) {
        turn_ = std::numbers::pi / 2;
    }
    const double size = loose::toNumber(properties["lineSize"]);
    // Text that is no number, and 0, leave the default of 500. A fraction is cut off, so 420.7
    // becomes 420.
    if (std::isfinite(size) && size != 0) {
        lineSize_ = static_cast<int>(size);
    }
    UIComponent::applyConfig();
    // The length is the height even for a horizontal bar, because the bar is built upright and
    // turned as a whole in `construct`.
    setHeight(static_cast<float>(lineSize_));
}

void StarProgressbar::construct() {
    UIComponent::construct();
    display_ = make<Sprite>();
    addChild(display_);
    fillContainer_ = make<Sprite>();
    filler_ = barImage("gui/star_progressbar_filler", static_cast<float>(lineSize_));
    if (filler_) {
        fillContainer_->addChild(filler_);
        markX_ = std::trunc(filler_->width() / 2);
    }
    display_->addChild(fillContainer_);
    // Clips the filler to nothing; without this it would show in full until the first score. It
    // needs `fillContainer_` and `filler_` to be made already.
    fillTo(0, 0);
    glass_ = barImage("gui/star_progressbar_upperglass_white", static_cast<float>(lineSize_));
    if (glass_) {
        // Added after the filler so that it lies on top; the marks join the bar itself later and
        // so stand above both.
        display_->addChild(glass_);
    }
    setRotation(static_cast<float>(turn_));
    doNotReajust_ = true;
}

void StarProgressbar::initListeners() {
    UIComponent::initListeners();
    addEventListener(GameSceneStateEvent::GAME_DATA_RESET, this, &StarProgressbar::onReset);
    addEventListener(GameSceneStateEvent::POINTS_CHANGE, this, &StarProgressbar::onPointsChange);
    addEventListener(GameSceneStateEvent::STAR_LIGHT, this, &StarProgressbar::onStarLighted);
}

void StarProgressbar::setModelSource(std::function<const GameSceneState*()> source) {
    modelSource() = std::move(source);
}

const GameSceneState* StarProgressbar::model() {
    if (modelSource()) {
        return modelSource()();
    }
    GameScene* scene = GameScene::current();
    return scene != nullptr ? &scene->state() : nullptr;
}

void StarProgressbar::fillTo(double percentage, int frames) {
    const double target = lineSize_ * percentage / 100;
    // The old tween must go first, or two would write `fill_` in turn. The new one sets out from
    // the current fill, so quick score changes run on without a jump.
    if (tween_) {
        tween_->cancel();
        tween_.reset();
    }
    if (frames <= 0) {
        setFill(target);
        return;
    }
    tween_ = AnimationClock::shared().tween(this, Duration::frames(frames), Ease::EaseOutQuad);
    tween_->animate({[this] { return fill_; }, [this](double value) { setFill(value); }}, target);
}

void StarProgressbar::setFill(double fill) {
    fill_ = fill;
    // `fill_` keeps the raw value and only the picture is limited. On a bar of 500, 40 percent
    // gives a fill of 200 and a clip from y 300 with height 200; 120 percent gives a fill of 600
    // but shows 500.
    const double shown = std::clamp(fill, 0.0, static_cast<double>(lineSize_));
    const float width = filler_ ? filler_->width() : 0;
    fillContainer_->setClipRect(Rect{0, static_cast<float>(lineSize_ - shown), width, static_cast<float>(shown)});
}

void StarProgressbar::onReset() {
    for (const auto& mark : marks_) {
        // Emptied quietly: no burst, no sound.
        mark->setActive(false);
    }
    fillTo(0, 0);
    // The next level may have other thresholds, so the marks are to be placed anew at its first
    // points change.
    placed_ = false;
}

void StarProgressbar::onPointsChange() {
    const GameSceneState* state = model();
    if (state == nullptr) {
        return;
    }
    if (!placed_ && !state->starPercentages().empty()) {
        // Each mark stands where the fill lights its star; the levels keep their thresholds a star apart.
        const auto& percentages = state->starPercentages();
        for (std::size_t i = 0; i < percentages.size(); ++i) {
            // Marks from earlier levels are used again and only the lacking ones are made. Their
            // numbers start at 1, which picks the sound key, "StarObtain_1" for the first.
            if (i >= marks_.size()) {
                auto mark = make<StarProgressbarStar>(static_cast<int>(i) + 1);
                marks_.push_back(mark);
                addChild(mark);
            }
            // Cancels the bar's own turn, so the stars stay upright on a horizontal bar too.
            marks_[i]->setRotation(static_cast<float>(-turn_));
            // y runs down from the top while the fill rises from the bottom: a threshold of 60 on
            // a bar of 500 stands at 500 - 300 = 200.
            marks_[i]->setPosition(
                {static_cast<float>(markX_), static_cast<float>(lineSize_ - lineSize_ * percentages[i] / 100)});
        }
        placed_ = true;
    }
    fillTo(state->pointsPercentage());
}

void StarProgressbar::onStarLighted() {
    const GameSceneState* state = model();
    if (state == nullptr) {
        return;
    }
    // A negative count becomes 0 before the cast; unsigned, it would turn into a huge number and
    // light every mark.
    const auto lit = static_cast<std::size_t>(std::max(0, state->lightedStarsNumber()));
    for (std::size_t i = 0; i < lit && i < marks_.size(); ++i) {
        marks_[i]->setActive(true);
    }
}

void StarProgressbar::dispose() {
    // The tween's functions hold `this`, so it is stopped before the bar goes.
    if (tween_) {
        tween_->cancel();
        tween_.reset();
    }
    marks_.clear();
    UIComponent::dispose();
}

} // namespace tovik
