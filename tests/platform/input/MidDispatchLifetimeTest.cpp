#include <gtest/gtest.h>

#include "platform/input/InputFixture.h"
#include "platform/input/TouchEvent.h"

namespace tovik::testing {
namespace {

/// The owner of a dialog: it closes the dialog from inside its own button's press and lets go of itself there.
class DialogOwner : public Object {
public:
    std::shared_ptr<Sprite> dialog;
    std::shared_ptr<Box> button;
    std::shared_ptr<DialogOwner>* holder = nullptr;
    int presses = 0;

    void onTouch(Event& event) {
        auto& touch = static_cast<TouchEvent&>(event);
        if (touch.touch(*button, TouchPhase::Ended) == nullptr) {
            return;
        }
        ++presses;
        dialog->removeFromParent(true); // the dialog and its button go
        button.reset();
        dialog.reset();
        holder->reset(); // and so does this owner, while its own method runs
    }
};

TEST_F(InputTest, AButtonsListenerMayDestroyItsButtonDialogAndOwner) {
    auto owner = make<DialogOwner>();
    owner->holder = &owner;
    owner->dialog = make<Sprite>();
    stage->addChild(owner->dialog);
    owner->button = addBox(*owner->dialog, Rect{10, 10, 50, 30}, "close");
    // A second listener on the same press must still run, or be skipped cleanly, after the first destroyed it all.
    int later = 0;
    owner->button->addEventListener("touch", journal.get(), [&](Event&) { ++later; });
    owner->button->addEventListener("touch", owner.get(), &DialogOwner::onTouch, 1);

    press(20, 20);
    release(20, 20);
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(stage->numChildren(), 0);
    EXPECT_GE(later, 1);
    press(20, 20); // nothing is left to hit
    release(20, 20);
}

} // namespace
} // namespace tovik::testing
