/*
 * Covers when listeners are called, in what order and with which parties, and what handlers may do
 * to the space while it steps. Most tests fire the ball straight up at chosen bubbles or at the
 * ceiling and compare the scene's log. Two tests build a small space of their own with overlapping
 * circles, to change a sensor flag, a type or a listener between steps. The last two look at
 * exceptions leaving a handler, read back through uncaughtReports.
 */
#include "FieldScene.h"
#include "support/Uncaught.h"

#include <gtest/gtest.h>
#include <numbers>
#include <stdexcept>

namespace tovik::testing {
namespace {

constexpr float kUp = -std::numbers::pi_v<float> / 2;

// Keeps repeats, so the size of the result is the number of beginnings that listener heard.
std::vector<std::string> only(const std::vector<std::string>& names, const std::string& kept) {
    std::vector<std::string> result;
    for (const auto& name : names) {
        if (name == kept) {
            result.push_back(name);
        }
    }
    return result;
}

// The ceiling carries the grid type before the wall type, and the late listeners are added wall
// first. Hearing "late wall" before "late settle" shows that the order of adding decides, not the
// order of the types on the body.
TEST(PhysicsListeners, CeilingStartsBothOfItsListenersInTheOrderAdded) {
    FieldScene scene;
    // Added after the scene's own, with the types the other way round.
    scene.listen(InteractionKind::Collision, scene.wallType, scene.ballType, "late wall");
    scene.listen(InteractionKind::Collision, scene.gridType, scene.ballType, "late settle");
    scene.fire(kUp);
    int frame = 0;
    // No grid bubble is in the scene, so the five records come from one meeting with the ceiling.
    // The frame limit ends the loop if one of them never arrives.
    while (scene.heard.size() < 5 && frame < 100) {
        scene.step();
        ++frame;
    }
    ASSERT_EQ(scene.names(), (std::vector<std::string>{"sense", "settle", "wall", "late wall", "late settle"}));
    // The reference points into heard and stays valid because the scene does not step again in
    // this test.
    const Interaction& settle = scene.heard[1].interaction;
    EXPECT_EQ(settle.kind, InteractionKind::Collision);
    // The first party is the one whose type was named first when listening, here the grid type
    // that the ceiling carries.
    EXPECT_EQ(settle.first.body, scene.ceiling);
    EXPECT_FALSE(settle.first.isShape) << "the ceiling body carries the type";
    EXPECT_EQ(settle.second.shape, scene.ballSolid());
    EXPECT_TRUE(settle.second.isShape) << "the ball's solid circle carries the type";
    ASSERT_FALSE(settle.contacts.empty());
    EXPECT_NEAR(settle.contacts[0].point.x, 320, 0.01);
    EXPECT_NEAR(settle.contacts[0].point.y, 0, 1);
    // A normal of +1 in y points down, from the ceiling to the ball below it.
    EXPECT_NEAR(settle.contacts[0].normal.y, 1, 1e-4) << "from the first party towards the second";
    EXPECT_EQ(scene.heard[2].interaction.first.body, scene.ceiling);
    EXPECT_EQ(scene.heard[3].interaction.first.body, scene.ceiling);
    EXPECT_EQ(scene.heard[4].interaction.first.body, scene.ceiling);
}

// The ball meets two bubbles in one step: taking it out of the space in the first handler ends the shot there.
TEST(PhysicsListeners, BodyTakenOutInAHandlerHearsNoMoreOfThatStep) {
    for (const bool takeOut : {false, true}) {
        FieldScene scene;
        // The bubbles stand 30 units to either side of the ball's line, so it touches both at the
        // same height, about y = 432, where the centres are 44 apart.
        scene.addGridBubble({290, 400});
        scene.addGridBubble({350, 400});
        scene.onHeard = [&](const Heard& heard) {
            if (takeOut && heard.listener == "settle") {
                // The second party is the ball, as the "settle" listener names the ball's type
                // second.
                scene.space->remove(*heard.interaction.second.body);
            }
        };
        scene.fire(kUp);
        scene.step(30);
        EXPECT_EQ(only(scene.names(), "settle").size(), takeOut ? 1u : 2u) << "taken out: " << takeOut;
        EXPECT_EQ(scene.space->contains(*scene.ball), !takeOut);
    }
}

// One handler removes a body, turns another dynamic, adds a third and moves the ball, all in the
// middle of a step. The checks afterwards show that each change took hold and that the step went
// on.
TEST(PhysicsListeners, HandlersMayRemoveMoveChangeAndAddBodies) {
    FieldScene scene;
    const auto hit = scene.addGridBubble({320, 400});
    const auto neighbour = scene.addGridBubble({262, 400});
    Ref<PhysicsBody> added;
    scene.onHeard = [&](const Heard& heard) {
        if (heard.listener != "settle") {
            return;
        }
        // The first party is the bubble that was hit. The ball is then stopped and sent back, and
        // with no gravity mass it stays exactly at the cannon for the remaining steps.
        scene.space->remove(*heard.interaction.first.body);
        FieldScene::drop(*neighbour, {});
        added = scene.addGridBubble({320, 200});
        scene.ball->setVelocity({});
        scene.ball->setPosition(kCannonPoint);
        scene.ballSolid()->setFilter(kGhostFilter);
    };
    scene.fire(kUp);
    scene.step(30);
    ASSERT_EQ(only(scene.names(), "settle").size(), 1u);
    EXPECT_FALSE(scene.space->contains(*hit));
    EXPECT_EQ(scene.ball->position().y, kCannonPoint.y) << "moved back and resting";
    EXPECT_GT(neighbour->position().y, 400) << "turned dynamic and falling";
    ASSERT_TRUE(added);

    // The next shot flies as a ghost through the added bubble, sensing it, up to the ceiling.
    scene.onHeard = nullptr;
    scene.heard.clear();
    // The ghost filter set in the handler is still in place, since fire resets position and speed
    // but not filters.
    scene.fire(kUp);
    // The ceiling is about 48 steps away, so 50 leave little to spare.
    scene.step(50);
    EXPECT_EQ(scene.names(), (std::vector<std::string>{"sense", "sense", "settle", "wall"}));
    EXPECT_EQ(scene.heard[0].interaction.first.body, added);
}

TEST(PhysicsListeners, PartiesInteractOnceHoweverManyOfTheirShapesTouch) {
    struct Case {
        bool typeOnBody;
        std::size_t beginnings;
    };
    // A type on the body makes the body the party, so two touching circles give one beginning. A
    // type on each circle makes two parties and two beginnings.
    for (const Case c : {Case{true, 1}, Case{false, 2}}) {
        FieldScene scene;
        auto pair = make<PhysicsBody>(BodyKind::Kinematic);
        for (const float x : {290.0f, 350.0f}) {
            // The body sits at the origin, so these local offsets are also the positions in the
            // field, 30 units either side of the shot.
            auto shape = PhysicsShape::circle(kBubbleRadius, {x, 400}, kBubbleMaterial, kGridFilter);
            if (!c.typeOnBody) {
                shape->addCallbackType(scene.wallType);
            }
            pair->addShape(shape);
        }
        if (c.typeOnBody) {
            pair->addCallbackType(scene.wallType);
        }
        scene.space->add(pair);
        scene.fire(kUp);
        scene.step(30);
        EXPECT_EQ(only(scene.names(), "wall").size(), c.beginnings) << "type on body: " << c.typeOnBody;
    }
}

// The circles of radius 20 stand 30 apart, so they overlap by 10 from the start and no movement is
// needed. What changes between the steps is the sensor flag, and the new kind of interaction has
// to begin without the shapes parting first.
TEST(PhysicsListeners, ChangingWhatTouchingShapesAreBeginsTheirNewInteraction) {
    PhysicsSpace space({0, 0});
    CallbackType type;
    std::vector<InteractionKind> kinds;
    for (const auto kind : {InteractionKind::Collision, InteractionKind::Sensor}) {
        // One type on both sides is enough, as both bodies carry it.
        space.addBeginListener(kind, type, type, [&](const Interaction& i) { kinds.push_back(i.kind); });
    }
    const auto a = make<PhysicsBody>(BodyKind::Dynamic, Point{0, 0});
    const auto b = make<PhysicsBody>(BodyKind::Dynamic, Point{30, 0});
    for (const auto& body : {a, b}) {
        body->addShape(PhysicsShape::circle(20));
        body->addCallbackType(type);
        space.add(body);
    }
    // A sensor on one side turns the whole pair into sensing.
    a->shapes()[0]->setSensor(true);
    space.step(0.016f);
    EXPECT_EQ(kinds, std::vector<InteractionKind>{InteractionKind::Sensor});
    EXPECT_NEAR(b->position().x, 30, 1e-3) << "sensing does not push";

    a->shapes()[0]->setSensor(false);
    space.step(0.016f);
    EXPECT_EQ(kinds, (std::vector<InteractionKind>{InteractionKind::Sensor, InteractionKind::Collision}));
    // The push is checked one step after the collision has begun.
    space.step(0.016f);
    EXPECT_GT(b->position().x, 31) << "colliding pushes them apart";
}

// Sensing that no listener hears is left out of the engine; a listener or a type that arrives later still hears
// shapes that already overlap.
TEST(PhysicsListeners, LateSensorListenerOrTypeHearsShapesAlreadyOverlapping) {
    // The first round adds the types before the stepping and the listener after it; the second
    // round swaps them.
    for (const bool lateListener : {true, false}) {
        PhysicsSpace space({0, 0});
        CallbackType type;
        int heard = 0;
        const auto listen = [&] {
            space.addBeginListener(InteractionKind::Sensor, type, type, [&](const Interaction&) { ++heard; });
        };
        const auto a = make<PhysicsBody>(BodyKind::Dynamic, Point{0, 0});
        const auto b = make<PhysicsBody>(BodyKind::Kinematic, Point{30, 0});
        for (const auto& body : {a, b}) {
            body->addShape(PhysicsShape::circle(20));
            space.add(body);
        }
        a->shapes()[0]->setSensor(true);
        if (lateListener) {
            a->addCallbackType(type);
            b->addCallbackType(type);
        } else {
            listen();
        }
        // Half of what is needed is in place, so this step must report nothing although the shapes
        // overlap.
        space.step(0.016f);
        EXPECT_EQ(heard, 0);
        if (lateListener) {
            listen();
        } else {
            a->addCallbackType(type);
            // One type goes on a body and the other on a shape, so both ways of adding a type late
            // are covered.
            b->shapes()[0]->addCallbackType(type);
        }
        space.step(0.016f);
        EXPECT_EQ(heard, 1) << "late listener: " << lateListener;
    }
}

TEST(PhysicsListeners, AThrowingHandlerEndsOnlyItselfAndARemovedListenerHearsNothing) {
    FieldScene scene;
    const auto silent = scene.space->addBeginListener(InteractionKind::Collision, scene.gridType, scene.ballType,
                                                      [](const Interaction&) { FAIL() << "removed"; });
    // Added before "after", so it throws first and the later listener has to be reached all the
    // same.
    scene.space->addBeginListener(InteractionKind::Collision, scene.gridType, scene.ballType,
                                  [](const Interaction&) { throw std::runtime_error("handler failed"); });
    scene.space->removeListener(silent);
    scene.listen(InteractionKind::Collision, scene.gridType, scene.ballType, "after");
    const ExpectUncaught expected;
    scene.fire(kUp);
    scene.step(60);
    // The ball meets the ceiling once in 60 steps, which makes one call to "after" and one report.
    EXPECT_EQ(only(scene.names(), "after").size(), 1u);
    ASSERT_EQ(uncaughtReports().size(), 1u);
    EXPECT_NE(uncaughtReports()[0].find("handler failed"), std::string::npos);
}

TEST(PhysicsListeners, AListenerCannotStepItsOwnSpace) {
    FieldScene scene;
    // Runs inside the scene's step, so this is a nested step on the same space. The refusal
    // surfaces as an uncaught report and not as an exception from the outer step.
    scene.onHeard = [&](const Heard&) { scene.space->step(kStep); };
    const ExpectUncaught expected;
    scene.fire(kUp);
    scene.step(60);
    EXPECT_FALSE(uncaughtReports().empty());
}

} // namespace
} // namespace tovik::testing
