/*
 * Checks a slider's value first through its setters, with a table of ranges and steps, then
 * through simulated touches on a slider that stands on a stage. The touch fixture counts CHANGE
 * events, so its tests can tell a value that moved from one that was also announced. Thumb
 * positions come from the layout, so validateFrame runs before they are read.
 */
#include <cmath>

#include "platform/controls/ControlsFixture.h"
#include "platform/controls/Slider.h"
#include "platform/display/Quad.h"

namespace tovik::testing {
namespace {

struct Stepping {
    // Steps count from the minimum, not from zero. In 5 to 10 by 3, 9.9 lies 1.63 steps above 5,
    // rounds to 11 and is cut to the maximum 10; counted from zero it would give 9. A step of 0
    // leaves the value as given.
    float minimum, maximum, step, given, kept;
};

class SliderValueTest : public ::testing::TestWithParam<Stepping> {};

TEST_P(SliderValueTest, KeepsTheValueInTheRangeAndOnAStep) {
    const Stepping& s = GetParam();
    auto slider = make<Slider>();
    slider->setMaximum(s.maximum);
    slider->setMinimum(s.minimum);
    slider->setStep(s.step);
    slider->setValue(s.given);
    EXPECT_FLOAT_EQ(slider->value(), s.kept);
}

INSTANTIATE_TEST_SUITE_P(Values, SliderValueTest,
                         ::testing::Values(Stepping{0, 10, 2, 3.1f, 4}, Stepping{0, 10, 2, 2.9f, 2},
                                           Stepping{0, 10, 2, -5, 0}, Stepping{0, 10, 2, 100, 10},
                                           Stepping{1, 2, 0.25f, 1.6f, 1.5f}, Stepping{0, 1, 0, 0.337f, 0.337f},
                                           Stepping{5, 10, 3, 9.9f, 10}, Stepping{-1, 1, 0.5f, -0.3f, -0.5f}));

class SliderTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        slider = make<Slider>();
        // The thumb is 20 wide on a track of 200, so its left edge travels 180 while the value
        // goes from 0 to 10.
        slider->setTrackSkin(make<Quad>(200.0f, 10.0f));
        slider->setThumbSkin(thumb);
        slider->setMaximum(10);
        slider->setPosition(0, 100);
        slider->addEventListener(control_events::CHANGE, slider.get(), [this](Event&) { ++changes; });
        stage->addChild(slider);
        validateFrame();
    }

    std::shared_ptr<Slider> slider;
    std::shared_ptr<Quad> thumb = make<Quad>(20.0f, 30.0f);
    int changes = 0;
};

TEST_F(SliderTest, DraggingTheThumbMovesTheValueAndATouchOnTheTrackJumpsThere) {
    EXPECT_EQ(slider->actualWidth(), 200);
    EXPECT_EQ(slider->actualHeight(), 30);
    press(15, 110);
    move(105, 110);
    EXPECT_FLOAT_EQ(slider->value(), 5) << "grabbed 5 right of the thumb's centre and moved 90 of 180";
    validateFrame();
    EXPECT_EQ(thumb->x(), 90);
    move(500, 110);
    release(500, 110);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_EQ(changes, 2);

    slider->setStep(1);
    // The thumb now stands at the far end, so this touch meets the bare track. Half a thumb is 10,
    // hence (46 - 10) / 180 * 10 = 2.
    press(46, 110);
    EXPECT_FLOAT_EQ(slider->value(), 2) << "the thumb's centre comes to the touch, on a step";
    release(46, 110);
    EXPECT_EQ(changes, 3);
}

TEST_F(SliderTest, WithoutLiveDraggingTheChangeComesWhenTheTouchLetsGo) {
    slider->setLiveDragging(false);
    press(10, 110);
    move(100, 110);
    move(190, 110);
    // The value follows the finger even now; only the event waits for the release.
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_EQ(changes, 0);
    release(190, 110);
    EXPECT_EQ(changes, 1);

    slider->setEnabled(false);
    press(10, 110);
    move(100, 110);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    // NaN is ignored. Neither it nor the touch on the disabled slider adds a change, so the count
    // goes from 1 to 2 by the lowered maximum alone.
    slider->setValue(NAN);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    slider->setMaximum(4);
    EXPECT_FLOAT_EQ(slider->value(), 4) << "a lower maximum moves the value";
    EXPECT_EQ(changes, 2);
}

} // namespace
} // namespace tovik::testing
