/*
 * Follows touches and hovers from the input processor through the display tree. Pointer actions
 * from the fixture become touch events on the object that was hit; these bubble to its ancestors,
 * and a touch keeps its target until it ends. Most tests attach listenTouches to a few objects and
 * compare the journal, whose lines give the listening object, the phase, the finger and the
 * position in that object's own space. The rest covers what can disturb a touch: covered or hidden
 * objects, further fingers, removal while listeners run, exceptions, a lost device and an overlay
 * outside the stage.
 */
#include <fmt/format.h>

#include "platform/core/Errors.h"
#include "platform/input/InputEvents.h"
#include "platform/input/InputFixture.h"
#include "platform/input/TouchEvent.h"
#include "support/Uncaught.h"

namespace tovik::testing {
namespace {

const char* nameOf(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Began:
        return "began";
    case TouchPhase::Moved:
        return "moved";
    case TouchPhase::Stationary:
        return "stationary";
    case TouchPhase::Ended:
        return "ended";
    case TouchPhase::Hover:
        return "hover";
    }
    return "?";
}

/// Writes "who:phase@x,y" for each touch on `object`, the position in the object's own space.
void listenTouches(Journal& journal, DisplayObject& object) {
    object.addEventListener(input_events::TOUCH, &journal, [&journal, &object](Event& e) {
        const auto& event = static_cast<TouchEvent&>(e);
        const auto touches = event.touches(object);
        // An object can hear an event that holds no touch on it any more, for example when the
        // hovering pointer has gone to its neighbour or the touched object was removed. The
        // journal records this as "none".
        if (touches.empty()) {
            journal.lines.push_back(object.name() + ":none");
        }
        for (const Touch* t : touches) {
            const Point p = t->location(object);
            // The finger's number follows the phase directly, so "button:began1@10,10" is finger
            // 1.
            journal.lines.push_back(fmt::format("{}:{}{}@{},{}", object.name(), nameOf(t->phase()), t->id(), p.x, p.y));
        }
    });
}

using Lines = std::vector<std::string>;

TEST_F(InputTest, TouchStaysWithItsTargetFromBeginToEnd) {
    auto panel = make<Sprite>();
    panel->setName("panel");
    panel->setPosition(10, 10);
    stage->addChild(panel);
    auto button = addBox(*panel, {0, 0, 50, 50}, "button");
    stage->setName("stage");
    listenTouches(*journal, *button);
    listenTouches(*journal, *stage);

    press(20, 20);
    clock->advance(16);
    // The touch is still reported to the button, in its own space: the panel's offset of 10 turns
    // (100, 120) into (90, 110).
    move(100, 120); // far outside the button
    // The release is at a new point, so it is heard as a move to that point and then as the end.
    release(150, 150);

    EXPECT_EQ(journal->lines, (Lines{"button:began1@10,10", "stage:began1@20,20", "button:moved1@90,110",
                                     "stage:moved1@100,120", "button:moved1@140,140", "stage:moved1@150,150",
                                     "button:ended1@140,140", "stage:ended1@150,150"}));
    EXPECT_TRUE(input->touches().empty());

    // The same spot now reaches the stage alone, and a touch there knows where it began and moved from.
    journal->lines.clear();
    // The touches are copied out of the event, so they can be examined after the dispatch is over.
    std::vector<Touch> seen;
    stage->addEventListener(input_events::TOUCH, journal.get(),
                            [&](Event& e) { seen = static_cast<TouchEvent&>(e).touches(); });
    press(150, 150);
    move(160, 150);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].target(), stage);
    EXPECT_EQ(seen[0].startGlobal(), (Point{150, 150}));
    // Movement counts from the previous position, not from the start.
    EXPECT_EQ(seen[0].movement(*stage), (Point{10, 0}));
    // The clock was advanced once, by 16 ms during the earlier touch, and has stood still since.
    EXPECT_EQ(seen[0].timestamp(), 16);
}

TEST_F(InputTest, OnlyTheTopmostVisibleTouchableObjectIsTouched) {
    struct Case {
        const char* name;
        bool coverVisible;
        bool coverTouchable;
        bool buttonVisible;
        const char* touched;
    };
    const Case cases[] = {
        {"covered", true, true, true, "cover"},
        {"cover hidden", false, true, true, "button"},
        {"cover lets touches through", true, false, true, "button"},
        {"button hidden", false, false, false, "stage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto button = addBox(*stage, {0, 0, 50, 50}, "button");
        // Added after the button, the cover lies on top of it, and the press at (10, 10) is inside
        // both.
        auto cover = addBox(*stage, {0, 0, 100, 100}, "cover");
        cover->setVisible(c.coverVisible);
        cover->setTouchable(c.coverTouchable);
        button->setVisible(c.buttonVisible);
        std::string touched;
        stage->addEventListener(input_events::TOUCH, journal.get(),
                                [&](Event& e) { touched = static_cast<DisplayObject*>(e.target())->name(); });
        stage->setName("stage");
        press(10, 10);
        release(10, 10);
        EXPECT_EQ(touched, c.touched);
        // The listener refers to this pass's local string, so it has to go before the next pass;
        // removing the children clears the stage for a fresh pair.
        stage->removeEventListenersOf(journal.get());
        stage->removeChildren(0, -1, true);
    }
}

TEST_F(InputTest, SeveralFingersAtOnce) {
    auto left = addBox(*stage, {0, 0, 100, 200}, "left");
    auto right = addBox(*stage, {100, 0, 100, 200}, "right");
    listenTouches(*journal, *left);
    listenTouches(*journal, *right);
    std::size_t seenTouches = 0;
    // Unlike the two journals, this counts the touches in the whole event, whichever object they
    // are on.
    stage->addEventListener(input_events::TOUCH, journal.get(),
                            [&](Event& e) { seenTouches = static_cast<TouchEvent&>(e).touches().size(); });

    press(10, 10, 1);
    press(110, 10, 2);
    EXPECT_EQ(seenTouches, 2u);
    move(20, 10, 1);
    // Finger 2 goes from 110 to 120 without a move call of its own, which gives the line "moved2"
    // ahead of "ended2".
    release(120, 10, 2); // moves to its release point first
    move(30, 10, 1);
    EXPECT_EQ(seenTouches, 1u);
    release(30, 10, 1);
    // Each object hears only its own touch; the other finger stands still meanwhile.
    EXPECT_EQ(journal->lines,
              (Lines{"left:began1@10,10", "right:began2@110,10", "left:moved1@20,10", "right:moved2@120,10",
                     "right:ended2@120,10", "left:moved1@30,10", "left:ended1@30,10"}));

    std::vector<TouchPhase> phases;
    stage->addEventListener(input_events::TOUCH, journal.get(), [&](Event& e) {
        // Cleared for each event, so the list holds the phases of the latest one.
        phases.clear();
        for (const Touch& t : static_cast<TouchEvent&>(e).touches()) {
            phases.push_back(t.phase());
        }
    });
    press(10, 10, 1);
    press(110, 10, 2);
    // A finger that did nothing since the last event is still listed, as stationary, and the
    // fingers stay in the order in which they were pressed.
    EXPECT_EQ(phases, (std::vector{TouchPhase::Stationary, TouchPhase::Began}));
    move(120, 20, 2);
    EXPECT_EQ(phases, (std::vector{TouchPhase::Stationary, TouchPhase::Moved}));
    // Both fingers lift before multitouch is switched off, so the last part starts without open
    // touches.
    release(10, 10, 1);
    release(120, 20, 2);

    input->setMultitouch(false);
    journal->lines.clear();
    press(10, 10, 1);
    // With multitouch off, a second finger is ignored from press to release, and the first one
    // carries on undisturbed.
    press(110, 10, 2);
    release(110, 10, 2);
    release(10, 10, 1);
    EXPECT_EQ(journal->lines, (Lines{"left:began1@10,10", "left:ended1@10,10"}));
}

TEST_F(InputTest, HoverEntersAndLeavesObjects) {
    auto group = make<Sprite>();
    group->setName("group");
    stage->addChild(group);
    stage->setName("stage");
    auto a = addBox(*group, {0, 0, 50, 50}, "a");
    auto b = addBox(*group, {50, 0, 50, 50}, "b");
    for (DisplayObject* object : {static_cast<DisplayObject*>(group.get()), static_cast<DisplayObject*>(a.get()),
                                  static_cast<DisplayObject*>(b.get()), static_cast<DisplayObject*>(stage.get())}) {
        for (const char* type : {input_events::HOVER_ENTER, input_events::HOVER_LEAVE}) {
            object->addEventListener(type, journal.get(), [this, object](Event& e) {
                journal->lines.push_back(object->name() + ":" + e.type());
            });
        }
    }
    listenTouches(*journal, *a);

    // Enter events run from the outermost object inwards, ahead of the touch event that carries
    // the hover.
    hover(10, 10);
    EXPECT_EQ(journal->lines, (Lines{"stage:hoverEnter", "group:hoverEnter", "a:hoverEnter", "a:hover0@10,10"}));
    journal->lines.clear();
    hover(10, 10); // no move, no news
    // The pointer goes from a to b inside the same group, so the group and the stage hear nothing.
    // The touch listener on a gets an event without a touch on a, hence "a:none".
    hover(60, 10);
    EXPECT_EQ(journal->lines, (Lines{"a:none", "a:hoverLeave", "b:hoverEnter"}));
    journal->lines.clear();
    // Nothing but the stage is left under the pointer: b is left first, then the group around it,
    // and the stage stays entered.
    hover(150, 150);
    EXPECT_EQ(journal->lines, (Lines{"b:hoverLeave", "group:hoverLeave"}));
    journal->lines.clear();

    // Pressing and dragging does not hover; the next hover takes up from where the pointer went.
    hover(10, 10);
    journal->lines.clear();
    input->pointer(PointerAction::Press, 0, {10, 10});
    // The pointer is over b now, but the touch belongs to a until the release, and neither enter
    // nor leave is sent.
    input->pointer(PointerAction::Move, 0, {60, 10});
    input->pointer(PointerAction::Release, 0, {60, 10});
    EXPECT_EQ(journal->lines, (Lines{"a:began0@10,10", "a:moved0@60,10", "a:ended0@60,10"}));
    journal->lines.clear();
    // The position equals that of the release, yet this is news, because the last object hovered
    // was a.
    hover(60, 10);
    EXPECT_EQ(journal->lines, (Lines{"a:none", "a:hoverLeave", "b:hoverEnter"}));
    journal->lines.clear();

    // The pointer leaves the window.
    input->pointer(PointerAction::Cancel, 0, {});
    // This time the stage is left as well, after the objects inside it.
    EXPECT_EQ(journal->lines, (Lines{"b:hoverLeave", "group:hoverLeave", "stage:hoverLeave"}));
    EXPECT_TRUE(input->touches().empty());
}

TEST_F(InputTest, RemovingTheTouchedObjectMidTouchEndsTheTouchCleanly) {
    for (const bool letGo : {false, true}) {
        SCOPED_TRACE(letGo ? "object freed" : "object kept off stage");
        auto button = addBox(*stage, {0, 0, 50, 50}, "button");
        stage->setName("stage");
        listenTouches(*journal, *button);
        listenTouches(*journal, *stage);
        // After the button pointer is reset below, this is the test's one strong reference, so the
        // listener decides by resetting it whether the box is freed during the dispatch.
        std::shared_ptr<Box> kept = button;
        button->addEventListener(input_events::TOUCH, journal.get(), [&](Event& e) {
            if (static_cast<TouchEvent&>(e).touch(*kept, TouchPhase::Began)) {
                // This runs while the began event is still being delivered, so the processor has
                // to cope with its target leaving, or dying, in mid-dispatch.
                kept->removeFromParent(true);
                if (letGo) {
                    kept.reset();
                }
            }
        });
        std::weak_ptr<Box> watch = button;
        button.reset();

        journal->lines.clear();
        press(10, 10);
        move(20, 20);
        release(20, 20);
        // The began event had set out for the stage already, and finds the touch no longer under it.
        EXPECT_EQ(journal->lines, (Lines{"button:began1@10,10", "stage:none"}));
        // The weak pointer tells the two passes apart: the box is gone if the listener let go of
        // it, and still exists off stage if not.
        EXPECT_EQ(watch.expired(), letGo);
        EXPECT_TRUE(input->touches().empty());

        journal->lines.clear();
        // The button is no longer on the stage, so the same point now starts an ordinary touch on
        // the stage itself.
        press(10, 10);
        release(10, 10);
        EXPECT_EQ(journal->lines, (Lines{"stage:began1@10,10", "stage:ended1@10,10"}));
        // The second pass attaches the stage's journal again; without this its lines would come
        // twice.
        stage->removeEventListeners();
    }
}

TEST_F(InputTest, AThrowingListenerEndsOnlyItself) {
    auto button = addBox(*stage, {0, 0, 50, 50}, "button");
    // Attached before the journal's listener on the same button, so the exception arises while
    // another listener is still waiting.
    button->addEventListener(input_events::TOUCH, journal.get(), [](Event&) { throw std::runtime_error("broken"); });
    listenTouches(*journal, *button);
    ExpectUncaught expected;
    press(10, 10);
    release(10, 10);
    // One report for the press and one for the release: the exception neither reaches the test nor
    // keeps the touch from ending, and a new touch can begin.
    EXPECT_EQ(uncaughtReports().size(), 2u);
    EXPECT_TRUE(input->touches().empty());
    press(10, 10);
    EXPECT_EQ(input->touches().size(), 1u);
}

TEST_F(InputTest, LosingTheDeviceCancelsEveryTouch) {
    auto button = addBox(*stage, {0, 0, 50, 50}, "button");
    std::vector<bool> cancelled;
    button->addEventListener(input_events::TOUCH, journal.get(), [&](Event& e) {
        // One call adds at most one entry, so the two entries expected below mean that the fingers
        // end in separate events.
        if (const Touch* t = static_cast<TouchEvent&>(e).touch(*button, TouchPhase::Ended)) {
            cancelled.push_back(t->cancelled());
        }
    });
    press(10, 10, 1);
    press(20, 20, 2);
    // Both touches finish in the ended phase with the cancelled flag set, which lets a listener
    // tell this from a finger that was lifted.
    input->releaseAll();
    EXPECT_EQ(cancelled, (std::vector{true, true}));
    EXPECT_TRUE(input->touches().empty());
    release(10, 10, 1); // the device's late release finds nothing
    EXPECT_EQ(cancelled.size(), 2u);
}

TEST_F(InputTest, AnOverlayTakesPointersBeforeTheStage) {
    auto overlay = make<Sprite>(); // drawn over the stage, not on it
    auto console = addBox(*overlay, {0, 0, 200, 50}, "console");
    auto button = addBox(*stage, {0, 0, 50, 50}, "button");
    auto owner = make<Journal>();
    input->addHitTester(
        owner.get(), [&](Point global) { return overlay->hitTest(overlay->globalToLocal(global)); }, 0);
    listenTouches(*journal, *console);
    listenTouches(*journal, *button);
    press(10, 10);
    move(10, 100); // away from the overlay: the touch stays on it
    release(10, 100);
    // Here the console, 50 high, is not under the finger and neither is the button, so this touch
    // leaves no line in the journal.
    press(10, 100);
    release(10, 100);
    EXPECT_EQ(journal->lines, (Lines{"console:began1@10,10", "console:moved1@10,100", "console:ended1@10,100"}));
    EXPECT_EQ(InputProcessor::of(*button), input.get());
    // The console's tree does not hang from the stage, so no processor is found for it, even
    // though its touches come through this one.
    EXPECT_EQ(InputProcessor::of(*console), nullptr);

    journal->lines.clear();
    // The hit tester goes with its owner, so the same point, which the console took before, now
    // falls to the button.
    owner.reset();
    press(10, 10);
    EXPECT_EQ(journal->lines, (Lines{"button:began1@10,10"}));
}

} // namespace
} // namespace tovik::testing
