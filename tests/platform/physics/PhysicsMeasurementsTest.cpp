/*
 * Compares masses, speeds, paths and bounce heights in the field with values worked out by hand or
 * by simple geometry. The tolerances are part of what is checked, as the game's aiming and landing
 * rest on these numbers staying close. Tests let the scene run and read the bodies directly, and
 * the reflection test adds a listener to catch the contact point. Two tests also record a measured
 * figure with the test result.
 */
#include "FieldScene.h"

#include <gtest/gtest.h>
#include <numbers>
#include <random>

namespace tovik::testing {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

TEST(PhysicsMeasurements, MassIsAreaTimesDensityOverAThousand) {
    FieldScene scene;
    const auto bubble = scene.addGridBubble({100, 100});
    EXPECT_NEAR(bubble->mass(), 1.52, 0.005);
    // Both circles of the ball count, the sensor too: pi * (22 * 22 + 29 * 29) / 1000 is about
    // 4.16, against 1.52 for a grid bubble's single circle.
    EXPECT_NEAR(scene.ball->mass(), 4.16, 0.005);
    EXPECT_NEAR(PhysicsShape::box({0, 0}, {10, 20})->area(), 200, 1e-3);
}

TEST(PhysicsMeasurements, ShotFliesStraightAtAbout960UnitsASecond) {
    FieldScene scene;
    scene.fire(-kPi / 2);
    scene.step();
    // The impulse of 4000 divided by the mass of 4.16 gives about 961, upwards and so negative.
    EXPECT_NEAR(scene.ball->velocity().y, -961.2, 1.0);
    const float y = scene.ball->position().y;
    scene.step(10);
    EXPECT_NEAR(scene.ball->velocity().y, -961.2, 1.0) << "gravity does not act on the ball";
    EXPECT_NEAR(scene.ball->position().y, y - 961.2f * 10 * kStep, 1.0);
    EXPECT_NEAR(scene.ball->velocityAngle(), -kPi / 2, 1e-4);
}

// A wall-and-ceiling bounce in the field follows the ideal path of a point reflected by the walls 22 units in.
TEST(PhysicsMeasurements, ShotsMeetTheCeilingOnTheIdealReflectedLine) {
    FieldScene scene;
    std::vector<ContactPoint> ceilingContacts;
    scene.space->addBeginListener(InteractionKind::Collision, scene.gridType, scene.ballType,
                                  [&](const Interaction& interaction) {
                                      ceilingContacts.push_back(interaction.contacts.at(0));
                                      // Taking the ball out ends the frame loop below and keeps
                                      // the ball from reaching the ceiling twice; fire puts it
                                      // back for the next angle.
                                      scene.space->remove(*interaction.second.body);
                                  });
    constexpr int kAngles = 161;
    float worst = 0;
    for (int i = 0; i < kAngles; ++i) {
        // Sweeps 1.2 radians to either side of straight up, in steps of 2.4 / 160 = 0.015.
        const float angle = -kPi / 2 - 1.2f + 2.4f * float(i) / (kAngles - 1);
        ceilingContacts.clear();
        scene.fire(angle);
        for (int frame = 0; frame < 400 && scene.space->contains(*scene.ball); ++frame) {
            scene.step();
        }
        ASSERT_EQ(ceilingContacts.size(), 1u) << "angle " << angle;

        const float dx = std::cos(angle), dy = std::sin(angle);
        // The length of the unfolded path until the centre is 22 below the ceiling. Both numerator
        // and dy are negative, so it comes out positive: 738 straight up, about 2037 at the
        // flattest angle.
        const float travel = (kBubbleRadius - kCannonPoint.y) / dy;
        const float lane = kFieldWidth - 2 * kBubbleRadius;
        // Reflections are unfolded into a line that repeats every two lanes, 1192 units. At 1.2
        // radians to the right x is 298 + 1898 = 2196, which wraps to 1004; past 596 it runs
        // backwards, 1192 - 1004 = 188, so the ideal place is 210.
        float x = std::fmod(kCannonPoint.x - kBubbleRadius + dx * travel, 2 * lane);
        // fmod keeps the sign of its first argument, so shots to the left can come out negative
        // and need one period added.
        x = x < 0 ? x + 2 * lane : x;
        const float idealX = kBubbleRadius + (x > lane ? 2 * lane - x : x);
        // The horizontal miss times the sine is the distance from the line.
        const float miss = std::abs(ceilingContacts[0].point.x - idealX) * std::abs(dy);
        worst = std::max(worst, miss);
        EXPECT_LT(miss, 1.7f) << "angle " << angle;
        EXPECT_NEAR(ceilingContacts[0].normal.y, 1, 1e-3) << "from the ceiling towards the ball";
    }
    RecordProperty("worstMiss", std::to_string(worst));
}

TEST(PhysicsMeasurements, PostsBounceNoHigherThanTheDrop) {
    FieldScene scene;
    scene.space->remove(*scene.ceiling);
    // Straight down onto the left post's circular top (elasticity 3 against the bubble's 1).
    const auto falling = scene.addFallingBubble({133, 600});
    // Starts far below the field, so the first height after the bounce replaces it. Higher means a
    // smaller y, hence the min.
    float highestAfterBounce = 1e9f;
    bool bounced = false;
    for (int frame = 0; frame < 120; ++frame) {
        scene.step();
        // Stays set once the bubble has moved up, so later falls and bounces are measured too.
        bounced = bounced || falling->velocity().y < 0;
        if (bounced) {
            highestAfterBounce = std::min(highestAfterBounce, falling->position().y);
        }
    }
    ASSERT_TRUE(bounced);
    EXPECT_GT(highestAfterBounce, 595);
}

// Detached bubbles thrown up and sideways fall between the posts into the baskets; none stays bouncing for long.
TEST(PhysicsMeasurements, FallingBubblesAllLandSoon) {
    FieldScene scene;
    // The fixed seed repeats the same throws on every run with the same standard library.
    std::mt19937 chance(20240611);
    std::uniform_real_distribution<float> unit(0, 1);
    std::vector<Ref<PhysicsBody>> falling;
    for (int copy = 0; copy < 2; ++copy) {
        for (int row = 0; row < 14; ++row) {
            // Seven rows of 11 and seven of 10 make 147 bubbles, and two copies make the 294
            // checked below. The copies start on top of each other, which works because falling
            // bubbles do not push one another.
            const int cells = row % 2 == 0 ? 11 : 10;
            for (int column = 0; column < cells; ++column) {
                const Point at{29.0f + 58.0f * float(column) + (row % 2 == 0 ? 0.0f : 29.0f),
                               29.0f + 52.0f * float(row)};
                auto bubble = scene.addGridBubble(at);
                // The values in braces are evaluated left to right, so x draws before y. Y lies
                // between -400 and -200, so each bubble starts upwards.
                FieldScene::drop(*bubble, {unit(chance) * 200 - 100, unit(chance) * 200 - 400});
                falling.push_back(bubble);
            }
        }
    }
    ASSERT_EQ(falling.size(), 294u);
    // A bubble resting on the floor has its centre at 910 - 22 = 888, so reaching this line counts
    // as landed even without movement.
    constexpr float kBasketLine = 870;
    int frame = 0;
    // Runs beyond the 1000 frames allowed, so that a failure can tell how many bubbles were left.
    while (!falling.empty() && frame < 1200) {
        scene.step();
        ++frame;
        std::erase_if(falling, [&](const Ref<PhysicsBody>& body) {
            if (body->position().y <= kBasketLine) {
                return false;
            }
            scene.space->remove(*body);
            return true;
        });
    }
    EXPECT_TRUE(falling.empty()) << falling.size() << " still falling after " << frame << " frames";
    EXPECT_LT(frame, 1000);
    RecordProperty("framesToLand", frame);
}

} // namespace
} // namespace tovik::testing
