/*
 * Drives a game scene on a stage with scripted presses, moves and releases and checks whether a
 * shot leaves and which way it heads. The fixture puts the scene on the stage and then steps it by
 * hand through its set-up, because the touches mean something only once the cannon can fire. A
 * second part has no touches: it sends the stage's activation events and counts what a fake
 * background is asked to do. There the test itself decides when the background becomes ready,
 * which separates the request from the answer.
 */
#include "FieldFixture.h"
#include "model/input/ActivationEvents.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/input/InputFixture.h"

#include <gtest/gtest.h>

namespace tovik::testing {
namespace {

/// The field on a stage, inside the frame whose touches its zones take.
class TouchZones : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        stage->setStageSize(640, 920);
        ApplicationProperties::setSkinSource([] { return std::string("scene.character.height=160\n"); });
        ApplicationProperties::resetSkinProperties();
        frame = make<Sprite>();
        frame->addChild(make<Quad>(640, 920));
        holder = make<Sprite>();
        frame->addChild(holder);
        stage->addChild(frame);
        GameSceneServices services;
        services.random = &random;
        scene = make<GameScene>(
            LevelFile::parse(levelText({std::vector<std::string>(11, "1")}, 5, 100, {"1", "1"}), "zones.xml"),
            services);
        scene->addEventListener(GameSceneEvent::FIRE, scene.get(), [this](Event&) { ++fired; });
        holder->addChild(scene); // reaching the stage starts the set-up
        // No clock runs by itself here: 71 steps of 1/60 make about 1.18 seconds of scene time,
        // and the tests touch the field only after that.
        for (int i = 0; i < 71; ++i) {
            scene->advanceTime(1.0 / 60);
        }
    }
    void TearDown() override {
        scene->dispose();
        InputTest::TearDown();
    }

    // The scene gets this by address. Members are destroyed in reverse order, so declaring it
    // before the scene keeps it alive longer.
    Random random{3};
    Ref<Sprite> frame;
    Ref<Sprite> holder;
    Ref<GameScene> scene;
    int fired = 0;
};

TEST_F(TouchZones, AReleaseInAFiringZoneFiresAlongTheTouch) {
    ASSERT_TRUE(scene->userActionsController());
    EXPECT_TRUE(scene->userActionsController()->active());
    press(100, 300);
    move(120, 300);
    EXPECT_TRUE(scene->spinner().visible());
    release(120, 300);
    EXPECT_EQ(fired, 1);
    EXPECT_LT(scene->shot().direction().x, 0); // towards the touch, left of the cannon
}

// The press starts at the same height as in the firing test, so it is the place of the release
// that decides: a touch dragged down to 750 is given up.
TEST_F(TouchZones, TheBandAroundTheCannonFiresNothing) {
    press(320, 300);
    move(320, 750);
    EXPECT_FALSE(scene->spinner().visible());
    release(320, 750);
    EXPECT_EQ(fired, 0);
}

TEST_F(TouchZones, TheLowerZoneAimsAwayFromTheTouch) {
    press(200, 880);
    release(200, 880);
    EXPECT_EQ(fired, 1);
    // The touch is left of the cannon, yet x is positive: the shot goes right and, with y below
    // zero, up.
    EXPECT_GT(scene->shot().direction().x, 0);
    EXPECT_LT(scene->shot().direction().y, 0);
}

} // namespace
} // namespace tovik::testing

namespace tovik::testing {
namespace {

/// A background that is ready on the next call of `finish`.
struct FakeBackground : IGameBackground {
    void init(std::function<void()> ready) override {
        ++inits;
        pending = std::move(ready);
    }
    void clear(bool) override { ++clears; }
    void finish() {
        // The callback is taken out before it is called, so a second finish without a new init
        // does nothing, and an init made from inside the callback keeps its own function.
        if (auto ready = std::exchange(pending, {})) {
            ready();
        }
    }
    int inits = 0;
    int clears = 0;
    std::function<void()> pending;
};

TEST(BackgroundMode, AwayTheBackgroundGoesAndComesBackWithoutANewLoadedEvent) {
    ApplicationProperties::setSkinSource([] { return std::string("scene.character.height=160\n"); });
    ApplicationProperties::resetSkinProperties();
    // The flag is static and outlives the test, so it is put back at the end.
    ApplicationProperties::IS_MOBILE = true;
    auto stage = make<Stage>(640, 920);
    auto background = std::make_shared<FakeBackground>();
    Random random(2);
    GameSceneServices services;
    services.random = &random;
    services.background = background;
    auto scene =
        make<GameScene>(LevelFile::parse(levelText({std::vector<std::string>(11, "1")}, 5), "away.xml"), services);
    int loaded = 0;
    scene->addEventListener(GameSceneEvent::GAME_LOADED, scene.get(), [&](Event&) { ++loaded; });
    scene->initContent();
    EXPECT_EQ(loaded, 0); // never inside the call
    background->finish();
    EXPECT_EQ(loaded, 1);
    stage->addChild(scene);
    for (int i = 0; i < 71; ++i) {
        scene->advanceTime(1.0 / 60);
    }
    stage->dispatchEventWith(activation_events::DEACTIVATE);
    EXPECT_EQ(background->clears, 1);
    stage->dispatchEventWith(activation_events::ACTIVATE);
    background->finish();
    EXPECT_EQ(background->inits, 2);
    EXPECT_EQ(loaded, 1);
    scene->dispose();
    stage->dispatchEventWith(activation_events::DEACTIVATE);
    EXPECT_EQ(background->clears, 2); // the one of the dispose, no more
    ApplicationProperties::IS_MOBILE = false;
    stage->dispose();
}

} // namespace
} // namespace tovik::testing
