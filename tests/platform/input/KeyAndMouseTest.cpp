/*
 * Checks how keys, text, the wheel and the right mouse button travel from the input processor to
 * display objects. Keys and text go to the focused object first and bubble up to the stage, or go
 * straight to the stage when nothing has the focus. Wheel turns and right clicks go to the object
 * under the pointer instead. The listeners write what they hear to the fixture's journal, and the
 * tests compare those lines, so the order of delivery counts.
 */
#include <fmt/format.h>

#include "platform/input/InputEvents.h"
#include "platform/input/InputFixture.h"
#include "platform/input/KeyboardEvent.h"
#include "platform/input/MouseEvent.h"

namespace tovik::testing {
namespace {

using Lines = std::vector<std::string>;

TEST_F(InputTest, KeysReachTheStageWithTheKeyHeld) {
    bool heldInsideListener = false;
    stage->addEventListener(input_events::KEY_DOWN, journal.get(), [&](Event& e) {
        const auto& key = static_cast<KeyboardEvent&>(e);
        // Asked from inside the listener, this shows that the keyboard state is updated before the
        // event goes out.
        heldInsideListener = input->keyboard().isDown(key.keyCode());
        journal->lines.push_back(fmt::format("down {} {} ctrl={} shift={} repeat={}", key.keyCode(),
                                             static_cast<int>(key.charCode()), key.ctrlKey(), key.shiftKey(),
                                             key.isRepeat()));
    });
    stage->addEventListener(input_events::KEY_UP, journal.get(), [&](Event& e) {
        journal->lines.push_back(fmt::format("up {}", static_cast<KeyboardEvent&>(e).keyCode()));
    });

    input->key(true, key_codes::CONTROL, 0, {.ctrl = true});
    // Key codes for letters follow the alphabet, so A plus 7 is H, code 72. The character is
    // passed separately, which is why the journal shows 104, the lower-case h.
    input->key(true, key_codes::A + 7, U'h', {.ctrl = true});
    // The last argument marks a repeat of a key that is still down; it is heard as another keyDown
    // with the repeat flag set.
    input->key(true, key_codes::A + 7, U'h', {.ctrl = true}, true);
    EXPECT_TRUE(heldInsideListener);
    EXPECT_TRUE(input->keyboard().isDown(key_codes::CONTROL));
    EXPECT_EQ(input->keyboard().modifiers(), (Modifiers{.ctrl = true}));
    input->key(false, key_codes::A + 7, U'h', {.ctrl = true});
    EXPECT_TRUE(input->keyboard().isUp(key_codes::A + 7));
    EXPECT_EQ(journal->lines,
              (Lines{"down 17 0 ctrl=true shift=false repeat=false", "down 72 104 ctrl=true shift=false repeat=false",
                     "down 72 104 ctrl=true shift=false repeat=true", "up 72"}));

    // A chord as the scripts write it goes down and up in a keyboard's order.
    journal->lines.clear();
    // Control, shift and h go down in that order and come up in reverse. A modifier's own keyDown
    // already carries its flag, and shift turns the character into H, 72 instead of 104.
    input->pressChord(*parseKeyChord("ctrl+shift+h"));
    EXPECT_EQ(journal->lines,
              (Lines{"down 17 0 ctrl=true shift=false repeat=false", "down 16 0 ctrl=true shift=true repeat=false",
                     "down 72 72 ctrl=true shift=true repeat=false", "up 72", "up 16", "up 17"}));
    EXPECT_TRUE(heldInsideListener);
    EXPECT_FALSE(input->keyboard().anyDown());

    // Keys released while the game was away never come: it forgets them all.
    input->key(true, 300, 0, {}); // beyond the tracked codes: heard, but never held
    EXPECT_FALSE(input->keyboard().isDown(300));
    input->releaseAll();
    EXPECT_FALSE(input->keyboard().anyDown());
}

TEST_F(InputTest, TheFocusHearsKeysAndTextFirst) {
    auto field = addBox(*stage, {0, 0, 50, 20}, "field");
    for (DisplayObject* object : {static_cast<DisplayObject*>(field.get()), static_cast<DisplayObject*>(stage.get())}) {
        for (const char* type :
             {input_events::KEY_DOWN, input_events::TEXT_INPUT, input_events::FOCUS_IN, input_events::FOCUS_OUT}) {
            // The object is captured by value because the loop variable changes; the line names
            // the object that listens, not the one the event was sent to.
            object->addEventListener(type, journal.get(), [this, object](Event& e) {
                std::string line = (object == stage.get() ? "stage:" : "field:") + e.type();
                if (e.type() == input_events::TEXT_INPUT) {
                    line += " " + static_cast<TextInputEvent&>(e).text();
                }
                journal->lines.push_back(line);
            });
        }
    }
    input->setFocus(field.get());
    input->key(true, key_codes::SPACE, U' ', {});
    input->text("é ");
    // The stage's lines come from bubbling, each directly after the field's line for the same
    // event. The text arrives whole, as one event for both characters.
    EXPECT_EQ(journal->lines, (Lines{"field:focusIn", "stage:focusIn", "field:keyDown", "stage:keyDown",
                                     "field:textInput é ", "stage:textInput é "}));

    // A focus that leaves the stage gives the keys back to the stage.
    journal->lines.clear();
    // The stage has no focusOut line of its own, and the focus is empty afterwards, so the key
    // goes to the stage directly.
    field->removeFromParent();
    input->key(true, key_codes::SPACE, U' ', {});
    EXPECT_EQ(journal->lines, (Lines{"field:focusOut", "stage:keyDown"}));
    EXPECT_EQ(input->focus(), nullptr);
}

TEST_F(InputTest, WheelAndRightClickGoToTheObjectUnderThePointer) {
    auto map = addBox(*stage, {0, 0, 200, 200}, "map");
    auto dialog = addBox(*stage, {50, 50, 50, 50}, "dialog");
    stage->setName("stage");
    for (const char* type : {input_events::WHEEL, input_events::RIGHT_CLICK}) {
        // The only listeners are on the stage, so the object that was hit is read from the event's
        // target.
        stage->addEventListener(type, journal.get(), [this](Event& e) {
            const auto& mouse = static_cast<MouseEvent&>(e);
            journal->lines.push_back(fmt::format("{} on {} {} at {},{}", e.type(),
                                                 static_cast<DisplayObject*>(e.target())->name(), mouse.delta(),
                                                 mouse.global().x, mouse.global().y));
        });
    }
    input->wheel({10, 10}, 3);
    input->wheel({60, 60}, -1.5f);
    // The stage is 200 wide, so nothing lies under x 250, and the stage itself becomes the target.
    input->wheel({250, 10}, 1); // beside the stage
    input->rightButton(true, {10, 10});
    // Press and release are at different points but both on the map, which is enough for a click.
    // It is sent on release, with the release position and a delta of 0.
    input->rightButton(false, {20, 10});
    input->rightButton(true, {10, 10});
    input->rightButton(false, {60, 60}); // let go over another object: no click
    EXPECT_EQ(journal->lines, (Lines{"wheel on map 3 at 10,10", "wheel on dialog -1.5 at 60,60",
                                     "wheel on stage 1 at 250,10", "rightClick on map 0 at 20,10"}));
}

} // namespace
} // namespace tovik::testing
