/*
 * Drives tap and transform gestures with simulated fingers and a manual clock, and checks what
 * they report. Touches enter through the fixture's press, move and release; the gestures attached
 * to the touched object and its ancestors turn them into gesture events, which listenGesture
 * writes to the journal as text. The expected lists therefore fix the order between competing
 * gestures as well as their outcome. Distances that decide between tap and drag are measured in
 * device pixels, whereas the fingers move in stage units, so the device scale matters throughout.
 */
#include <fmt/format.h>

#include "platform/input/InputEvents.h"
#include "platform/input/InputFixture.h"
#include "platform/input/TapGesture.h"
#include "platform/input/TouchEvent.h"
#include "platform/input/TransformGesture.h"

namespace tovik::testing {
namespace {

using Lines = std::vector<std::string>;

void listenGesture(Journal& journal, Gesture& gesture, const std::string& who) {
    for (const char* type : {gesture_events::BEGAN, gesture_events::CHANGED, gesture_events::ENDED,
                             gesture_events::CANCELLED, gesture_events::FAILED, gesture_events::RECOGNIZED}) {
        gesture.addEventListener(type, &journal, [&journal, &gesture, who](Event& e) {
            std::string line = who + ":" + e.type();
            // For a tap the cast gives null and the line stays bare; a transform gesture adds its
            // offsets, which are read during the event because they are back at zero once the drag
            // has ended.
            if (const auto* drag = dynamic_cast<TransformGesture*>(&gesture);
                drag && e.type() == gesture_events::CHANGED) {
                line += fmt::format(" {},{}", drag->offsetX(), drag->offsetY());
            }
            journal.lines.push_back(line);
        });
    }
}

TEST_F(InputTest, TapIsRecognisedOnAReleaseNearThePress) {
    auto button = addBox(*stage, {0, 0, 50, 50}, "button");
    auto tap = make<TapGesture>(*button);
    listenGesture(*journal, *tap, "tap");
    // Starting from Possible shows that the listener ran: the Recognized state can be seen during
    // the event, and by the time release returns the tap has gone back to Possible.
    GestureState stateHeard = GestureState::Possible;
    tap->addEventListener(gesture_events::RECOGNIZED, journal.get(), [&](Event&) { stateHeard = tap->state(); });

    press(10, 10);
    clock->advance(100);
    // This is 5 units from the press, near enough to remain a tap.
    move(14, 13);
    release(14, 13);
    EXPECT_EQ(journal->lines, (Lines{"tap:gestureRecognized"}));
    EXPECT_EQ(stateHeard, GestureState::Recognized);
    EXPECT_EQ(tap->state(), GestureState::Possible);
    EXPECT_EQ(tap->location(), (Point{14, 13}));
}

TEST_F(InputTest, TapFailsWhenTheTouchStraysOrStays) {
    struct Case {
        const char* name;
        // Device pixels per stage unit. A move of 16 units is 16 pixels at scale 1, which is too
        // far, but 8 pixels at scale 0.5, which still counts as a tap.
        float deviceScale;
        float moveBy; // stage units
        std::int64_t holdMs;
        bool secondFinger;
        bool cancelled;
        bool recognised;
    };
    const Case cases[] = {
        {"still", 1, 0, 100, false, false, true},
        {"moved too far", 1, 16, 100, false, false, false},
        {"the same move on a small screen", 0.5f, 16, 100, false, false, true},
        {"held too long", 1, 0, 1200, false, false, false},
        {"two fingers", 1, 0, 100, true, false, false},
        {"taken away by the device", 1, 0, 100, false, true, false},
    };
    auto button = addBox(*stage, {0, 0, 100, 100}, "button");
    auto tap = make<TapGesture>(*button);
    listenGesture(*journal, *tap, "tap");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal->lines.clear();
        input->setDeviceScale(c.deviceScale);
        press(10, 10);
        if (c.secondFinger) {
            // The second finger has come and gone before the first one lifts, and that alone
            // spoils the tap.
            press(20, 20, 2);
            release(20, 20, 2);
        }
        clock->advance(c.holdMs);
        move(10 + c.moveBy, 10);
        if (c.cancelled) {
            input->pointer(PointerAction::Cancel, 1, {});
        } else {
            move(10, 10); // coming back does not undo a failure
            release(10, 10);
        }
        // A single line is expected, so a tap that has failed must stay quiet for the rest of the
        // touch. One gesture serves all the rows, which is why it has to be back at Possible
        // afterwards.
        EXPECT_EQ(journal->lines, (Lines{c.recognised ? "tap:gestureRecognized" : "tap:gestureFailed"}));
        EXPECT_EQ(tap->state(), GestureState::Possible);
    }
}

TEST_F(InputTest, DragReportsOffsetsInDevicePixels) {
    input->setDeviceScale(2); // two device pixels to a stage unit
    auto map = addBox(*stage, {0, 0, 200, 200}, "map");
    auto drag = make<TransformGesture>(*map);
    listenGesture(*journal, *drag, "drag");

    press(50, 50);
    move(52, 50); // 4 pixels: not yet a drag
    EXPECT_TRUE(journal->lines.empty());
    clock->advance(16);
    // The first change carries the whole way from the press, 6 units or 12 pixels, including the 4
    // pixels that were held back before the drag began.
    move(56, 50); // 12 pixels from the press
    clock->advance(16);
    move(56, 60);
    clock->advance(16);
    release(56, 60);
    EXPECT_EQ(journal->lines, (Lines{"drag:gestureBegan", "drag:gestureChanged 12,0", "drag:gestureChanged 0,20",
                                     "drag:gestureEnded"}));
    // What a glide needs: the last move and when it came.
    EXPECT_EQ(drag->lastMoveOffset(), (Point{0, 20}));
    // The two moves came at 16 and 32 ms. The release at 48 ms is at the same point, so it adds no
    // change and leaves the time of the last move alone.
    EXPECT_EQ(drag->lastMoveMs(), 32);
    EXPECT_EQ(drag->offset(), (Point{}));

    // A second finger joins and lifts mid-drag without a jump; two fingers spread apart scale by their distance.
    journal->lines.clear();
    press(50, 50, 1);
    move(60, 50, 1);
    press(100, 50, 2);
    // The fingers go from 40 to 50 units apart, hence the scale of 1.25. Their midpoint shifts by
    // half of the second finger's 10 units, which is 5 units or 10 pixels.
    move(110, 50, 2);
    EXPECT_FLOAT_EQ(drag->scale(), 50.0f / 40.0f);
    release(110, 50, 2);
    // With one finger left, its own 20 units count in full again: 40 pixels down.
    move(60, 70, 1);
    release(60, 70, 1);
    EXPECT_EQ(journal->lines, (Lines{"drag:gestureBegan", "drag:gestureChanged 20,0", "drag:gestureChanged 10,0",
                                     "drag:gestureChanged 0,40", "drag:gestureEnded"}));
}

TEST_F(InputTest, GesturesHearATouchBeforeTheObjectsUnderIt) {
    // The map moves with the drag; the button on it keeps its finger, as the map carried it along.
    auto map = make<Sprite>();
    stage->addChild(map);
    auto button = addBox(*map, {0, 0, 40, 40}, "button");
    auto drag = make<TransformGesture>(*map);
    drag->addEventListener(gesture_events::CHANGED, journal.get(), [&](Event&) {
        // Offsets are in device pixels and positions in stage units, hence the division.
        map->setX(map->x() + drag->offsetX() / input->deviceScale());
        map->setY(map->y() + drag->offsetY() / input->deviceScale());
    });
    std::vector<Point> underFinger;
    button->addEventListener(input_events::TOUCH, journal.get(), [&](Event& e) {
        if (const Touch* t = static_cast<TouchEvent&>(e).touch(*button)) {
            underFinger.push_back(t->location(*button));
        }
    });
    press(20, 20);
    move(35, 20);
    move(60, 45);
    release(60, 45);
    // At the first move the finger is at 35 and the map has already gone to 15, so the button
    // still sees 20. If the button heard the touch before the drag moved the map, it would see 35.
    // The four entries are the press, two moves and the release.
    EXPECT_EQ(underFinger, (std::vector<Point>(4, Point{20, 20})));
    EXPECT_EQ(map->x(), 40);
}

TEST_F(InputTest, TheNearestGestureWinsUnlessTheyShare) {
    auto panel = make<Sprite>();
    stage->addChild(panel);
    auto button = addBox(*panel, {0, 0, 50, 50}, "button");
    auto outer = make<TapGesture>(*panel);
    auto inner = make<TapGesture>(*button);
    auto drag = make<TransformGesture>(*panel);
    listenGesture(*journal, *outer, "outer");
    listenGesture(*journal, *inner, "inner");
    listenGesture(*journal, *drag, "drag");

    press(10, 10);
    release(10, 10);
    // The inner tap sits on the touched button and is asked before those on the panel; its success
    // makes the others fail.
    EXPECT_EQ(journal->lines, (Lines{"inner:gestureRecognized", "outer:gestureFailed", "drag:gestureFailed"}));

    journal->lines.clear();
    press(10, 10);
    // 30 pixels are too far for either tap, so both fail and leave the touch to the drag.
    move(40, 10);
    release(40, 10);
    EXPECT_EQ(journal->lines, (Lines{"inner:gestureFailed", "outer:gestureFailed", "drag:gestureBegan",
                                     "drag:gestureChanged 30,0", "drag:gestureEnded"}));

    journal->lines.clear();
    // Setting this on the outer tap alone is enough for both taps to succeed. The drag does not
    // share and still fails.
    outer->setRecognizesSimultaneously(true);
    press(10, 10);
    release(10, 10);
    EXPECT_EQ(journal->lines, (Lines{"inner:gestureRecognized", "drag:gestureFailed", "outer:gestureRecognized"}));

    journal->lines.clear();
    inner->setEnabled(false);
    press(10, 10);
    release(10, 10);
    EXPECT_EQ(journal->lines, (Lines{"outer:gestureRecognized", "drag:gestureFailed"}));
}

TEST_F(InputTest, AGestureEndsWithItsOwnerOrItsTarget) {
    auto button = addBox(*stage, {0, 0, 50, 50}, "button");
    auto owner = make<Journal>();
    // The test keeps just a weak pointer, so the gesture has to be held elsewhere; the tap below
    // shows that it is still at work.
    std::weak_ptr<TapGesture> tap = make<TapGesture>(*button, owner.get());
    listenGesture(*journal, *tap.lock(), "tap");
    press(10, 10);
    release(10, 10);
    EXPECT_EQ(journal->lines, (Lines{"tap:gestureRecognized"}));

    // The next press must find the gesture gone with its owner, so the journal stays at one line.
    owner.reset();
    press(10, 10);
    release(10, 10);
    EXPECT_TRUE(tap.expired());
    EXPECT_EQ(journal->lines.size(), 1u);

    // A drag whose target leaves the stage mid-drag is cancelled; one whose target dies goes quietly.
    auto drag = make<TransformGesture>(*button);
    listenGesture(*journal, *drag, "drag");
    journal->lines.clear();
    press(10, 10);
    move(30, 10);
    button->removeFromParent();
    // The drag reports its cancellation once; the remaining move and the release add nothing.
    move(40, 10);
    release(40, 10);
    EXPECT_EQ(journal->lines, (Lines{"drag:gestureBegan", "drag:gestureChanged 20,0", "drag:gestureCancelled"}));

    stage->addChild(button);
    std::weak_ptr<TransformGesture> weakDrag = drag;
    // From here the test no longer holds the drag, so its lifetime hangs on the button, which goes
    // in the middle of the next touch.
    drag.reset();
    press(10, 10);
    button->removeFromParent(true);
    button.reset();
    move(40, 10);
    release(40, 10);
    EXPECT_TRUE(weakDrag.expired());
}

} // namespace
} // namespace tovik::testing
