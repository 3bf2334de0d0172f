/*
 * Checks the life of a control: when it initialises, how often it draws, how its size is settled,
 * how it clips and what a failing draw does to its neighbours. Changes mark a control as invalid,
 * and the work is done either by the frame's validation or earlier, when its size is read. Block
 * counts its draws, which is how the tests tell a merged or skipped validation from a repeated
 * one. Controls must be on the stage before validation has an effect.
 */
#include <cmath>
#include <string>
#include <vector>

#include "platform/controls/ControlsFixture.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/display/Quad.h"
#include "support/Uncaught.h"

namespace tovik::testing {
namespace {

class ControlTest : public ControlsTest {};

TEST_F(ControlTest, ManyChangesInAFrameValidateOnceAndNothingValidatesBeforeTheStage) {
    auto block = make<Block>(30, 20);
    block->invalidate();
    block->validate();
    EXPECT_EQ(block->draws, 0) << "off the stage a control is not yet initialised";
    EXPECT_EQ(block->width(), 0);

    stage->addChild(block);
    // Five changes are made before the frame, and just the last natural width, 30 + 4 = 34, is
    // ever drawn.
    for (int i = 0; i < 5; ++i) {
        block->setNatural(30.0f + static_cast<float>(i), 20);
        block->invalidate(Invalidation::Data);
    }
    EXPECT_EQ(block->draws, 0) << "changes only mark the control";
    validateFrame();
    EXPECT_EQ(block->draws, 1);
    EXPECT_EQ(block->width(), 34);
    validateFrame();
    EXPECT_EQ(block->draws, 1) << "nothing changed since";

    block->setNatural(50, 20);
    // The read has to validate, or it would return the old 34. It also uses up the pending change,
    // so the following frame has nothing left to draw.
    EXPECT_EQ(block->width(), 50) << "reading the size validates at once";
    EXPECT_EQ(block->draws, 2);
    validateFrame();
    EXPECT_EQ(block->draws, 2);
}

TEST_F(ControlTest, AGivenSizeLeavesTheScaleAndAnUnsetOneIsMeasuredWithinItsBounds) {
    auto block = make<Block>(30, 20);
    stage->addChild(block);
    block->setScale(2);
    validateFrame();
    EXPECT_EQ(block->actualWidth(), 30);
    EXPECT_EQ(block->width(), 60) << "the width reads as displayed";

    // A given width is in the control's own units, before scaling: 100 is the actual width, and at
    // scale 2 it reads as 200 through width().
    block->setWidth(100);
    EXPECT_EQ(block->scaleX(), 2);
    EXPECT_EQ(block->actualWidth(), 100) << "at once, before the validation";
    EXPECT_EQ(block->width(), 200);

    // NAN takes the given width back, so the size comes from measuring again: natural 30 times
    // scale 2 is 60.
    block->setWidth(NAN);
    EXPECT_FALSE(block->explicitWidth());
    EXPECT_EQ(block->width(), 60) << "measured again";

    // The bounds also apply to a measured size: the natural 30 by 20 is raised to 40 wide and cut
    // to 15 high.
    block->setMinWidth(40);
    block->setMaxHeight(15);
    validateFrame();
    EXPECT_EQ(block->actualWidth(), 40);
    EXPECT_EQ(block->actualHeight(), 15);
    block->setHeight(50);
    EXPECT_EQ(block->actualHeight(), 15) << "a given size too stays within the bounds";
}

TEST_F(ControlTest, InitialisesOnceOnTheFirstStageEntryAndReportsCreationAfterTheFirstValidation) {
    // Records its own callbacks and events in one list, so that their order relative to each other
    // can be compared, not merely that they happened.
    class Probe : public Block {
    public:
        Probe() : Block(10, 10) {}
        std::vector<std::string> seen;

    protected:
        void created() override {
            Block::created();
            addEventListener(control_events::INITIALIZE, this, [this](Event&) { seen.push_back("initialize event"); });
            addEventListener(control_events::CREATION_COMPLETE, this,
                             [this](Event&) { seen.push_back("creation complete"); });
        }
        // Noting the draw count here proves that initialisation comes before the first draw: the
        // entry must read "drawn 0".
        void initialize() override { seen.push_back(std::string("initialize, drawn ") + std::to_string(draws)); }
        void draw() override {
            seen.push_back("draw");
            Block::draw();
        }
    };
    auto theme = std::make_shared<Theme>();
    theme->setStyle("Control", [](Control& c) { static_cast<Probe&>(c).seen.push_back("styled"); });
    Theme::setCurrent(theme);

    auto probe = make<Probe>();
    auto parent = make<LayoutGroup>();
    // The parent is still off the stage, so the probe enters the stage along with it and not by
    // its own addChild().
    parent->addChild(probe);
    stage->addChild(parent);
    validateFrame();
    stage->removeChild(parent.get());
    stage->addChild(parent);
    // After the second stage entry this asks for one more validation. It may add a "draw", but no
    // second styling, initialisation or creation event.
    probe->invalidate();
    validateFrame();
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"styled", "initialize, drawn 0", "initialize event", "draw",
                                                     "creation complete", "draw"}));
    // The current theme is shared by the whole process; left in place, its style function would be
    // applied to controls of later tests.
    Theme::setCurrent(nullptr);
}

TEST_F(ControlTest, ClipsItsChildrenToItsOwnRectangleOnlyWhenAsked) {
    auto group = make<LayoutGroup>();
    auto child = make<Quad>(80.0f, 80.0f);
    group->addChild(child);
    group->setSize(50, 40);
    stage->addChild(group);
    validateFrame();
    // Without clipping the child's overflow counts: the bounds grow to its 80 by 80, and (70, 70)
    // hits it although the group is 50 by 40.
    EXPECT_EQ(group->bounds(group.get()), (Rect{0, 0, 80, 80}));
    EXPECT_EQ(group->hitTest({70, 70}), child.get());

    group->setClipContent(true);
    EXPECT_EQ(group->bounds(group.get()), (Rect{0, 0, 50, 40}));
    EXPECT_EQ(group->hitTest({70, 70}), nullptr);
    group->setSize(60, 60);
    EXPECT_EQ(group->bounds(group.get()), (Rect{0, 0, 60, 60})) << "the clip follows the size";
}

TEST_F(ControlTest, AnErrorInOneValidationIsReportedAndTheOthersGoOn) {
    class Faulty : public Control {
    protected:
        // Fails on each validation, standing in for a control whose skin cannot be drawn.
        void draw() override { throw std::runtime_error("bad skin"); }
    };
    auto faulty = make<Faulty>();
    auto block = make<Block>(5, 5);
    stage->addChild(faulty);
    stage->addChild(block);
    {
        // The scope is kept to the one frame that is meant to fail, so the checks after it run
        // outside the expectation.
        ExpectUncaught expected;
        validateFrame();
    }
    EXPECT_EQ(block->draws, 1);
    EXPECT_FALSE(faulty->isInvalid()) << "a failed validation is not retried every frame";
}

} // namespace
} // namespace tovik::testing
