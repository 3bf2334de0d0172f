/*
 * Feeds presses, moves, releases, cancels and hovers to a detector that fills the stage, and
 * checks which zones signal and in what order. An InteractiveZoneController listens to the
 * detector and walks its zones from the top down; an opaque zone that is hit ends the touch for
 * those below, a transparent one lets it through. addZone connects the signals of a zone to the
 * journal as "name:signal", so one list shows the order across zones. The table of paths covers a
 * single zone, and the later tests cover overlap, scaled space, teardown and the debug view.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "model/input/InteractiveZoneController.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/input/InputFixture.h"

namespace tovik::testing {
namespace {

using Lines = std::vector<std::string>;

/// Touches on a detector that covers the whole stage, reported by named zones into the journal.
class ZoneTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        detector = make<Quad>(200, 200);
        stage->addChild(detector);
        zones = make<InteractiveZoneController>(detector);
    }
    void TearDown() override {
        // Some tests have destroyed the controller themselves by now, so destroy has to bear a
        // second call.
        zones->destroy();
        InputTest::TearDown();
    }

    std::shared_ptr<InteractiveZone> addZone(const std::string& name, Rect area, bool transparent = false) {
        auto zone = make<InteractiveZone>(area, transparent);
        const std::pair<const char*, BroadcasterWeak*> signals[] = {
            {"over", zone->ON_ROLL_OVER.get()},     {"hover", zone->ON_ROLL_CONTINUOUS.get()},
            {"dragOver", zone->ON_DRAG_OVER.get()}, {"out", zone->ON_ROLL_OUT.get()},
            {"dragOut", zone->ON_DRAG_OUT.get()},   {"down", zone->ON_DOWN_IN_ZONE.get()},
            {"tap", zone->ON_TAP_IN_ZONE.get()},    {"release", zone->ON_RELEASE.get()}};
        for (const auto& [what, signal] : signals) {
            // Captured as a raw pointer, so that a listener does not own the zone whose signal
            // calls it.
            InteractiveZone* z = zone.get();
            signal->add(journal.get(), [this, name, what = std::string(what), z](const Value&) {
                // The roll signals come before the zone's flag changes.
                const bool roll = what == "over" || what == "out";
                // In the right order "over" comes out plain and "out" with the suffix; if the flag
                // changed before the signal, it would be the other way round.
                journal->lines.push_back(name + ":" + what + (roll && z->isMouseOver() ? "(was over)" : ""));
            });
        }
        // A zone added later lies above the earlier ones, and the overlap tests rely on this.
        zones->addZone(zone);
        return zone;
    }

    std::shared_ptr<Quad> detector;
    std::shared_ptr<InteractiveZoneController> zones;
};

struct TouchPath {
    const char* name;
    /// "press X Y", "move X Y", "release X Y", "cancel X Y" or "hover X Y", in turn.
    std::vector<std::string> steps;
    Lines expected;
};

class ZonePaths : public ZoneTest, public ::testing::WithParamInterface<TouchPath> {
protected:
    void run(const std::string& step) {
        char what[16] = {};
        float x = 0, y = 0;
        // At most 15 characters are read, which leaves room in the 16 for the closing zero. A
        // failed check leaves only this method, and the test goes on with the next step.
        ASSERT_EQ(std::sscanf(step.c_str(), "%15s %f %f", what, &x, &y), 3) << step;
        const std::string verb = what;
        if (verb == "press") {
            press(x, y);
        } else if (verb == "move") {
            move(x, y);
        } else if (verb == "release") {
            release(x, y);
        } else if (verb == "cancel") {
            input->pointer(PointerAction::Cancel, 1, {x, y});
        } else {
            // Any verb other than the four above counts as a hover.
            hover(x, y);
        }
    }
};

TEST_P(ZonePaths, SignalsComeInOrder) {
    // The zone reaches from 50 up to, but not including, 150 both ways.
    addZone("A", {50, 50, 100, 100});
    for (const std::string& step : GetParam().steps) {
        run(step);
    }
    EXPECT_EQ(journal->lines, GetParam().expected);
}

// A tap needs a press and a release in the zone with no leaving in between. In the first path the
// step to 160 brings out and dragOut, and nothing is heard after it. In the second the press at 10
// is outside, so there is no down and the release brings no tap. Coming in gives over and, in the
// same step, dragOver, or hover for a mouse that is not pressed. An edge at 50 + 100 = 150 is
// outside, while 50 itself is inside.
INSTANTIATE_TEST_SUITE_P(
    Zones, ZonePaths,
    ::testing::Values(TouchPath{"InLeaveAndEndOutside",
                                {"press 60 60", "move 70 70", "move 160 70", "move 170 80", "release 170 80"},
                                {"A:over", "A:down", "A:dragOver", "A:out(was over)", "A:dragOut"}},
                      TouchPath{"OutsideThenEndInside",
                                {"press 10 10", "move 60 60", "move 70 70", "release 70 70"},
                                {"A:over", "A:dragOver", "A:dragOver", "A:release"}},
                      // A release away from the last point moves there first.
                      TouchPath{"BeginAndEndInsideIsATap",
                                {"press 60 60", "move 140 140", "release 100 100"},
                                {"A:over", "A:down", "A:dragOver", "A:dragOver", "A:release", "A:tap"}},
                      TouchPath{
                          "LeavingAndComingBackIsNoTap",
                          {"press 60 60", "move 20 60", "move 60 60", "release 60 60"},
                          {"A:over", "A:down", "A:out(was over)", "A:dragOut", "A:over", "A:dragOver", "A:release"}},
                      TouchPath{"RightAndBottomEdgesAreOutside",
                                {"press 150 100", "release 150 100", "press 100 150", "release 100 150", "press 50 50",
                                 "release 50 50"},
                                {"A:over", "A:down", "A:release", "A:tap"}},
                      // The device took the touch away: no release and no tap.
                      TouchPath{"ACancelledTouchRollsOut",
                                {"press 60 60", "cancel 0 0", "press 70 70", "release 70 70"},
                                {"A:over", "A:down", "A:out(was over)", "A:over", "A:down", "A:release", "A:tap"}},
                      TouchPath{"AHoveringMouseRollsOverAndOut",
                                {"hover 60 60", "hover 70 70", "hover 10 10"},
                                {"A:over", "A:hover", "A:hover", "A:out(was over)"}}),
    [](const ::testing::TestParamInfo<TouchPath>& info) { return info.param.name; });

TEST_F(ZoneTest, TheUpperOfOverlappingZonesTakesTheTouch) {
    addZone("L", {0, 0, 100, 100});
    addZone("U", {50, 50, 100, 100});
    press(20, 20);
    // The point lies in both zones, as L ends at 100 and U begins at 50. U is asked first and
    // takes the drag, and only then does L roll out, without a dragOut.
    move(60, 60);
    move(30, 30);
    release(30, 30);
    // The lower zone only rolls out under the upper one and keeps its tap.
    EXPECT_EQ(journal->lines, (Lines{"L:over", "L:down", "U:over", "U:dragOver", "L:out(was over)", "U:out(was over)",
                                     "L:over", "L:dragOver", "L:release", "L:tap"}));
}

TEST_F(ZoneTest, ATransparentZoneLeavesTheTouchToTheOnesBelow) {
    addZone("L", {0, 0, 100, 100});
    auto upper = addZone("U", {50, 50, 100, 100}, true);
    press(20, 20);
    // U is transparent, so both zones get the drag and the release. Only L gets the tap, because
    // the touch began outside U.
    move(60, 60);
    release(60, 60);
    EXPECT_EQ(journal->lines,
              (Lines{"L:over", "L:down", "U:over", "U:dragOver", "L:dragOver", "U:release", "L:release", "L:tap"}));

    journal->lines.clear();
    // Both zones are still rolled over from the last touch, so the next press brings no new
    // "over". U now keeps the touch to itself, and L rolls out.
    upper->setTouchTransparency(false);
    press(60, 60);
    release(60, 60);
    EXPECT_EQ(journal->lines, (Lines{"U:down", "L:out(was over)", "U:release", "U:tap"}));
}

TEST_F(ZoneTest, RectanglesLieInTheTouchSpace) {
    auto space = make<Sprite>();
    space->setPosition(100, 0);
    space->setScale(2);
    stage->addChild(space);
    zones->destroy();
    // Touch points are taken into this space before they are compared. The stage point 119 19
    // becomes 9.5 9.5, which is inside, and 90 10 becomes -5 5, which is outside.
    zones = make<InteractiveZoneController>(detector, space);
    addZone("A", {0, 0, 10, 10}); // 100 to 120 across on the stage
    press(90, 10);
    release(90, 10);
    press(119, 19);
    release(119, 19);
    EXPECT_EQ(journal->lines, (Lines{"A:over", "A:down", "A:release", "A:tap"}));
}

TEST_F(ZoneTest, AnInactiveOrDestroyedControllerHearsNothing) {
    auto zone = addZone("A", {0, 0, 100, 100});
    zones->setActive(false);
    press(10, 10);
    release(10, 10);
    EXPECT_TRUE(journal->lines.empty());
    zones->setActive(true);
    // Switching on twice must not listen twice, or over and down would each be written two times.
    zones->setActive(true);
    press(10, 10);
    EXPECT_EQ(journal->lines, (Lines{"A:over", "A:down"}));

    zones->destroy();
    EXPECT_TRUE(zones->zones().empty());
    EXPECT_FALSE(zones->active());
    // After destroy this has no effect: the controller does not start listening again, and the
    // count below stays at 2.
    zones->setActive(true);
    move(20, 20);
    release(20, 20);
    zone->ON_TAP_IN_ZONE->broadcast();
    EXPECT_EQ(journal->lines.size(), 2u) << "the zone's signals are inert";
}

TEST_F(ZoneTest, ACallbackMayDestroyTheControllerMidTouch) {
    auto lower = addZone("L", {0, 0, 100, 100});
    auto upper = addZone("U", {0, 0, 100, 100}, true);
    // A second listener of the same owner on this signal; it does not replace the one from
    // addZone, so U:down is still written. U is transparent, so the walk would go on to L, which
    // must stay silent.
    upper->ON_DOWN_IN_ZONE->add(journal.get(), [this](const Value&) { zones->destroy(); });
    press(10, 10);
    release(10, 10);
    // The walk goes on over the zones it started with, whose signals are now collapsed.
    EXPECT_EQ(journal->lines, (Lines{"U:over", "U:down"}));
}

TEST_F(ZoneTest, TheDebugViewShowsEveryZone) {
    auto a = addZone("A", {10, 20, 30, 40});
    const std::shared_ptr<Sprite> view = zones->view();
    ASSERT_EQ(view->numChildren(), 1);
    // The view owns this rectangle. The later setDebugInfo calls change this same object, so the
    // pointer stays good for the checks.
    const auto* rect = dynamic_cast<const Quad*>(view->childAt(0));
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->bounds(view.get()), (Rect{10, 20, 30, 40}));
    EXPECT_EQ(rect->color(), 0xFF002Au);
    EXPECT_FLOAT_EQ(rect->alpha(), 0.7f);
    a->setDebugInfo(0x00FF00);
    EXPECT_EQ(rect->color(), 0x00FF00u);
    EXPECT_FLOAT_EQ(rect->alpha(), 0.7f) << "no opacity given: it stays";
    a->setDebugInfo(0x0000FF, 0.25f);
    EXPECT_FLOAT_EQ(rect->alpha(), 0.25f);

    auto b = addZone("B", {0, 0, 5, 5});
    EXPECT_EQ(view->numChildren(), 2);
    EXPECT_EQ(view->childAt(1), b->debugRect().get()) << "the last zone on top";
    // Switching changes only the opacity of the view, between 0 and 1; its rectangles stay in
    // place.
    zones->switchDebugVisibility();
    EXPECT_FLOAT_EQ(view->alpha(), 0.0f);
    zones->switchDebugVisibility();
    EXPECT_FLOAT_EQ(view->alpha(), 1.0f);

    // Laid over the detector, the view does not take the zones' touches.
    stage->addChild(view);
    // This point is in A, which spans 10 to 40 across and 20 to 60 down, and outside B. The view
    // now lies on top there, yet the detector must still get the press.
    press(15, 25);
    EXPECT_EQ(journal->lines, (Lines{"A:over", "A:down"}));
}

} // namespace
} // namespace tovik::testing
