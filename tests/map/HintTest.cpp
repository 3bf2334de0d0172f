/*
 * Checks how hints appear, move, take their size and end as the pointer passes over display
 * objects. The fixture puts a background and hinted squares on one root and attaches a manager to
 * it; tests move the pointer with hover and read the manager's target and view. Positions follow
 * from squares of 100 units on a stage of 1024 by 768.
 */
#include <gtest/gtest.h>

#include <optional>

#include "MapFixture.h"
#include "map/hints/Hint.h"
#include "map/hints/HintManager.h"
#include "map/hints/HintSkin.h"
#include "map/hints/IHintable.h"
#include "platform/display/Quad.h"
#include "platform/text/TextSprite.h"

namespace tovik {
namespace {

/// A square that offers a hint, or none.
class HintedSquare : public Quad, public IHintable {
public:
    explicit HintedSquare(std::optional<HintData> hint) : Quad(100, 100, 0x80C0FF), hint_(std::move(hint)) {}
    // Points into the square itself, so it is valid only while the square lives. Null means that
    // the object can be asked but has nothing to say, unlike the background, which is no
    // IHintable.
    [[nodiscard]] const HintData* hint() const override { return hint_ ? &*hint_ : nullptr; }

private:
    std::optional<HintData> hint_;
};

/// A display root over the whole stage with hinted squares on it.
class Hints : public testing::MapTest {
protected:
    void SetUp() override {
        // The base set-up must run first, because the stage is used here; the tear-down goes the
        // other way and disposes the manager before the base cleans up.
        MapTest::SetUp();
        root = make<Sprite>();
        root->addChild(make<Quad>(1024, 768, 0x204060));
        stage->addChild(root);
        manager = make<HintManager>(root);
    }
    void TearDown() override {
        manager->dispose();
        MapTest::TearDown();
    }
    std::shared_ptr<HintedSquare> square(float x, float y, std::optional<HintData> hint) {
        auto made = make<HintedSquare>(std::move(hint));
        made->setPosition(x, y);
        root->addChild(made);
        return made;
    }
    // The view can outlast its hint, so having one is not enough: it must also hang on the root.
    [[nodiscard]] bool showing() const { return manager->view() && manager->view()->parent() == root.get(); }

    std::shared_ptr<Sprite> root;
    std::shared_ptr<HintManager> manager;
};

TEST_F(Hints, TheHintFollowsThePointerFromOneHintedObjectToTheNextAndEndsOverTheBackground) {
    auto first = square(100, 100, HintData("first"));
    auto second = square(300, 100, HintData("second"));
    auto silent = square(500, 100, std::nullopt);
    hover({150, 150});
    ASSERT_TRUE(showing());
    EXPECT_EQ(manager->currentTarget(), first.get());
    // The square spans 100 to 200 both ways, and the hint opens at its lower right corner.
    EXPECT_EQ(manager->view()->x(), 200);
    EXPECT_EQ(manager->view()->y(), 200);
    EXPECT_FALSE(manager->view()->touchable());

    hover({350, 150});
    EXPECT_EQ(manager->currentTarget(), second.get());
    EXPECT_EQ(manager->view()->data()->text(), "second");
    // The last child is drawn on top, so the hint covers the squares.
    EXPECT_EQ(root->childAt(root->numChildren() - 1), manager->view().get());
    hover({550, 150});
    EXPECT_EQ(manager->currentTarget(), second.get()) << "an object without a hint leaves the shown one";
    hover({800, 600});
    EXPECT_FALSE(showing());
    EXPECT_EQ(manager->currentTarget(), nullptr);

    // A pressed pointer is no hover.
    press({150, 150});
    EXPECT_FALSE(showing());
    release({150, 150});
}

TEST_F(Hints, AHintNearTheStagesEdgeOpensToTheSideWhereItFits) {
    struct Case {
        Point at;
        bool left;
        bool above;
    };
    // 924 + 100 reaches the right edge at 1024 and 668 + 100 the bottom at 768, so no room is left
    // on that side.
    for (const Case c : {Case{{924, 300}, true, false}, Case{{400, 668}, false, true}, Case{{924, 668}, true, true}}) {
        auto target = square(c.at.x, c.at.y, HintData("A hint with some words in it", false));
        hover({c.at.x + 50, c.at.y + 50});
        ASSERT_TRUE(showing());
        const Point size = manager->view()->size();
        EXPECT_FLOAT_EQ(manager->view()->x(), c.left ? c.at.x - size.x : c.at.x + 100);
        EXPECT_FLOAT_EQ(manager->view()->y(), c.above ? c.at.y - size.y : c.at.y + 100);
        hover({10, 10});
        target->removeFromParent(true);
    }
}

TEST_F(Hints, AnAutoFormattedHintIsANarrowColumnOnABoxTwentyUnitsLarger) {
    auto view = make<Hint>();
    view->setData(HintData(std::string(40, 'w')));
    // 120 units of text plus 20 make the box of 140, and the text's x is half of that. Forty
    // letters without a space must still break into lines.
    EXPECT_EQ(*view->text()->boxWidth(), 120);
    EXPECT_EQ(view->size().x, 140);
    EXPECT_GT(view->text()->numLines(), 1);
    EXPECT_FLOAT_EQ(view->skin()->width(), 140);
    EXPECT_FLOAT_EQ(view->text()->x(), 70);

    // The same view is filled again, so the narrow column of the first hint must not persist.
    view->setData(HintData("one line", false));
    EXPECT_EQ(view->text()->numLines(), 1);
    EXPECT_FLOAT_EQ(view->size().x, view->text()->width() + 20);
    view->dispose();
}

TEST_F(Hints, AHintEndsWhenItsObjectLeavesTheStage) {
    auto target = square(100, 100, HintData("going"));
    hover({150, 150});
    ASSERT_TRUE(showing());
    target->removeFromParent(true);
    // No pointer event comes in between: the removal itself must end the hint.
    EXPECT_FALSE(showing());
    EXPECT_EQ(manager->currentTarget(), nullptr);
    hover({150, 150});
    EXPECT_FALSE(showing());
}

} // namespace
} // namespace tovik
