/*
 * Exercises the display tree: events on moving between parents, refused insertions, hit tests
 * through transforms and clips, frame broadcasts and redraw marks. Small trees of sprites and
 * boxes are built under a stage, or on a bare sprite where no stage is needed. Where the order of
 * events matters, a Journal collects them as text, so one comparison covers both which events came
 * and in what order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "support/Box.h"

namespace tovik {
namespace {

using testing::Box;

class Journal : public Object {
public:
    std::vector<std::string> lines;
    void listen(DisplayObject& object, const std::string& who, const char* type) {
        object.addEventListener(type, this, [this, who](Event& e) {
            // A trailing "<" marks an event that bubbled up from a descendant: "a:removed<" means
            // a heard of the removal of its child.
            lines.push_back(who + ":" + e.type() + (e.target() == e.currentTarget() ? "" : "<"));
        });
    }
};

TEST(DisplayList, StageEventsFollowTheMove) {
    auto stage = make<Stage>(100, 100);
    auto a = make<Sprite>();
    auto b = make<Sprite>();
    auto leaf = make<Box>(Rect{0, 0, 10, 10});
    stage->addChild(a);
    a->addChild(leaf);
    auto journal = make<Journal>();
    journal->listen(*leaf, "leaf", display_events::ADDED);
    journal->listen(*leaf, "leaf", display_events::REMOVED);
    journal->listen(*leaf, "leaf", display_events::ADDED_TO_STAGE);
    journal->listen(*leaf, "leaf", display_events::REMOVED_FROM_STAGE);
    journal->listen(*a, "a", display_events::REMOVED);

    // The leaf still has a parent here, so addChild first takes it out of a. The removal is heard
    // at the leaf, then at a, before the leaf learns that it left the stage and was added to b.
    b->addChild(leaf); // off stage
    EXPECT_EQ(journal->lines,
              (std::vector<std::string>{"leaf:removed", "a:removed<", "leaf:removedFromStage", "leaf:added"}));
    EXPECT_EQ(a->numChildren(), 0);
    journal->lines.clear();
    stage->addChild(b);
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"leaf:addedToStage"}));
    EXPECT_EQ(leaf->stage(), stage.get());
    // The root is the ancestor directly below the stage, not the stage itself.
    EXPECT_EQ(leaf->root(), b.get());
}

TEST(DisplayList, ChecksBeforeChanging) {
    auto outer = make<Sprite>();
    auto inner = make<Sprite>();
    outer->addChild(inner);
    // outer already contains inner, so this would close a loop in the tree.
    EXPECT_THROW(inner->addChild(outer), ArgumentError);
    EXPECT_THROW(outer->addChild(outer), ArgumentError);
    EXPECT_THROW(outer->addChildAt(make<Sprite>(), 5), RangeError);
    EXPECT_THROW(outer->addChild(nullptr), TypeError);
    EXPECT_EQ(outer->numChildren(), 1);
}

TEST(DisplayList, HitTestFollowsTransformsAndTouchGroups) {
    auto stage = make<Stage>(200, 200);
    auto group = make<Sprite>();
    group->setPosition(50, 50);
    group->setRotation(std::numbers::pi_v<float> / 2); // x axis points down
    auto leaf = make<Box>(Rect{0, 0, 20, 10});
    group->addChild(leaf);
    stage->addChild(group);

    // A quarter turn maps local (x, y) to (50 - y, 50 + x), so the leaf covers x 40 to 50 and y 50
    // to 70 on the stage. The point (60, 60) falls beside it and goes to the stage, while (300,
    // 10) is beyond the stage and hits nothing.
    EXPECT_EQ(stage->hitTest({45, 60}), leaf.get()); // local (10, 5)
    EXPECT_EQ(stage->hitTest({60, 60}), stage.get());
    EXPECT_EQ(stage->hitTest({300, 10}), nullptr);
    group->setTouchGroup(true);
    EXPECT_EQ(stage->hitTest({45, 60}), group.get());
    // A touch group answers for its children, but it needs a touchable child under the point;
    // without one the hit falls through to the stage.
    leaf->setTouchable(false);
    EXPECT_EQ(stage->hitTest({45, 60}), stage.get());

    const Point global = leaf->localToGlobal({10, 5});
    EXPECT_NEAR(global.x, 45, 1e-4);
    EXPECT_NEAR(global.y, 60, 1e-4);
    const Rect b = leaf->bounds(stage.get());
    EXPECT_NEAR(b.x, 40, 1e-4);
    EXPECT_NEAR(b.width, 10, 1e-4);
    EXPECT_NEAR(b.height, 20, 1e-4);
}

TEST(DisplayList, ClipLimitsHitsAndBounds) {
    auto sprite = make<Sprite>();
    sprite->addChild(make<Box>(Rect{0, 0, 100, 100}));
    sprite->setClipRect(Rect{10, 10, 20, 20});
    EXPECT_EQ(sprite->hitTest({5, 5}), nullptr);
    EXPECT_NE(sprite->hitTest({15, 15}), nullptr);
    EXPECT_EQ(sprite->bounds(sprite.get()), (Rect{10, 10, 20, 20}));
}

TEST(DisplayList, BroadcastReceiversAreFixedFirst) {
    auto stage = make<Stage>(10, 10);
    auto first = make<Box>(Rect{});
    auto second = make<Box>(Rect{});
    stage->addChild(first);
    stage->addChild(second);
    auto owner = make<Journal>();
    int heard = 0;
    first->addEventListener(display_events::ENTER_FRAME, owner.get(), [&](Event&) {
        ++heard;
        // The second box leaves the tree and loses the test's pointer while the broadcast that
        // would reach it next is still running.
        second->removeFromParent(true);
        second.reset();
    });
    stage->advanceTime(1.0 / 60);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(stage->numChildren(), 1);
}

TEST(DisplayList, ChangesReachTheStage) {
    auto stage = make<Stage>(10, 10);
    auto sprite = make<Sprite>();
    auto leaf = make<Box>(Rect{});
    sprite->addChild(leaf);
    stage->addChild(sprite);
    stage->clearRequiresRedraw();
    sprite->clearRequiresRedraw();
    leaf->setVisible(false); // marked, but a hidden leaf is never drawn and so stays marked
    EXPECT_TRUE(stage->requiresRedraw());
    stage->clearRequiresRedraw();
    sprite->clearRequiresRedraw();
    // The leaf is already marked, so passing the change upwards must not stop at an object that
    // carries a mark, or the stage would miss it.
    leaf->setVisible(true);
    EXPECT_TRUE(stage->requiresRedraw());
}

} // namespace
} // namespace tovik
