/*
 * Checks what the player gets to see: points and stars, a bubble's picture and ice, the aim line,
 * and two shots through a whole GameScene. Changes to a bubble's data reach its picture through
 * updateView(), so the tests change the data first and look afterwards. The shot tests step the
 * scene until the cannon is armed again, since work goes on after the ball has landed. Texture and
 * skin sources are static, and set by the tests that need them.
 */
#include "FieldFixture.h"

#include "platform/display/Image.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

namespace tovik {
namespace {

using testing::FieldFixture;
using testing::levelText;

TEST(GameSceneState, StarsLightAboveTheirThresholds) {
    auto level = LevelFile::parse("<xml><stars star1=\"5000\" star2=\"40000\" star3=\"60000\"/><cannon balls=\"1\"/>"
                                  "<balls><line/></balls></xml>",
                                  "stars.xml");
    std::vector<std::string> heard;
    std::map<std::string, std::string> variables;
    GameSceneState state(
        level, [&](const std::string& type) { heard.push_back(type); },
        [&](const std::string& name, const std::string& text) { variables[name] = text; });
    EXPECT_EQ(heard, (std::vector<std::string>{"gameDataReset"}));
    ASSERT_EQ(state.starPercentages().size(), 3u);
    // The last threshold is the full scale: 5000 of 60000 is 8.33% and 40000 is 66.67%.
    EXPECT_NEAR(state.starPercentages()[0], 8.33, 0.01);
    EXPECT_NEAR(state.starPercentages()[1], 66.67, 0.01);
    state.setPoints(30000);
    EXPECT_DOUBLE_EQ(state.pointsPercentage(), 50);
    EXPECT_EQ(state.lightedStarsNumber(), 1);
    heard.clear();
    // Setting the same points again is still reported, but as a change of points only, with no
    // star event.
    state.setPoints(30000);
    EXPECT_EQ(heard, (std::vector<std::string>{"gameDataPointsChange"}));
    state.setPoints(60000); // at the last threshold: two stars, the third needs more
    EXPECT_EQ(state.lightedStarsNumber(), 2);
    state.setPoints(60001);
    EXPECT_EQ(state.lightedStarsNumber(), 3);
    state.setTopBubblesDone(3);
    EXPECT_EQ(variables["goalCounter"], "3/6");
    EXPECT_EQ(variables["levelPoints"], "60001");
    state.setCannonBubbleCounter(7);
    EXPECT_EQ(variables["cannonBubblesCounter"], "7");
}

TEST(Bubble, ThawBreaksOnlyTheIceThatWasShown) {
    auto frozen = make<Bubble>(std::make_unique<BubbleData>("2", true));
    EXPECT_TRUE(frozen->showsFreezeIcon());
    EXPECT_EQ(frozen->textureName(), "bubbles/ball_2");
    EXPECT_FLOAT_EQ(frozen->scaleX(), 1);
    // Updating the view of a ball that is still frozen must not break its ice.
    frozen->updateView();
    EXPECT_TRUE(frozen->showsFreezeIcon());
    // The data changes first and the picture follows at the next updateView(), which drops the ice
    // and takes the honeycomb's larger scale.
    frozen->data().setIsFreeze(false);
    frozen->data().setType("honeycomb");
    frozen->updateView();
    EXPECT_FALSE(frozen->showsFreezeIcon());
    EXPECT_EQ(frozen->textureName(), "bubbles/ball_honeycomb");
    EXPECT_FLOAT_EQ(frozen->scaleX(), 1.14f);

    auto hidden = make<Bubble>(std::make_unique<BubbleData>("0"));
    hidden->setVisible(false);
    // HIT leaves a hidden bubble hidden, while FLY makes it visible.
    hidden->setMode(BubbleMode::HIT);
    EXPECT_FALSE(hidden->visible());
    hidden->setMode(BubbleMode::FLY);
    EXPECT_TRUE(hidden->visible());
}

TEST(Bubble, PicturesComeFromTheTextureSourceFittedToTheBall) {
    std::vector<std::string> asked;
    Bubble::setTextureSource([&](const std::string& name) -> std::shared_ptr<Texture> {
        asked.push_back(name);
        // A source may have no picture for a name; the bubble then simply has no view.
        if (name == "bubbles/ball_missing") {
            return nullptr;
        }
        return Texture::fromPixels(PixelImage{100, 100, std::vector<std::uint8_t>(100 * 100 * 4, 255)});
    });
    auto frozen = make<Bubble>(std::make_unique<BubbleData>("3", true));
    ASSERT_TRUE(frozen->view());
    // The picture is 100 wide and is scaled by 0.58 to the ball's 58.
    EXPECT_NEAR(frozen->view()->width(), 58, 0.01);
    EXPECT_EQ(frozen->numChildren(), 2); // the ball and the ice over it
    frozen->data().setIsFreeze(false);
    frozen->updateView();
    EXPECT_EQ(frozen->numChildren(), 1);
    auto unknown = make<Bubble>(std::make_unique<BubbleData>("missing"));
    EXPECT_FALSE(unknown->view());
    // The source writes to a list local to this test, so it is cleared before the list goes out of
    // scope.
    Bubble::setTextureSource({});
    EXPECT_EQ(asked.front(), "bubbles/ball_3");
}

TEST(Spinner, RouteEndsShortOfTheFirstTouch) {
    FieldFixture f(levelText({std::vector<std::string>(11, "1")}, 5));
    f.frames(71);
    auto& spinner = f.scene->spinner();
    // Straight up from the cannon the route has just two points, its start and its end below the
    // bubbles.
    f.aimAt({320, 0});
    ASSERT_EQ(spinner.route().size(), 2u);
    EXPECT_TRUE(spinner.endsOnTarget());
    // The bubbles' circles reach y 51; the line stops 22 short of them.
    EXPECT_NEAR(spinner.route().back().y, 51 + 22, 1.0);
    // Off the left wall: one reflection, and the dots go at most 88 past it.
    f.aimAt({0, 600});
    ASSERT_EQ(spinner.route().size(), 3u);
    // The line turns 22 short of the wall, the same distance it keeps from the bubbles above.
    EXPECT_NEAR(spinner.route()[1].x, 22, 1.0);
    const float beforeReflection = (spinner.route()[1] - spinner.route()[0]).length();
    for (auto dot : spinner.dots()) {
        // A dot past the wall is at most the first leg plus 88 from the start, however the line
        // bends, as the straight distance cannot exceed the path. The extra 1 allows for rounding.
        EXPECT_LE((dot - spinner.route()[0]).length(), beforeReflection + 88 + 1);
    }
    spinner.setColorType("rand");
    EXPECT_EQ(spinner.colorKey(), "defaultColorKey");
    spinner.setColorType("4");
    EXPECT_EQ(spinner.colorKey(), "4");
}

TEST(GameScene, AfterAShotTheGridComesDownAndArmsAtTheEnd) {
    // Eleven rows scroll up by 2 rows at the start; popping the deepest row brings the grid down by 52.
    std::vector<std::vector<std::string>> rows;
    // Ten full rows alternate between two colours, and the eleventh holds only two bubbles of type
    // 3, the colour that is fired.
    for (int r = 0; r < 10; ++r) {
        rows.push_back(std::vector<std::string>(r % 2 ? 10 : 11, r % 2 ? "2" : "1"));
    }
    std::vector<std::string> last(11, "-");
    last[0] = "3";
    last[1] = "3";
    rows.push_back(last);
    FieldFixture f(levelText(rows, 5, 100, {"3"}));
    f.frames(71);
    ASSERT_TRUE(f.untilArmed());
    const float ceiling = f.scene->grid().ceilingY();
    // The deepest row lies at 29 + 52 * 10 = 549 in the grid. It has to stand at 468 on the stage,
    // so the ceiling is at 468 - 549 = -81.
    EXPECT_FLOAT_EQ(ceiling, 468 - (29 + 52 * 10));
    // Aims at column 2 of the deepest row, (145, 468), right beside the two bubbles of type 3, so
    // that the shot makes three.
    f.aimAt({29 + 58 * 2, 29 + 52 * 10 + ceiling});
    f.scene->fireCannonZoneClick();
    for (int i = 0; i < 300 && f.scene->shot().inFlight(); ++i) {
        f.frames(1);
    }
    ASSERT_FALSE(f.scene->shot().inFlight());
    // Three pops, the end-of-shot check, then the scroll of 30 frames before the cannon is armed.
    int frames = 0;
    while (f.scene->cannonBlocked() && frames < 100) {
        f.frames(1);
        ++frames;
    }
    // The deepest row is now the tenth, at 497 in the grid, and with the ceiling at -81 + 52 = -29
    // it stands at 468 again.
    EXPECT_FLOAT_EQ(f.scene->grid().ceilingY(), ceiling + 52);
    EXPECT_FLOAT_EQ(f.scene->grid().layerY(), ceiling + 52);
    EXPECT_GE(frames, 30);
}

/// Boosters that end a perk shot at its first contact.
struct EndAtContact : IBoosterRules {
    void usePerk(GameScene& scene, const std::string& type) override {
        auto perk = BubbleFactory::getBallFromXML(BallSpec(type));
        scene.cannon().replace(scene.cannon().first(), perk);
    }
    void onContact(GameScene& scene, int, int, bool) override {
        ++contacts;
        scene.shot().destroyCurrentCannonBubble();
    }
    int contacts = 0;
};

TEST(GameScene, APerkShotGoesToTheBoosterRulesAndEndsOnce) {
    // The scene is built by hand here, without FieldFixture, so the skin text is supplied first.
    ApplicationProperties::setSkinSource([] { return std::string("scene.character.height=160\n"); });
    ApplicationProperties::resetSkinProperties();
    // The services hold a plain pointer to this, so it is declared before the scene and outlives
    // it.
    Random random(4);
    // Kept by the test as well as by the services, so its contacts can be read after the shot.
    auto rules = std::make_shared<EndAtContact>();
    GameSceneServices services;
    services.random = &random;
    services.boosters = rules;
    auto scene =
        make<GameScene>(LevelFile::parse(levelText({std::vector<std::string>(11, "1")}, 5), "perk.xml"), services);
    // There is no stage here, so the handler is called directly.
    scene->handler_addedToStage();
    auto step = [&](int n) {
        for (int i = 0; i < n; ++i) {
            scene->advanceTime(1.0 / 60);
        }
    };
    step(71);
    const auto size = scene->grid().size();
    scene->usePerk_TMP("crab");
    EXPECT_EQ(scene->cannon().first()->data().type(), "crab");
    const auto armings = scene->shot().armings();
    scene->fireCannonZoneClick();
    step(200);
    EXPECT_EQ(rules->contacts, 1);
    // The perk never joined the grid and took nothing out of it.
    EXPECT_EQ(scene->grid().size(), size);
    // Exactly one more arming: the shot was ended once, though its ball was destroyed from within
    // the contact.
    EXPECT_EQ(scene->shot().armings(), armings + 1);
    scene->dispose();
}

} // namespace
} // namespace tovik
