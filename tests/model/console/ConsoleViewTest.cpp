/*
 * Checks how the console shares the stage with what lies below it: focus, keys, touches, stacking
 * and layout. While shown it holds the focus and keeps keys and pointers to itself; hidden, it
 * lets both through. The cases use the ConsoleTest fixture, whose press takes a key chord, so
 * pointer presses are written InputTest::press.
 */
#include <gtest/gtest.h>

#include "model/console/ConsoleFixture.h"
#include "platform/display/Quad.h"
#include "platform/input/InputEvents.h"
#include "platform/input/TouchEvent.h"

namespace tovik::testing {
namespace {

TEST_F(ConsoleTest, TheKeyLeftOfOneShowsAndHidesIt) {
    EXPECT_EQ(input->focus().get(), &console->input());
    press("`");
    EXPECT_FALSE(console->visible());
    // Hiding also gives up touches and the focus, and showing must bring the focus back without a
    // click.
    EXPECT_FALSE(console->touchable());
    EXPECT_EQ(input->focus(), nullptr);
    press("`");
    EXPECT_TRUE(console->visible());
    EXPECT_EQ(input->focus().get(), &console->input());
    EXPECT_EQ(field(), "") << "the key types nothing";
    press("ctrl+d");
    EXPECT_FALSE(console->visible());
}

TEST_F(ConsoleTest, KeysBelowTheConsoleWaitWhileItIsTypedInto) {
    int heardBelow = 0;
    stage->addEventListener(
        input_events::KEY_DOWN, journal.get(), [&](Event&) { ++heardBelow; }, 100);
    type("help");
    press("enter");
    EXPECT_EQ(heardBelow, 0);
    press("`");
    // Two letters and Enter make the three key-downs counted below; the key that hid the console
    // is not among them.
    type("ab");
    press("enter");
    EXPECT_EQ(heardBelow, 3) << "hidden, the console lets the game have its keys";
    EXPECT_EQ(console->output().find("> help\n"), 0u);
    EXPECT_EQ(console->output().find("ab"), std::string::npos) << "and does nothing with them";
}

TEST_F(ConsoleTest, TheInputTakesCommandCharactersAndEditsLikeALine) {
    // The last four characters, ! - # and /, are refused, while letters, digits, the blank and . _
    // , ' and " get in.
    type("Az09 ._,'\"!-#/");
    EXPECT_EQ(field(), "Az09 ._,'\"");
    press("ctrl+u");
    type("hlp");
    // Two steps left from the end of "hlp" put the caret between h and l, where the e makes
    // "help".
    press("left");
    press("left");
    type("e");
    EXPECT_EQ(field(), "help");
    press("home");
    press("space"); // goes to the end before the blank is typed
    // The chord stands for the key alone, so the blank has to be handed on as text.
    input->text(" ");
    type("cls");
    EXPECT_EQ(field(), "help cls");
    // The text goes from "help cls" to "help cl"; then the l is selected and the x replaces it.
    press("backspace");
    press("shift+left");
    EXPECT_EQ(selected(), "l");
    type("x");
    EXPECT_EQ(field(), "help cx");
    press("ctrl+a");
    press("delete");
    EXPECT_EQ(field(), "");
}

TEST_F(ConsoleTest, ItCoversTheStageAndStaysOnTop) {
    EXPECT_FLOAT_EQ(console->consoleWidth(), 200);
    EXPECT_FLOAT_EQ(console->consoleHeight(), 200);
    stage->setStageSize(320, 480);
    EXPECT_FLOAT_EQ(console->consoleWidth(), 320);
    EXPECT_FLOAT_EQ(console->consoleHeight(), 480);

    auto below = make<Quad>(320, 480);
    stage->addChild(below);
    // The quad was added later, yet the console is still the last child.
    EXPECT_EQ(stage->childAt(-1), console.get());

    // Shown, it takes the pointers; hidden, they reach what lies below.
    bool belowTouched = false;
    below->addEventListener(input_events::TOUCH, journal.get(), [&](Event&) { belowTouched = true; });
    // The focus is moved away first, so that the click has something to bring back.
    input->setFocus(below.get());
    InputTest::press(10, 10);
    InputTest::release(10, 10);
    EXPECT_FALSE(belowTouched);
    EXPECT_EQ(input->focus().get(), &console->input()) << "a click gives the input the focus";
    press("`");
    InputTest::press(10, 10);
    InputTest::release(10, 10);
    EXPECT_TRUE(belowTouched);
    press("`");

    // Off the stage it hears nothing of it.
    console->removeFromParent();
    stage->setStageSize(100, 100);
    // Its last size on the stage stays; the change to 100 does not reach it.
    EXPECT_FLOAT_EQ(console->consoleWidth(), 320);
    belowTouched = false;
    InputTest::press(10, 10);
    EXPECT_TRUE(belowTouched);
}

TEST_F(ConsoleTest, TheInputLineFollowsTheOutputDownToTheBottom) {
    const float line = console->input().lineHeight();
    ASSERT_GT(line, 0);
    EXPECT_FLOAT_EQ(console->input().y(), 0);
    console->println("one");
    console->println("two");
    EXPECT_NEAR(console->input().y(), 2 * line, 0.01);
    console->print("three");
    EXPECT_NEAR(console->input().y(), 3 * line, 0.01) << "right under the last line, however it ended";
    // More lines than fit: the input stops one line above the bottom edge instead of leaving the
    // stage.
    for (int i = 0; i < 40; ++i) {
        console->println("line " + std::to_string(i));
    }
    EXPECT_NEAR(console->input().y(), 200 - line, 0.01);
    EXPECT_GT(console->input().x(), 0) << "after the marker";
    const float plainMarker = console->input().x();
    console->prompt("level", [](const std::string&) { return Value(); });
    // The longer marker "level> " pushes the input to the right, and its field must shrink by as
    // much to still end at 200.
    EXPECT_GT(console->input().x(), plainMarker);
    press("ctrl+l");
    EXPECT_FLOAT_EQ(console->input().y(), 0);
    EXPECT_NEAR(console->input().fieldWidth() + console->input().x(), 200, 0.01) << "to the right edge";
}

} // namespace
} // namespace tovik::testing
