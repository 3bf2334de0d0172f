/*
 * Checks the flies that gather beside the field: where they take their places, how they turn into
 * super flies, what a falling bubble gains by hitting one, and how their look follows their data.
 * BoosterField supplies a running scene, and the tests add and remove flies directly. Hits are
 * made by calling handler_flyCollision() with a fly's body and a falling bubble's body, so no test
 * waits for the physics to bring the two together.
 */
#include "KindsFixture.h"
#include "field/bubbles/MorphBubble.h"

#include <gtest/gtest.h>

namespace tovik {
namespace {

using testing::ballsLevel;
using testing::BoosterField;

std::string level(const std::string& flys = R"(<flys maxNum="8"/>)") {
    // A top row of eleven bubbles, with the flies' settings put in just before the closing config
    // tag; 9 is the length of that tag.
    auto text = ballsLevel({std::vector<std::string>(11, R"(type="0")")});
    return text.replace(text.find("</config>"), 9, flys + "</config>");
}

// This is where the fly's body is, which differs from where its look is while it flies in or out.
Point placeOf(FieldFlies& flies, std::size_t index) {
    return flies.flys()[index]->position();
}

TEST(Flies, ArrivalsAlternateSidesFromTheRightAndFlyInFromWhereTheShotEnded) {
    BoosterField f(level());
    f.flies->addFly(1, {100, 300});
    f.flies->addFly(1, {100, 300});
    ASSERT_EQ(f.flies->flys().size(), 2u);
    auto* first = f.flies->flyOf(*f.flies->flys()[0]);
    auto* second = f.flies->flyOf(*f.flies->flys()[1]);
    EXPECT_GT(placeOf(*f.flies, 0).x, 320);
    // The flag is false for the fly whose place is right of the middle, x 320, and true for the
    // one on the left.
    EXPECT_FALSE(first->isRightArea());
    EXPECT_LT(placeOf(*f.flies, 1).x, 320);
    EXPECT_TRUE(second->isRightArea());
    // The look starts where the shot ended, though the body already has its place; 90 frames later
    // the two coincide.
    EXPECT_FLOAT_EQ(first->x(), 100);
    f.frames(90);
    EXPECT_FLOAT_EQ(first->x(), placeOf(*f.flies, 0).x);
    EXPECT_FLOAT_EQ(first->y(), placeOf(*f.flies, 0).y);
}

TEST(Flies, TheFifthArrivalMakesSuperFliesAndDeparturesFreeTheirPlaces) {
    BoosterField f(level());
    for (int i = 0; i < 5; ++i) {
        f.flies->addFly(1, {});
    }
    // Five arrivals leave four flies: the fifth adds no body but changes the kind of those already
    // there.
    ASSERT_EQ(f.flies->flys().size(), 4u);
    for (const auto& body : f.flies->flys()) {
        EXPECT_EQ(f.flies->flyOf(*body)->data().type(), FlyData::FLY_TYPE_3);
        EXPECT_EQ(f.flies->flyOf(*body)->data().scoreByCollision(), 25) << "the score of its arrival stays";
    }
    const Point oldest = placeOf(*f.flies, 0);
    // Shared ownership keeps this fly alive after the field lets it go, so its flight out can
    // still be watched.
    auto leaving = std::static_pointer_cast<Fly>(f.flies->flyOf(*f.flies->flys()[0])->shared_from_this());
    f.flies->removeFly();
    EXPECT_EQ(f.flies->flys().size(), 3u);
    // The body leaves the physics space at once, so a departing fly can no longer be hit.
    EXPECT_EQ(f.scene->physics().space().bodies().end(),
              std::find_if(f.scene->physics().space().bodies().begin(), f.scene->physics().space().bodies().end(),
                           [&](const auto& b) { return b->position().x == oldest.x && b->position().y == oldest.y; }));
    f.flies->addFly(1, {});
    // Three flies were left, so the new one is last, at index 3.
    const Point again = placeOf(*f.flies, 3);
    EXPECT_EQ(again.x > 320, oldest.x > 320) << "a freed place returns to its own side";
    // Six removals for four flies: the last two find none left and must do no harm.
    for (int i = 0; i < 6; ++i) {
        f.flies->removeFly();
    }
    EXPECT_TRUE(f.flies->flys().empty());
    EXPECT_NE(leaving->parent(), nullptr);
    f.frames(300);
    EXPECT_EQ(leaving->parent(), nullptr) << "gone once its flight off the field is over";
    EXPECT_TRUE(leaving->x() < -1000 || leaving->x() > 1500);
}

TEST(Flies, HitsAddTheFlysPointsAndASuperFlyCopiesOncePerCooldown) {
    BoosterField f(level(R"(<flys maxNum="8" flyPoints1="25" flyPoints3="7"/>)"));
    f.flies->addFly(1, {});
    auto* top = f.scene->grid().bodyAt(BubbleGrid::cellAt(0, 0));
    auto falling = std::static_pointer_cast<PhysicsBody>(top->shared_from_this());
    f.scene->baskets().strewBalls({falling});
    ASSERT_TRUE(f.scene->baskets().isFalling(*falling));
    const int before = recordOf(*falling).points;
    // This refers to the body, not to its slot in the list, so it stays valid while more flies
    // arrive.
    auto& flyBody = *f.flies->flys()[0];
    f.flies->handler_flyCollision(flyBody, *falling);
    f.flies->handler_flyCollision(flyBody, *falling);
    // Two hits at 25 points add 50.
    EXPECT_EQ(recordOf(*falling).points, before + 50);

    for (int i = 0; i < 4; ++i) {
        f.flies->addFly(1, {});
    }
    auto& super = f.flies->flyOf(flyBody)->data();
    ASSERT_EQ(super.type(), FlyData::FLY_TYPE_3);
    const auto liveBefore = f.scene->liveObjects().size();
    // Still worth 25 and not the 7 set for the third kind, since the score was fixed on arrival.
    // No frame runs between the two hits, so the second falls within the cooldown.
    f.flies->handler_flyCollision(flyBody, *falling);
    f.flies->handler_flyCollision(flyBody, *falling);
    EXPECT_EQ(super.copiesCreated(), 1) << "the second hit came within the cooldown";
    ASSERT_EQ(f.scene->liveObjects().size(), liveBefore + 1);
    const auto& copy = f.scene->liveObjects().back();
    EXPECT_EQ(recordOf(*copy).points, before + 50 + 25) << "its points, including the hit that made it";
    EXPECT_EQ(f.scene->bubbleOf(*copy)->data().type(), "0");
    f.frames(600);
    EXPECT_TRUE(f.scene->liveObjects().empty()) << "the copy lands in a basket too";
}

TEST(Flies, ACopyKeepsTheKindOfTheBubbleItCopies) {
    auto text = ballsLevel({{R"(type="morph" colorType1="2" colorType2="4")", R"(type="0")", R"(type="0")",
                             R"(type="0")", R"(type="0")", R"(type="0")", R"(type="0")"}});
    BoosterField f(text.replace(text.find("</config>"), 9, R"(<flys maxNum="8"/></config>)"));
    for (int i = 0; i < 5; ++i) {
        f.flies->addFly(1, {});
    }
    auto* top = f.scene->grid().bodyAt(BubbleGrid::cellAt(0, 0));
    auto falling = std::static_pointer_cast<PhysicsBody>(top->shared_from_this());
    f.scene->baskets().strewBalls({falling});
    // One hit is enough, because the five arrivals above have made this a super fly.
    f.flies->handler_flyCollision(*f.flies->flys()[0], *falling);
    auto* copy = dynamic_cast<MorphBubble*>(f.scene->bubbleOf(*f.scene->liveObjects().back()));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->morphData().type1, "2");
    EXPECT_EQ(copy->morphData().type2, "4");
}

TEST(Flies, TheLookShowsTheKindItsChangeAfterAMomentAndItsHits) {
    // The clips must be in place before the field makes its flies, and must outlive it.
    testing::ClipsScope clips({{"Fly", {"Fly_1", "Fly_3", "Transform_1_3", "Boom_3"}}});
    BoosterField f(level());
    for (int i = 0; i < 5; ++i) {
        f.flies->addFly(1, {});
    }
    using Queue = std::vector<std::string>;
    auto* right = f.flies->flyOf(*f.flies->flys()[0]);
    auto* left = f.flies->flyOf(*f.flies->flys()[1]);
    ASSERT_NE(right->look().clip(), nullptr);
    EXPECT_FLOAT_EQ(right->look().clip()->scaleX(), 1);
    // The fly on the left shows the same clip mirrored.
    EXPECT_FLOAT_EQ(left->look().clip()->scaleX(), -1);
    EXPECT_EQ(right->look().clip()->queue(), Queue{"Fly_1"}) << "the change shows a moment later";
    f.frames(40);
    EXPECT_EQ(right->look().clip()->queue(), (Queue{"Transform_1_3", "Fly_3"}));
    // A hit replaces what is queued, then goes back to the flight of the current kind.
    right->onBubbleCollision();
    EXPECT_EQ(right->look().clip()->queue(), (Queue{"Boom_3", "Fly_3"}));
}

TEST(Flies, SettingAFlyFieldToItsOwnValueSaysNothing) {
    auto data = make<FlyData>(0, 25, 1);
    int changes = 0;
    data->addEventListener(FlyData::CHANGE, data.get(), [&](Event&) { ++changes; });
    data->setType(1);
    data->setScoreByCollision(25);
    data->setCopiesCreated(0);
    data->setLastTriggerTime(0);
    EXPECT_EQ(changes, 0);
    // Two setters with new values raise two events, one for each.
    data->setType(3);
    data->setLastTriggerTime(5);
    EXPECT_EQ(changes, 2);
}

TEST(Flies, ALevelWithoutScoresUsesTheTunedOnes) {
    BoosterField f(level());
    f.flies->addFly(1, {});
    // The level gives only maxNum, so these scores are the fallback values.
    EXPECT_EQ(f.flies->flyPoints(1), 25);
    EXPECT_EQ(f.flies->flyPoints(2), 50);
    EXPECT_EQ(f.flies->flyPoints(3), 0);
}

} // namespace
} // namespace tovik
