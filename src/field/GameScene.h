#pragma once

#include "field/Baskets.h"
#include "field/BubbleGrid.h"
#include "field/Cannon.h"
#include "field/CannonUserInputController.h"
#include "field/CeilingStars.h"
#include "field/FieldInterfaces.h"
#include "field/FieldParticles.h"
#include "field/FieldPhysics.h"
#include "field/FrameTimeline.h"
#include "field/GameSceneEvent.h"
#include "field/GameSceneState.h"
#include "field/LevelFile.h"
#include "field/Matcher.h"
#include "field/ShotController.h"
#include "field/ShotsCounter.h"
#include "field/Spinner.h"
#include "platform/display/Sprite.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tovik {

class Clock;
class Image;
class Random;
class Texture;

/// What the field is given besides its level: the source of chance and the optional pieces that other layers
/// provide. A piece left empty is simply not there.
struct GameSceneServices {
    Random* random = nullptr;
    /// The time of the field's millisecond rules (a super fly's pause between copies, a crab's life); the shared
    /// clock unless given. A field stepped faster or slower than it is shown gives it a clock stepped with its frames,
    /// so that the same seed plays the same game on any machine.
    const Clock* clock = nullptr;
    std::shared_ptr<IFieldSounds> sounds;
    std::shared_ptr<IGameBackground> background;
    std::shared_ptr<ICharacter> character;
    std::shared_ptr<IFlies> flies;
    std::shared_ptr<IBoosterRules> boosters;
    /// The field's own pictures by name (the baskets, the ceiling stars, the aim line's dots); none draws none.
    std::function<std::shared_ptr<Texture>(const std::string& name)> textures;
    /// The embedded pictures by member (the side border strips, which repeat); none draws no borders.
    std::function<std::shared_ptr<Texture>(const std::string& member)> embeddedTextures;
    /// The field's particle effects; none shows none.
    FieldParticles::Maker particles;
};

/// The play field of one level: it owns the physics world, the grid, the cannon with its shot, the matcher, the
/// baskets, the aim line and the score model, and steps them once a frame. It reports to its owner through
/// `GameSceneEvent`s. At most one field runs at a time, reachable as `current()`.
class GameScene : public Sprite {
public:
    static constexpr int GAME_STAGE_TOUCH_GAP_HORIZONTAL = 50;
    static constexpr int BASKETS_VIEW_WIDTH = 750;

    GameScene(LevelFile level, GameSceneServices services);
    ~GameScene() override;

    [[nodiscard]] static GameScene* current() { return current_; }

    std::string ident;
    std::optional<std::string> gameOverStatus;

    /// Starts loading the background; "gamePrototypeGameLoaded" follows once it is ready.
    void initContent();
    /// Set-up step 1; runs when the field reaches the stage, and may be called directly by a host without one.
    void handler_addedToStage();
    /// One frame: the field's own delayed calls, then, once it runs, aim, flight, physics and falling bodies.
    void advanceTime(double seconds);

    void gameOver(const std::string& status);
    void setCannonBallsCounter(int value, bool checkCounter = false);
    void addBubblesInCannon(int amount, bool checkCounter = false);
    [[nodiscard]] int cannonBallsCounter() const { return cannonBallsCounter_; }
    void blockCannon(bool needBlock);
    [[nodiscard]] bool cannonBlocked() const { return cannonBlocked_; }
    void createCannon() { shot_.createCannon(); }
    void changeBubbles() { shot_.changeBubbles(); }
    void continueCheckEnd() { baskets_.continueCheckEnd(); }
    /// Scales the field to a container's height and centres it across.
    void scaleToContainer(float containerWidth, float containerHeight);

    /// Aiming: a pointer at a field position; the firing zones turn the sense and show or hide the line.
    void setCannonAngle(Point pointer) { shot_.setCannonAngle(pointer); }
    void setNormalAngle() { shot_.setInverted(false); }
    void setInvertedAngle() { shot_.setInverted(true); }
    void showAim();
    void hideAim();
    /// Builds the touch zones over `detector` (the frame around the field), inactive until play starts.
    void initUserControls(std::shared_ptr<DisplayObject> detector);
    [[nodiscard]] CannonUserInputController* userActionsController() const { return userActions_.get(); }
    /// A release in a firing zone.
    void fireCannonZoneClick() { shot_.fireCannonZoneClick(); }
    void usePerk_TMP(const std::string& type);

    // What the bubble kinds, boosters and flies use.
    [[nodiscard]] std::vector<Ref<PhysicsBody>> findNeighborhoods(PhysicsBody& body, bool includeMaster) const;
    Ref<PhysicsBody> addStaticBubble(const BallSpec& ball, int x, int y) { return grid_.addStaticBubble(ball, x, y); }
    void destroyBall(PhysicsBody& body) { matcher_.destroyBall(body); }
    void strewBalls(const std::vector<Ref<PhysicsBody>>& bodies) { baskets_.strewBalls(bodies); }
    [[nodiscard]] Bubble* bubbleOf(const PhysicsBody& body) const;
    [[nodiscard]] const std::vector<Ref<PhysicsBody>>& liveObjects() const { return baskets_.liveObjects(); }
    [[nodiscard]] std::vector<Ref<PhysicsBody>>& bombDestroyList() { return matcher_.bombDestroyList(); }
    [[nodiscard]] const std::vector<std::string>& obstaclesList() const { return grid_.obstaclesList(); }
    [[nodiscard]] std::vector<std::string>& superAvBallTypes() { return grid_.superAvBallTypes(); }
    [[nodiscard]] std::vector<Booster>& boosters() { return boosters_; }
    /// Where the boosters come from: the player's stock; without one each booster's own `count`.
    void setBoosterStock(std::shared_ptr<IBoosterStock> stock) { boosterStock_ = std::move(stock); }
    [[nodiscard]] int boosterAmount(const Booster& booster) const;
    void spendBooster(Booster& booster);

    [[nodiscard]] Cannon& cannon() { return *cannon_; }
    [[nodiscard]] BubbleShuffler& cannonQueue() { return *cannonQueue_; }
    [[nodiscard]] GameSceneState& state() { return *state_; }
    [[nodiscard]] const LevelFile& config() const { return level_; }
    [[nodiscard]] BubbleGrid& grid() { return grid_; }
    [[nodiscard]] ShotController& shot() { return shot_; }
    [[nodiscard]] Matcher& matcher() { return matcher_; }
    [[nodiscard]] Baskets& baskets() { return baskets_; }
    [[nodiscard]] Spinner& spinner() { return *spinner_; }
    [[nodiscard]] CeilingStars* ceilingStars() const { return ceilingStars_.get(); }
    [[nodiscard]] ShotsCounter* shotsCounter() const { return shotsCounter_.get(); }
    [[nodiscard]] FieldPhysics& physics() { return physics_; }
    [[nodiscard]] FrameTimeline& timeline() { return timeline_; }
    [[nodiscard]] FieldParticles& particles() { return particles_; }
    [[nodiscard]] Random& random() { return *random_; }
    [[nodiscard]] const Clock& clock() const;
    [[nodiscard]] Point cannonPoint() const { return cannonPoint_; }
    [[nodiscard]] int pointsIncrA() const { return pointsIncrA_; }
    [[nodiscard]] int pointsIncrB() const { return pointsIncrB_; }
    [[nodiscard]] bool isRunning() const { return running_; }
    /// A developer's pause: the frame step does nothing while it lasts; the field's delayed calls still count.
    void setPaused(bool paused) { paused_ = paused; }
    [[nodiscard]] bool paused() const { return paused_; }
    [[nodiscard]] ICharacter* character() const { return services_.character.get(); }
    [[nodiscard]] IFlies* flies() const { return services_.flies.get(); }

    [[nodiscard]] int points() const { return state_ ? state_->points() : 0; }
    void addPoints(int points);
    void playSound(const std::string& key, SoundStart start = SoundStart::Once, int repetitions = 1);
    void stopSound(const std::string& key, double fadeSeconds = 0);
    void dispatch(const char* type, std::shared_ptr<Object> object = nullptr, bool bubbles = false);
    /// The burst of a popped bubble at a field position, in the bubble's colour, over the grid.
    void showPop(Point at, std::uint32_t colour);
    /// Plays once, at 30 pictures a second, the pictures whose names are `prefix` and "_01", "_02" ... centred on
    /// `at` in `layer`, and takes them away 20 frames later; nothing when there are none.
    void showFrames(const std::string& prefix, DisplayObjectContainer& layer, Point at);
    /// Puts a view just under the baskets' front, over everything that falls (the flies).
    void addUnderBasketsFront(const std::shared_ptr<DisplayObject>& view);
    /// Refreshes the ceiling goal of the score model.
    void checkTopBubbles();
    /// Empty cells of the ceiling row.
    [[nodiscard]] int cellingEmptyCells() const;
    /// The scroll after set-up (true) or after a shot (false).
    void checkLines(bool isStartLevel);
    void startGame();

    // Layers, bottom to top.
    Ref<Sprite> MAIN_GAME_LAYER;
    Ref<Sprite> BACKGROUND_LAYER;
    std::shared_ptr<Image> bgTiledBorderLeft;
    std::shared_ptr<Image> bgTiledBorderRight;
    Ref<Sprite> CHARS_LAYER;
    Ref<Sprite> FIELD_LAYER;
    Ref<Sprite> _ballsGraphicsContainer;
    Ref<Sprite> _liveBallsGraphicsContainer;
    Ref<Sprite> CANNON_FIRED_BUBBLES;
    Ref<Sprite> USER_CONTROLS_LAYER;

    void dispose() override;

protected:
    void created() override;

private:
    friend class BubbleGrid;
    friend class ShotController;
    friend class Matcher;
    friend class Baskets;

    void handler_touch(Event& event);
    void handler_activate();
    void handler_deactivate();
    void handler_continueAddedTostage2();
    void handler_continueAddedTostage3();
    void initPhysicsSpace();
    void createBaskets();
    void raiseBasketsFront();
    [[nodiscard]] std::shared_ptr<Texture> texture(const std::string& name) const;

    inline static GameScene* current_ = nullptr;

    LevelFile level_;
    GameSceneServices services_;
    Random* random_;
    Point cannonPoint_;
    int pointsIncrA_;
    int pointsIncrB_;
    int cannonBallsCounter_ = 0;
    bool cannonBlocked_ = false;
    bool running_ = false;
    bool paused_ = false;
    bool setUpStarted_ = false;
    /// The score model was made off the stage: its reset has yet to reach the frame around the field.
    bool resetUnheard_ = false;
    bool disposed_ = false;

    FrameTimeline timeline_;
    FieldPhysics physics_;
    Ref<Cannon> cannon_;
    std::unique_ptr<BubbleShuffler> cannonQueue_;
    Ref<GameSceneState> state_;
    std::unique_ptr<Spinner> spinner_;
    BubbleGrid grid_;
    ShotController shot_;
    Matcher matcher_;
    Baskets baskets_;
    FieldParticles particles_;
    std::vector<Booster> boosters_;
    std::shared_ptr<IBoosterStock> boosterStock_;
    std::vector<std::string> startBalls_;
    std::vector<std::string> excluded_;
    // The view of every body that carries one, by the body's serial, so that walks over it keep one order.
    std::map<std::uint64_t, Ref<Bubble>> bubbles_;
    std::vector<PhysicsSpace::ListenerId> listeners_;
    Ref<CannonUserInputController> userActions_;
    Ref<CeilingStars> ceilingStars_;
    Ref<Image> basketsView_;
    Ref<ShotsCounter> shotsCounter_;
    std::vector<std::shared_ptr<Texture>> popFrames_;
    std::map<std::string, std::vector<std::shared_ptr<Texture>>> frameAnimations_;
    Ref<Image> basketsCropped_;
    std::weak_ptr<EventDispatcher> touchStage_;
    std::weak_ptr<EventDispatcher> backgroundModeStage_;
    bool loadedDispatched_ = false;
};

} // namespace tovik
