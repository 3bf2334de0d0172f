/*
 * Runs one level's field from set-up through play to disposal. Set-up is a chain of delayed steps
 * on the frame timeline: handler_addedToStage() builds the layers, the grid follows, then the
 * physical stage, then play, and the opening scroll in checkLines() ends in startGame().
 * advanceTime() drives it all, ticking the timeline first and then, once the field runs, the aim
 * line, the shot, the physics and the falling bodies. The parts reach each other through the
 * scene, so they share its counters, its layers and its blocked, running and disposed flags.
 */
#include "field/GameScene.h"

#include "field/BubbleFactory.h"
#include "field/FallingLayer.h"
#include "field/background/FieldBorders.h"
#include "field/bubbles/ClipLook.h"
#include "model/input/ActivationEvents.h"
#include "model/input/InteractiveZone.h"
#include "model/settings/ApplicationProperties.h"
#include "model/settings/ConfigBubbles.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"
#include "platform/input/TouchEvent.h"
#include "ui/managers/UIVariablesManager.h"

#include <algorithm>

namespace tovik {

// The initialisers read the members level_ and services_, since the parameters have been moved
// from, so those two must stay declared before the members that use them. The level's own point
// values win over the configured ones. The score model does not exist until created(), and nothing
// here may use state_.
GameScene::GameScene(LevelFile level, GameSceneServices services)
    : level_(std::move(level)), services_(std::move(services)),
      random_(services_.random ? services_.random : &Random::shared()),
      cannonPoint_{static_cast<float>(ApplicationProperties::SCENE_CENTER_X),
                   static_cast<float>(ApplicationProperties::GAME_FIELD_Y + ApplicationProperties::GAME_FIELD_HEIGHT() -
                                      ApplicationProperties::GAME_CHARACTER_HEIGHT())},
      pointsIncrA_(level_.pointsA.value_or(static_cast<int>(ConfigBubbles::bubblePointsA().value()))),
      pointsIncrB_(level_.pointsB.value_or(static_cast<int>(ConfigBubbles::bubblePointsB().value()))), grid_(*this),
      shot_(*this), matcher_(*this), baskets_(*this) {
    setTouchGroup(true);
    current_ = this;
    BubbleFactory::currentScene = this;
    BubbleFactory::AVAILABLE_TYPES.clear();
    startBalls_ = level_.startBalls;
    cannon_ = make<Cannon>();
    cannonQueue_ =
        std::make_unique<BubbleShuffler>(std::vector<std::string>{"0", "1", "2", "3", "4", "5"}, "rand", *random_);
    setVisible(false);
}

// A newer field may have taken over as the current one; then its registration must be left alone.
GameScene::~GameScene() {
    if (current_ == this) {
        current_ = nullptr;
        BubbleFactory::currentScene = nullptr;
    }
}

void GameScene::created() {
    Sprite::created();
    // The score model speaks to the whole display tree: the star bar and the counters sit in the frame around the
    // field, not in it.
    state_ = make<GameSceneState>(
        level_,
        [this](const std::string& type) {
            if (Stage* shown = stage()) {
                shown->broadcastEventWith(type);
            } else {
                // A reset reported while there is no stage reaches only the field's own children,
                // so it is remembered and handler_addedToStage() repeats it to the whole stage.
                // Other event types are not repeated.
                resetUnheard_ = resetUnheard_ || type == GameSceneStateEvent::GAME_DATA_RESET;
                broadcastEventWith(type);
            }
        },
        [](const std::string& name, const std::string& text) {
            UIVariablesManager::current().setVariable(name, Value(text));
        });
    addEventListener(display_events::ADDED_TO_STAGE, this, &GameScene::handler_addedToStage);
}

void GameScene::initContent() {
    if (services_.background) {
        services_.background->init([this] {
            // Keeps GAME_LOADED from going out twice, or after disposal, if the background calls
            // back again or late.
            if (!disposed_ && !loadedDispatched_) {
                loadedDispatched_ = true;
                dispatch(GameSceneEvent::GAME_LOADED);
            }
        });
    } else {
        // Without a picture to wait for, the field is ready on the next frame, never inside this call.
        timeline_.after(0, [this] { dispatch(GameSceneEvent::GAME_LOADED); });
    }
}

// Routes three kinds of contact to the shot: ball against resting bubble, the ball's sensor
// against resting bubble, and ball against wall. Call it once per field, or each contact would be
// handled twice; setUpStarted_ sees to that.
void GameScene::initPhysicsSpace() {
    using namespace std::placeholders;
    auto& space = physics_.space();
    listeners_.push_back(space.addBeginListener(InteractionKind::Collision, physics_.staticBubbleType,
                                                physics_.cannonBallType,
                                                [this](const Interaction& i) { shot_.handler_collision(i); }));
    listeners_.push_back(space.addBeginListener(InteractionKind::Sensor, physics_.staticBubbleType,
                                                physics_.cannonSensorType,
                                                [this](const Interaction& i) { shot_.handler_sensorCollision(i); }));
    listeners_.push_back(space.addBeginListener(InteractionKind::Collision, physics_.wallType, physics_.cannonBallType,
                                                [this](const Interaction& i) { shot_.handler_wallCollision(i); }));
}

// Set-up happens once, whether it is reached by the stage event or by a host's direct call, and it
// is not repeated when the field leaves the stage and comes back.
void GameScene::handler_addedToStage() {
    if (setUpStarted_ || disposed_) {
        return;
    }
    setUpStarted_ = true;
    // The star bar of the frame still shows the last level's marks and stars until it hears of the new model.
    if (Stage* shown = stage(); shown != nullptr && resetUnheard_) {
        resetUnheard_ = false;
        shown->broadcastEventWith(GameSceneStateEvent::GAME_DATA_RESET);
    }
    MAIN_GAME_LAYER = make<Sprite>();
    BACKGROUND_LAYER = make<Sprite>();
    CHARS_LAYER = make<Sprite>();
    FIELD_LAYER = make<Sprite>();
    _ballsGraphicsContainer = make<Sprite>();
    _liveBallsGraphicsContainer = make<FallingLayer>();
    CANNON_FIRED_BUBBLES = make<Sprite>();
    // Made here but added to the field only in handler_continueAddedTostage3(), which puts it
    // above MAIN_GAME_LAYER. scaleToContainer() relies on it existing as soon as MAIN_GAME_LAYER
    // does.
    USER_CONTROLS_LAYER = make<Sprite>();
    const float width = static_cast<float>(ApplicationProperties::GAME_FIELD_WIDTH());
    const float height = static_cast<float>(ApplicationProperties::GAME_FIELD_HEIGHT());
    FIELD_LAYER->setTouchable(false);
    // The resting bubbles are cut off at the height of the baskets' sensor, while the falling ones
    // below may be drawn down to the field's bottom.
    FIELD_LAYER->setClipRect(Rect{0, 0, width, FieldPhysics::BASKETS_SENSOR_Y});
    _liveBallsGraphicsContainer->setTouchable(false);
    _liveBallsGraphicsContainer->setClipRect(Rect{0, 0, width, height});
    addChild(MAIN_GAME_LAYER);
    MAIN_GAME_LAYER->addChild(BACKGROUND_LAYER);
    MAIN_GAME_LAYER->addChild(CHARS_LAYER);
    MAIN_GAME_LAYER->addChild(FIELD_LAYER);
    MAIN_GAME_LAYER->addChild(_liveBallsGraphicsContainer);
    MAIN_GAME_LAYER->addChild(CANNON_FIRED_BUBBLES);
    if (auto picture = services_.background ? services_.background->view() : nullptr) {
        BACKGROUND_LAYER->addChildAt(picture, 0);
    }
    if (services_.embeddedTextures) {
        const auto tinted =
            FieldBorders::addTo(*BACKGROUND_LAYER, services_.embeddedTextures("gameSceneBorderRoot"),
                                services_.embeddedTextures("gameSceneBorderColoriser"),
                                services_.background ? services_.background->fillColour() : 0xFFFFFF, width, height);
        bgTiledBorderLeft = tinted.left;
        bgTiledBorderRight = tinted.right;
    }
    // Comes after FIELD_LAYER has joined MAIN_GAME_LAYER, because the baskets are inserted at that
    // layer's index.
    createBaskets();

    initPhysicsSpace();
    CHARS_LAYER->setPosition(cannonPoint_.x, cannonPoint_.y);
    if (services_.character) {
        services_.character->bind(*cannon_);
        if (auto heroes = services_.character->view()) {
            CHARS_LAYER->addChild(heroes);
        }
    }
    // The first callback accepts polygon shapes except those of the ceiling. The second turns a
    // one-character key such as "2" into "aim/dot_2" and a key of any other length into the white
    // dot.
    spinner_ = std::make_unique<Spinner>(
        physics_.space(), cannonPoint_, FieldPhysics::FILTER_CANNONBALL,
        [this](const PhysicsShape& shape) { return shape.isPolygon() && shape.body() != physics_.ceiling(); },
        [this](const std::string& key) {
            return texture(key.size() == 1 ? "aim/dot_" + key : std::string("aim/dot_white"));
        });
    FIELD_LAYER->addChild(spinner_->view());
    // Missing pictures are skipped, so the list may be shorter than seven or empty; showPop()
    // spreads its time over however many there are.
    for (int i = 1; i <= 7; ++i) {
        if (auto frame = texture("explosions/pop_0" + std::to_string(i))) {
            popFrames_.push_back(std::move(frame));
        }
    }
    shotsCounter_ = make<ShotsCounter>(texture("gui/shots_counter"));
    shotsCounter_->setPosition(static_cast<float>(ApplicationProperties::GAME_FIELD_X +
                                                  ClipLook::skinNumber("scene.interface.bubbleCounter.x", 190)),
                               static_cast<float>(ApplicationProperties::GAME_FIELD_Y +
                                                  ApplicationProperties::GAME_FIELD_HEIGHT() +
                                                  ClipLook::skinNumber("scene.interface.bubbleCounter.y", -150)));
    // The level's own number of shots is not set yet; it arrives in
    // handler_continueAddedTostage2(), which updates this counter too.
    shotsCounter_->setShots(cannonBallsCounter_);
    CANNON_FIRED_BUBBLES->addChild(shotsCounter_);
    ceilingStars_ = make<CeilingStars>(texture("gui/star_top"));
    ceilingStars_->setPosition(-29, 29);
    FIELD_LAYER->addChild(ceilingStars_);
    FIELD_LAYER->addChild(_ballsGraphicsContainer);
    physics_.createCeiling();
    // Comes after spinner_ is made, since blocking can also hide the aim line.
    blockCannon(true);
    // The grid is built 30 frames from now, the physical stage follows at 60 and play at 70. All
    // of these wait in timeline_, so dispose() cancels whichever have not run, and a host must
    // keep calling advanceTime() for set-up to finish.
    timeline_.after(30, [this] {
        grid_.build(level_);
        timeline_.after(30, [this] { handler_continueAddedTostage2(); });
    });
}

// Both pictures are needed: with either missing no baskets are drawn, and the code that handles
// the front later finds it null.
void GameScene::createBaskets() {
    auto back = texture("gui/baskets");
    auto front = texture("gui/baskets_mask");
    if (!back || !front) {
        return;
    }
    // Widened to the drawn width with its shape kept.
    const auto place = [](Image& image) {
        image.setTouchable(false);
        image.setScale(static_cast<float>(BASKETS_VIEW_WIDTH) / image.width());
        // With a drawn width of 750 the left edge lands at 320 - 375 - 4 = -59, so the picture
        // overhangs the field on the left.
        image.setPosition(320 - BASKETS_VIEW_WIDTH / 2.0f - 4,
                          static_cast<float>(ApplicationProperties::GAME_FIELD_HEIGHT()) - image.height() + 22);
    };
    basketsView_ = make<Image>(back);
    place(*basketsView_);
    basketsCropped_ = make<Image>(front);
    place(*basketsCropped_);
    // Each insertion pushes FIELD_LAYER up by one, which leaves the order back, front, field. The
    // front moves above the field later, in raiseBasketsFront().
    MAIN_GAME_LAYER->addChildAt(basketsView_, MAIN_GAME_LAYER->childIndex(FIELD_LAYER.get()));
    MAIN_GAME_LAYER->addChildAt(basketsCropped_, MAIN_GAME_LAYER->childIndex(FIELD_LAYER.get()));
}

// Adding the front again moves it to the top of the layer. Views added on top since the last raise
// end up beneath it.
void GameScene::raiseBasketsFront() {
    if (basketsCropped_ && MAIN_GAME_LAYER) {
        MAIN_GAME_LAYER->addChild(basketsCropped_);
    }
}

// Until raiseBasketsFront() has run, the front lies under FIELD_LAYER and a view placed here would
// too. With no front at all the view simply goes on top.
void GameScene::addUnderBasketsFront(const std::shared_ptr<DisplayObject>& view) {
    if (!MAIN_GAME_LAYER) {
        return;
    }
    if (basketsCropped_ && basketsCropped_->parent() == MAIN_GAME_LAYER.get()) {
        MAIN_GAME_LAYER->addChildAt(view, MAIN_GAME_LAYER->childIndex(basketsCropped_.get()));
    } else {
        MAIN_GAME_LAYER->addChild(view);
    }
}

void GameScene::showPop(Point at, std::uint32_t colour) {
    if (popFrames_.empty() || !FIELD_LAYER) {
        return;
    }
    constexpr double kFramesShown = 14; // seven pictures at 30 a second
    auto burst = make<Image>(popFrames_.front());
    burst->setTouchable(false);
    burst->alignPivotToCentre();
    burst->setPosition(at.x, at.y);
    burst->setScale(1.25f);
    burst->setColor(colour);
    FIELD_LAYER->addChild(burst);
    timeline_.tween(
        kFramesShown,
        [this, burst](double progress) {
            // With seven pictures, progress 0.5 gives 3.5 and so index 3. Progress 1 would give 7,
            // one past the end, which the minimum brings back to 6.
            const auto index = std::min(popFrames_.size() - 1,
                                        static_cast<std::size_t>(progress * static_cast<double>(popFrames_.size())));
            burst->setTexture(popFrames_[index]);
        },
        [burst] { burst->removeFromParent(); });
}

void GameScene::showFrames(const std::string& prefix, DisplayObjectContainer& layer, Point at) {
    // The pictures are looked up once per prefix and kept. An empty result is kept as well, so a
    // prefix without pictures is not searched for again.
    auto known = frameAnimations_.find(prefix);
    if (known == frameAnimations_.end()) {
        std::vector<std::shared_ptr<Texture>> frames;
        for (int i = 1; i < 100; ++i) {
            auto frame = texture(prefix + (i < 10 ? "_0" : "_") + std::to_string(i));
            // Numbering must be unbroken from _01: the first gap ends the set, and at most 99
            // pictures are read.
            if (!frame) {
                break;
            }
            frames.push_back(std::move(frame));
        }
        known = frameAnimations_.emplace(prefix, std::move(frames)).first;
    }
    // The tween below holds this reference after the method returns. That works because a std::map
    // does not move its elements when others are added; an entry must not be erased or refilled
    // while a tween uses it.
    const auto& frames = known->second;
    if (frames.empty()) {
        return;
    }
    constexpr double kFramesShown = 20;
    constexpr double kFramesPerPicture = 2; // 30 pictures a second
    auto burst = make<Image>(frames.front());
    burst->setTouchable(false);
    burst->alignPivotToCentre();
    burst->setPosition(at.x, at.y);
    layer.addChild(burst);
    timeline_.tween(
        kFramesShown,
        [&frames, burst](double progress) {
            // Each picture lasts two frames: progress 0.5 is frame 10 and gives index 5. A set
            // shorter than the 20 frames allow holds its last picture until the burst is removed.
            const auto index =
                std::min(frames.size() - 1, static_cast<std::size_t>(progress * kFramesShown / kFramesPerPicture));
            burst->setTexture(frames[index]);
        },
        [burst] { burst->removeFromParent(); });
}

std::shared_ptr<Texture> GameScene::texture(const std::string& name) const {
    return services_.textures ? services_.textures(name) : nullptr;
}

void GameScene::handler_continueAddedTostage2() {
    physics_.createPhysicalStage();
    particles_.build(services_.particles, *FIELD_LAYER);
    // Done before handler_continueAddedTostage3() adds the flies, so that a view placed under the
    // front is still above the field.
    raiseBasketsFront();
    baskets_.createLabels();
    setCannonBallsCounter(level_.cannonBalls);
    timeline_.after(10, [this] { handler_continueAddedTostage3(); });
}

// Last step of set-up. Setting running_ lets advanceTime() go beyond the timeline, so the layers,
// spinner, grid and physics must be complete by now.
void GameScene::handler_continueAddedTostage3() {
    running_ = true;
    if (auto* on = stage()) {
        on->addEventListener(input_events::TOUCH, this, &GameScene::handler_touch);
        // dispose() must unhook from this same stage even if the field has left it by then. The
        // weak pointer allows that without keeping the stage alive.
        touchStage_ = std::static_pointer_cast<EventDispatcher>(on->shared_from_this());
    }
    setVisible(true);
    if (services_.flies) {
        for (int i = 0; i < level_.flyBooster; ++i) {
            services_.flies->addFly(1, cannonPoint_);
        }
    }
    state_->setCannonBubbleCounter(cannonBallsCounter_);
    // The zero counts matter only while no booster stock is set; with one, boosterAmount() ignores
    // them.
    boosters_ = {
        {BubbleData::TYPE_CRAB, 0, true}, {BubbleData::TYPE_PENGUIN, 0, true}, {BubbleData::TYPE_TOAD, 0, true}};
    checkLines(true);
    checkTopBubbles();
    state_->setPoints(0);
    USER_CONTROLS_LAYER->removeFromParent();
    addChild(USER_CONTROLS_LAYER);
    // The frame around the field detects the touches, when the field sits in one.
    if (auto* holder = parent(); holder && holder->parent()) {
        // checkLines() has only scheduled startGame(), so controls built here already exist when
        // it comes to activate them.
        initUserControls(std::static_pointer_cast<DisplayObject>(holder->parent()->shared_from_this()));
    }
}

void GameScene::handler_activate() {
    if (services_.background) {
        // The empty callback is deliberate: the picture is only being restored, and GAME_LOADED
        // must not be announced again.
        services_.background->init([] {});
    }
}

void GameScene::handler_deactivate() {
    if (services_.background) {
        services_.background->clear(true);
    }
}

void GameScene::handler_touch(Event& event) {
    auto* touches = dynamic_cast<TouchEvent*>(&event);
    if (!touches || touches->touches().empty() || !MAIN_GAME_LAYER) {
        return;
    }
    // Only the first touch aims. Its position is taken in MAIN_GAME_LAYER's units, which removes
    // the scale and offset set by scaleToContainer().
    setCannonAngle(touches->touches().front().location(*MAIN_GAME_LAYER));
}

// A second call changes nothing, so the first detector stays. The controls must be built before
// startGame(), which is what activates them.
void GameScene::initUserControls(std::shared_ptr<DisplayObject> detector) {
    if (userActions_ || !detector) {
        return;
    }
    userActions_ = make<CannonUserInputController>(std::move(detector), USER_CONTROLS_LAYER);
    userActions_->setActive(false);
    const float width = static_cast<float>(ApplicationProperties::GAME_FIELD_WIDTH());
    const float height = static_cast<float>(ApplicationProperties::GAME_FIELD_HEIGHT());
    const float gap = GAME_STAGE_TOUCH_GAP_HORIZONTAL;
    // The zones reach 50 units past both sides: a field 600 wide gets zones from -50, 700 wide.
    // This one stops 40 above the cannon and the lower one starts 40 below it, leaving a band of
    // 80 that belongs to neither.
    auto upper = make<InteractiveZone>(Rect{-gap, 0, width + 2 * gap, cannonPoint_.y - 40});
    upper->ON_ROLL_OVER->add(this, &GameScene::showAim);
    upper->ON_ROLL_OVER->add(this, &GameScene::setNormalAngle);
    upper->ON_ROLL_OUT->add(this, &GameScene::hideAim);
    upper->ON_RELEASE->add(this, &GameScene::fireCannonZoneClick);
    userActions_->addFiringZone(upper);
    auto lower =
        make<InteractiveZone>(Rect{-gap, cannonPoint_.y + 40, width + 2 * gap, height - (cannonPoint_.y + 40)});
    lower->ON_ROLL_OVER->add(this, &GameScene::showAim);
    lower->ON_ROLL_OVER->add(this, &GameScene::setInvertedAngle);
    lower->ON_ROLL_OUT->add(this, &GameScene::hideAim);
    lower->ON_RELEASE->add(this, &GameScene::fireCannonZoneClick);
    userActions_->addFiringZone(lower);
    // This zone is added with addZone(), not as a firing zone: a tap on the character swaps the
    // bubbles, and the aim line hides while the pointer is over it.
    if (auto* hero = character()) {
        auto heroes = make<InteractiveZone>(hero->bounds());
        heroes->ON_ROLL_OVER->add(this, &GameScene::hideAim);
        heroes->ON_TAP_IN_ZONE->add(this, &GameScene::changeBubbles);
        userActions_->addZone(heroes);
    }
}

void GameScene::advanceTime(double seconds) {
    if (disposed_) {
        return;
    }
    timeline_.tick();
    // The timeline has ticked even before play and during a pause, because set-up depends on it.
    // disposed_ is tested again since one of its calls may have disposed of the field.
    if (!running_ || paused_ || disposed_) {
        return;
    }
    particles_.advance(seconds);
    spinner_->advanceTime(seconds);
    ceilingStars_->advanceFrame();
    shot_.followBall();
    // The step is fixed and ignores `seconds`, so the flight advances by the same amount per call
    // whatever the frame rate. Contact handlers run inside it and may dispose of the field, hence
    // the test that follows.
    physics_.space().step(FieldPhysics::STEP_SECONDS);
    if (disposed_) {
        return;
    }
    baskets_.updateLiveObjects();
}

// Brings the grid to its scroll target. The bodies move at once, while the pictures catch up
// through a tween of the layer, so for its length what is seen lags behind the physics.
void GameScene::checkLines(bool isStartLevel) {
    const float target = grid_.scrollTarget();
    const float shift = target - grid_.ceilingY();
    if (shift != 0) {
        grid_.shiftBodies(shift);
        const float from = grid_.layerY();
        const float starsFrom = ceilingStars_->y();
        if (isStartLevel) {
            ceilingStars_->setY(starsFrom + shift);
            // The opening scroll runs at 200 units a second, counting 60 frames to the second: a
            // shift of -400 takes 120 frames. A positive shift gives a negative length, which the
            // timeline turns into a single frame.
            const double frames = -shift / 200.0 * 60.0;
            timeline_.tween(
                frames,
                [this, from, shift](double p) {
                    grid_.setLayerY(from + static_cast<float>(shift * p));
                    _ballsGraphicsContainer->setY(grid_.layerY());
                },
                [this] {
                    grid_.updateBubblesVisibility();
                    startGame();
                });
        } else {
            // After a shot the visibility is updated before the scroll, not after it as at the
            // start of a level.
            grid_.updateBubblesVisibility();
            timeline_.tween(30, [this, starsFrom, shift](double p) {
                ceilingStars_->setY(starsFrom + static_cast<float>(shift * p));
            });
            timeline_.tween(
                30,
                [this, from, shift](double p) {
                    grid_.setLayerY(from + static_cast<float>(shift * p));
                    _ballsGraphicsContainer->setY(grid_.layerY());
                },
                [this] { createCannon(); });
        }
    } else {
        // Even with nothing to scroll, the start waits for the next frame, giving the caller time
        // to build the controls.
        timeline_.after(0.5, [this] { startGame(); });
    }
    if (isStartLevel) {
        // Sent on the next frame. Without a scroll startGame() was asked for first and runs before
        // it in the same tick; with a long scroll GAME_READY comes well before play opens.
        timeline_.after(0, [this] { dispatch(GameSceneEvent::GAME_READY); });
        // On a phone the picture goes while the game is away and comes back with it.
        if (auto* on = stage(); on && ApplicationProperties::IS_MOBILE && services_.background) {
            on->addEventListener(activation_events::ACTIVATE, this, &GameScene::handler_activate);
            on->addEventListener(activation_events::DEACTIVATE, this, &GameScene::handler_deactivate);
            backgroundModeStage_ = std::static_pointer_cast<EventDispatcher>(on->shared_from_this());
        }
    }
}

void GameScene::startGame() {
    createCannon();
    grid_.updateBubblesVisibility();
    if (userActions_) {
        userActions_->setActive(true);
    }
}

// The first status stands and later calls are ignored. It is stored before END_GAME goes out, so a
// listener that calls back in here is stopped. CLOSE follows 300 frames later and bubbles up,
// unless the field is disposed of first.
void GameScene::gameOver(const std::string& status) {
    if (gameOverStatus) {
        return;
    }
    gameOverStatus = status;
    blockCannon(true);
    raiseBasketsFront();
    dispatch(GameSceneEvent::END_GAME);
    timeline_.after(300, [this] { dispatch(GameSceneEvent::CLOSE, nullptr, true); });
}

void GameScene::setCannonBallsCounter(int value, bool checkCounter) {
    cannonBallsCounter_ = value;
    state_->setCannonBubbleCounter(value);
    if (shotsCounter_) {
        shotsCounter_->setShots(value);
    }
    // The warning needs a value of exactly 5: going from 6 to 5 sends it, a drop from 6 to 4 does
    // not.
    if (checkCounter && value == 5) {
        dispatch(GameSceneEvent::BUBBLES_TIGHT);
    }
}

void GameScene::addBubblesInCannon(int amount, bool checkCounter) {
    setCannonBallsCounter(cannonBallsCounter_ + amount, checkCounter);
}

// The flag is always stored, even when the method returns early. If the cannon is unblocked while
// the pointer is outside the zones, the line stays as it is until showAim() reads the flag on the
// next roll-over.
void GameScene::blockCannon(bool needBlock) {
    cannonBlocked_ = needBlock;
    // Away from the firing zones the line's visibility waits for the pointer to come back.
    if (userActions_ && !userActions_->isMouseInFiringZone()) {
        return;
    }
    if (spinner_) {
        spinner_->setVisible(!needBlock);
    }
    if (!needBlock) {
        shot_.setCannonAngle();
    }
}

void GameScene::showAim() {
    if (spinner_ && !cannonBlocked_) {
        spinner_->setVisible(true);
    }
}

void GameScene::hideAim() {
    if (spinner_) {
        spinner_->setVisible(false);
    }
}

// Has no effect before handler_addedToStage() has made the layers, so a host must call it after
// that.
void GameScene::scaleToContainer(float containerWidth, float containerHeight) {
    if (!MAIN_GAME_LAYER || containerHeight <= 0) {
        return;
    }
    const float height = static_cast<float>(ApplicationProperties::GAME_FIELD_HEIGHT());
    const float width = static_cast<float>(ApplicationProperties::GAME_FIELD_WIDTH());
    const float scale = containerHeight / height;
    MAIN_GAME_LAYER->setScale(scale);
    // The touch zones lie in field units too: scaled alike, or they would miss the field they cover.
    USER_CONTROLS_LAYER->setScale(scale);
    // Centres the scaled field: one of 600 by 800 in a container of 500 by 400 gets scale 0.5, is
    // 300 wide and starts at x = 100.
    setX((containerWidth - width * scale) / 2);
}

void GameScene::usePerk_TMP(const std::string& type) {
    if (services_.boosters) {
        services_.boosters->usePerk(*this, type);
    }
}

// With includeMaster the body itself comes first, followed by its grid neighbours. The body must
// be owned by a shared pointer and have a grid record, from which its cell is read.
std::vector<Ref<PhysicsBody>> GameScene::findNeighborhoods(PhysicsBody& body, bool includeMaster) const {
    std::vector<Ref<PhysicsBody>> result;
    if (includeMaster) {
        result.push_back(std::static_pointer_cast<PhysicsBody>(body.shared_from_this()));
    }
    const auto& record = recordOf(body);
    auto around = grid_.neighbours({record.x, record.y});
    result.insert(result.end(), around.begin(), around.end());
    return result;
}

const Clock& GameScene::clock() const {
    return services_.clock ? *services_.clock : Clock::shared();
}

// Gives null for a body without a view, so callers must test the result.
Bubble* GameScene::bubbleOf(const PhysicsBody& body) const {
    auto it = bubbles_.find(body.serial());
    return it == bubbles_.end() ? nullptr : it->second.get();
}

// Zero is dropped so that the score model is not set for nothing, and points given before
// created() are ignored.
void GameScene::addPoints(int points) {
    if (state_ && points != 0) {
        state_->setPoints(state_->points() + points);
    }
}

void GameScene::playSound(const std::string& key, SoundStart start, int repetitions) {
    if (services_.sounds) {
        services_.sounds->play(key, start, repetitions);
    }
}

void GameScene::stopSound(const std::string& key, double fadeSeconds) {
    if (services_.sounds) {
        services_.sounds->stop(key, fadeSeconds);
    }
}

void GameScene::dispatch(const char* type, std::shared_ptr<Object> object, bool bubbles) {
    // The event lives only for this call; a listener must not keep a reference to it.
    GameSceneEvent event(type, std::move(object), bubbles);
    dispatchEvent(event);
}

int GameScene::boosterAmount(const Booster& booster) const {
    return boosterStock_ ? boosterStock_->amount(booster.type) : booster.count;
}

// Does not check that one is left: without a stock the count would go below zero, so ask
// boosterAmount() first.
void GameScene::spendBooster(Booster& booster) {
    if (boosterStock_) {
        boosterStock_->spend(booster.type);
    } else {
        --booster.count;
    }
}

int GameScene::cellingEmptyCells() const {
    // A full row less the bubbles in it: 11 cells holding 8 bubbles leave 3 empty.
    return static_cast<int>(ConfigBubbles::ballLine_oddNumber().value()) -
           static_cast<int>(const_cast<BubbleGrid&>(grid_).topRow().size());
}

void GameScene::checkTopBubbles() {
    const int goal = static_cast<int>(ConfigBubbles::ballLine_winBubbleCount().value());
    // The count shown never passes the goal: 9 empty cells against a goal of 6 report 6. The goal
    // must not be negative, as std::clamp needs ordered bounds.
    state_->setTopBubblesDone(std::clamp(cellingEmptyCells(), 0, goal));
}

void GameScene::dispose() {
    if (disposed_) {
        return;
    }
    // Set first, so that a callback arriving during the teardown finds the field already closed
    // and a second dispose() returns at once.
    disposed_ = true;
    running_ = false;
    if (current_ == this) {
        current_ = nullptr;
        BubbleFactory::currentScene = nullptr;
    }
    if (auto on = touchStage_.lock()) {
        on->removeEventListener(input_events::TOUCH, this, &GameScene::handler_touch);
    }
    if (auto on = backgroundModeStage_.lock()) {
        on->removeEventListener(activation_events::ACTIVATE, this, &GameScene::handler_activate);
        on->removeEventListener(activation_events::DEACTIVATE, this, &GameScene::handler_deactivate);
    }
    // Pending calls capture this scene, so they go before the parts they use. It also works from
    // inside a timeline call, because tick() skips entries that have vanished.
    timeline_.clear();
    matcher_.clear();
    baskets_.clear();
    physics_.dispose();
    particles_.dispose();
    BubbleFactory::AVAILABLE_TYPES.clear();
    if (services_.background) {
        services_.background->clear(true);
    }
    if (services_.character) {
        services_.character->dispose();
    }
    if (services_.flies) {
        services_.flies->dispose();
    }
    for (auto& [serial, bubble] : bubbles_) {
        // Other owners may keep a view alive after the map is cleared; it must not go on pointing
        // at a body of the disposed physics world.
        bubble->setBody(nullptr);
    }
    bubbles_.clear();
    grid_.clear();
    if (cannon_) {
        cannon_->dispose();
    }
    if (state_) {
        state_->dispose();
    }
    if (userActions_) {
        userActions_->destroy();
    }
    // The base class goes last, after the parts above have let go of their views and listeners.
    Sprite::dispose();
}

} // namespace tovik
