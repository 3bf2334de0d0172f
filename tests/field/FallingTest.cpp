#include "FieldFixture.h"
#include "field/BubbleFactory.h"
#include "field/FieldPhysics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tovik {
namespace {

using testing::FieldFixture;
using testing::levelText;

struct Flight {
    Point start;
    Point impulse;
    int basket = 0;
};

// A body far from everything flies outside the space; it must fly exactly as the space would fly it, come back in
// before it can meet a post or a wall, and still land. The reference is the same body alone in an empty space.
TEST(Falling, ABodyOutOfReachFliesAsTheSpaceWouldAndComesBackBeforeItCanMeetAnything) {
    const Flight flights[] = {
        {{300, -900}, {0, 0}, 2},    // straight down beside a post's cap, into the middle basket
        {{320, -400}, {0, -300}, 2}, // thrown up, between the middle posts
        {{60, -600}, {-40, 0}, 0},   // along the left wall, which it meets on the way down
    };
    for (const auto& flight : flights) {
        SCOPED_TRACE(::testing::Message() << "from " << flight.start.x << ", " << flight.start.y);
        FieldFixture f(levelText({{"0", "0", "0"}}, 5));
        f.frames(71);
        ASSERT_TRUE(f.scene->isRunning());

        auto body = FieldPhysics::makeLiveBall(flight.start);
        f.scene->baskets().addLiveBall(body, BubbleFactory::getBallFromXML(BallSpec("1")));
        body->applyImpulse(flight.impulse);
        auto reference = make<PhysicsSpace>(Point{0, FieldPhysics::GRAVITY_Y});
        auto alone = FieldPhysics::makeLiveBall(flight.start);
        reference->add(alone);
        alone->applyImpulse(flight.impulse);

        bool wasOut = false;
        bool metWall = false;
        const int before = f.scene->points();
        for (int frame = 0; frame < 400 && f.scene->baskets().isFalling(*body); ++frame) {
            const Point at = body->position();
            wasOut = wasOut || body->space() == nullptr;
            const bool byPost =
                std::any_of(FieldPhysics::BASKET_PHYSICAL_BORDERS.begin(), FieldPhysics::BASKET_PHYSICAL_BORDERS.end(),
                            [&](Point post) { return std::abs(at.x - post.x) < 46; });
            if (at.x < 30 || (at.y > 790 && byPost)) {
                ASSERT_NE(body->space(), nullptr)
                    << "out of the space by a wall or a post, at " << at.x << ", " << at.y;
            }
            // Until it meets the wall, the lone body must match it.
            if (!metWall) {
                EXPECT_NEAR(at.x, alone->position().x, 0.5f) << "frame " << frame;
                EXPECT_NEAR(at.y, alone->position().y, 0.5f) << "frame " << frame;
                metWall = alone->position().x < 22;
            }
            f.frames(1);
            reference->step(FieldPhysics::STEP_SECONDS);
        }
        EXPECT_TRUE(wasOut);
        EXPECT_FALSE(f.scene->baskets().isFalling(*body)) << "it never landed";
        EXPECT_EQ(f.scene->points() - before, Baskets::BASKET_POINTS[static_cast<std::size_t>(flight.basket)]);
        reference->clear();
        reference->dispose();
    }
}

} // namespace
} // namespace tovik
