/*
 * Tests how views built from JSON layouts are scaled, placed and searched, and how a change of
 * screen or of a variable reaches them. The BaseView fixture loads the layouts first; a test then
 * builds a view by key and adds it to the stage or to a parent of known size. A fit shows in the
 * scale right after addChild, while arranged positions are read after validate(). UIManager,
 * UIVariablesManager, UIController and the device flags are shared by the process, so the order in
 * which a test sets, resets and restores them matters.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "model/settings/ApplicationProperties.h"
#include "platform/controls/DeviceForm.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/input/KeyCodes.h"
#include "ui/controller/UIResizeEvent.h"
#include "ui/view/UIButton.h"
#include "ui/view/UIComponent.h"
#include "ui/view/UIFactory.h"
#include "ui/view/UIScreenSizeContainer.h"

namespace tovik::testing {
namespace {

// Each overrider's "ident" is a key for build(). Inside "content", "target_ident" picks the layout
// a child is made from and "ident" names that child. The last child of "anchored" lacks a
// "target_ident" so that the error path runs, and "nested" has "label" at two depths to show the
// search order.
constexpr const char* layouts = R"([{"PROTOTYPE": {"ident": "layout"}, "OVERRIDERS": [
  {"ident": "box", "properties": {"size": {"width": 200, "height": 100}}},
  {"ident": "fitted", "properties": {"size": {"width": 200, "height": 100}, "fitToScreen": 1}},
  {"ident": "phoneFitted", "properties": {"size": {"width": 200, "height": 100}, "fitToScreen": "$_screenFit"}},
  {"ident": "overflowing", "properties": {"size": {"width": 200, "height": 100}, "fitToScreen": 1, "align": "C,M"},
   "content": [{"target_ident": "box", "ident": "wide", "properties": {"size": {"width": 240, "height": 100}}}]},
  {"ident": "anchored", "properties": {"size": {"width": 400, "height": 300}, "arrange": "anchor"},
   "content": [{"target_ident": "box", "ident": "centre", "properties": {"align": "C-3,M-2"}},
               {"target_ident": "box", "ident": "bottom", "properties": {"align": "C,B+25"}},
               {"target_ident": "box", "properties": {"align": "L,T"}},
               {"properties": {"align": "L,T"}}]},
  {"ident": "row", "properties": {"arrange": "horizontal", "gap": 10},
   "content": [{"target_ident": "box", "ident": "a"}, {"target_ident": "box", "ident": "b"}]},
  {"ident": "nested", "content": [
     {"target_ident": "layout", "ident": "outer", "content": [{"target_ident": "box", "ident": "label"}]},
     {"target_ident": "box", "ident": "label"}, {"target_ident": "box", "ident": "label2"}]}
]}])";

class BaseView : public UiTest {
protected:
    // This override replaces the base SetUp, so it has to call it itself, and does so before the
    // documents are added.
    void SetUp() override {
        UiTest::SetUp();
        addDocuments(layouts);
    }
    // The view comes back without a parent; a fit needs one, so tests add it to a parent before
    // they read the scale.
    std::shared_ptr<UIComponent> build(const char* key) { return UIFactory::inst().createViewElement(key); }
    // Size and scale are set before anything is added, so a child that joins later is fitted to
    // the final room. The stage and the returned pointer both refer to the parent.
    std::shared_ptr<UIComponent> parentOf(float width, float height, float scale = 1) {
        auto parent = make<UIComponent>();
        parent->setWidth(width);
        parent->setHeight(height);
        parent->setScale(scale);
        stage->addChild(parent);
        return parent;
    }
};

// The view is 200 by 100. In a room of 1000 by 300 the ratios are 5 and 3, and the smaller one
// goes to both axes, so the view keeps its proportions.
TEST_F(BaseView, FitsTheTighterAxisOfItsParentInTheRootsUnits) {
    auto parent = parentOf(1000, 300);
    auto view = build("fitted");
    parent->addChild(view);
    EXPECT_FLOAT_EQ(view->scaleX(), 3);
    EXPECT_FLOAT_EQ(view->scaleY(), 3);

    // The fit divides by the view's size in the parent's own units: 500 / 200 = 2.5. Using the 800
    // displayed units would give 4 and apply the parent's scale twice.
    auto scaled = parentOf(500, 1000, 1.6f);
    auto inner = build("fitted");
    scaled->addChild(inner);
    EXPECT_FLOAT_EQ(inner->scaleX(), 2.5f) << "the room of 800 displayed units at 1.6 is 500";

    auto plain = build("box");
    parent->addChild(plain);
    EXPECT_FLOAT_EQ(plain->scaleX(), 1) << "without a fit factor the scale stays";
}

// With the wide child the ratios are 1000 / 240, about 4.17, and 300 / 100 = 3. The height still
// decides the scale, so the child shows in the centre offset.
TEST_F(BaseView, ChildrenThatStickOutWidenTheFitAndMoveTheCentre) {
    auto parent = parentOf(1000, 300);
    // Without a layout the parent does not arrange the view, and the offset read below is the one
    // the fit left.
    parent->setLayout(nullptr);
    auto view = build("overflowing");
    parent->addChild(view);
    // The child is 40 wider: bounds of 240 by 100, a centre offset of 10.
    EXPECT_FLOAT_EQ(view->scaleX(), 3);
    // Stops the test here if there is no layout data, since the next line dereferences it.
    ASSERT_TRUE(view->layoutData());
    EXPECT_FLOAT_EQ(*view->layoutData()->horizontalCenter, 10);
}

TEST_F(BaseView, AFitCountsAChildBuiltWithoutDataAtItsOwnSize) {
    auto parent = parentOf(1000, 300);
    auto view = build("fitted");
    auto drawn = make<UIComponent>();
    drawn->setWidth(400);
    drawn->setHeight(50);
    // The child joins before the view enters its parent, because the scale is read right after
    // that step. Were the child not counted, the result would be 300 / 100 = 3.
    view->addChild(drawn);
    parent->addChild(view);
    // Bounds of 400 by 100: the width is the tighter axis.
    EXPECT_FLOAT_EQ(view->scaleX(), 2.5);
}

// "$_screenFit" ties the factor to the variable "screenFit". The factor follows the variable at
// once, but the scale is worked out when the view is placed: 3 * 0.95 = 2.85.
TEST_F(BaseView, AFitBoundToScreenFitFollowsTheVariable) {
    auto parent = parentOf(1000, 300);
    auto tablet = build("phoneFitted");
    parent->addChild(tablet);
    EXPECT_FLOAT_EQ(tablet->scaleX(), 1) << "unset, the variable reads 0: no fit";
    UIVariablesManager::current().setVariable("screenFit", 0.95);
    auto phone = build("phoneFitted");
    parent->addChild(phone);
    EXPECT_FLOAT_EQ(phone->scaleX(), 3 * 0.95f);
    // Setting the variable alone does not rescale a view already placed; the resize brings the
    // next placement.
    UIController::inst().resize();
    EXPECT_FLOAT_EQ(tablet->scaleX(), 3 * 0.95f) << "the new factor counts from the next placement";
    // Disposing ends the binding. The tablet view keeps 0.95 after the next change while the phone
    // view, still bound, goes to 0.5.
    tablet->dispose();
    UIVariablesManager::current().setVariable("screenFit", 0.5);
    EXPECT_FLOAT_EQ(tablet->fitFactor(), 0.95) << "a disposed view no longer follows";
    EXPECT_EQ(phone->fitFactor(), 0.5);
}

TEST_F(UiTest, StartingOnAPhoneFitsTheBoundLayoutsAndOnATabletOrTheWebNot) {
    // The flag is static and outlives the test, so its old value is put back at the end.
    const bool wasMobile = ApplicationProperties::IS_MOBILE;
    const struct {
        bool mobile, tablet;
        const char* fit;
    } cases[] = {{true, false, "0.95"}, {true, true, ""}, {false, false, ""}};
    for (const auto& c : cases) {
        // Both resets run in each round. Otherwise the 0.95 of the first case would still be there
        // in the two cases that expect an empty value.
        UIManager::inst().reset();
        UIVariablesManager::current().reset();
        // The device flags go in before the framework starts, since the start is what chooses the
        // fit.
        ApplicationProperties::IS_MOBILE = c.mobile;
        DeviceForm::setTablet(c.tablet);
        startLayoutFramework(parse(R"({"PROTOTYPE": {"ident": "layout"}})"), textures, translations, sounds);
        EXPECT_EQ(UIVariablesManager::current().getVariable("screenFit")->value(), c.fit)
            << "mobile " << c.mobile << ", tablet " << c.tablet;
        // The element types are registered in each of the three cases, whatever the fit.
        EXPECT_NE(UIManager::inst().getConstructorByKey("perkButton"), nullptr);
    }
    ApplicationProperties::IS_MOBILE = wasMobile;
    DeviceForm::setTablet(false);
}

/// A view of a layer above, as the friend lists would register it.
class FriendCell : public UIComponent {
public:
    using UIComponent::UIComponent;
};

TEST_F(UiTest, TheLayersAboveRegisterTheirViewsAndTheRestFallBackToPlainViews) {
    // Clears earlier registrations, so the types found below come from the call with these
    // neighbours.
    UIManager::inst().reset();
    NeighbourViewTypes neighbours;
    neighbours.friendPanel = [](const Value& description) { return make<FriendCell>(description); };
    registerLayoutElementTypes(neighbours);
    addDocuments(R"([{"PROTOTYPE": {"ident": "button"}, "OVERRIDERS": [{"ident": "perkButton"}]},
                     {"PROTOTYPE": {"ident": "layout"}, "OVERRIDERS": [{"ident": "inviteFrField"}]}])");
    // The temporary pointer keeps the view alive until the end of the statement, long enough for
    // the cast to be compared with null.
    EXPECT_NE(dynamic_cast<FriendCell*>(UIFactory::inst().createViewElement("inviteFrField").get()), nullptr);
    EXPECT_NE(dynamic_cast<UIButton*>(UIFactory::inst().createViewElement("perkButton").get()), nullptr);
    EXPECT_NE(UIFactory::inst().createViewElement("hardcode_starProgress"), nullptr) << "built without data";
}

TEST_F(BaseView, AnchoredChildrenStandAgainstTheParentsEdgesAndCentre) {
    auto view = build("anchored");
    stage->addChild(view);
    // Runs the pending layout; the positions below are read after it.
    validate();
    UIComponent* centre = view->child("centre");
    ASSERT_NE(centre, nullptr);
    // The free width is 400 - 200, so the centred child starts at 100; "C-3" then shifts it left
    // to 97. Vertically (300 - 100) / 2 - 2 gives 98.
    EXPECT_FLOAT_EQ(centre->x(), 100 - 3);
    EXPECT_FLOAT_EQ(centre->y(), 100 - 2);
    UIComponent* bottom = view->child("bottom");
    // With "B+25" a positive offset leads inwards: the child's lower edge stands at 275, not below
    // the parent.
    EXPECT_FLOAT_EQ(bottom->y() + bottom->height(), 300 - 25);
    // The child without "target_ident" is logged once and left out; its siblings are still built.
    EXPECT_EQ(linesContaining("UILayout ERROR! Child has no 'target_ident' key!"), 1);
    EXPECT_EQ(view->numChildren(), 4) << "three children and the debug overlay";
}

TEST_F(BaseView, ARowPlacesItsChildrenAGapApart) {
    auto view = build("row");
    stage->addChild(view);
    validate();
    // A width of 200 and a gap of 10. Comparing the two positions leaves out where the row itself
    // starts.
    EXPECT_FLOAT_EQ(view->child("b")->x() - view->child("a")->x(), 210);
}

TEST_F(BaseView, DescendantsAreFoundDepthFirstAndNotBelowPlainObjects) {
    auto view = build("nested");
    ASSERT_NE(view->child("label"), nullptr);
    // "outer" comes first in the content, so the label inside it is found before the one beside
    // it.
    EXPECT_EQ(view->child("label"), view->child("outer")->child("label"));
    EXPECT_EQ(view->childrenByName("label").size(), 2u);
    // The pattern is anchored at the start alone, so "label2" counts as well as the two labels.
    EXPECT_EQ(view->childrenByReg("^label").size(), 3u);
    EXPECT_EQ(view->ident(), std::nullopt) << "a view built by key has no ident";

    // A Sprite is no UIComponent, so the search stops at it and the labels below stay hidden.
    auto holder = make<Sprite>();
    auto hidden = build("nested");
    holder->addChild(hidden);
    auto top = make<UIComponent>();
    top->addChild(holder);
    EXPECT_TRUE(top->childrenByName("label").empty());
}

// A stage unit is worth 1080 / 1024 pixels at first, so 1920 pixels are 1820.44 units, which the
// event reports as the whole number 1820.
TEST_F(BaseView, ScreenResizeMeasuresTheDeviceInStageUnitsAndTellsEveryView) {
    stage->setStageSize(1024, 1820.44f);
    UIController& screen = UIController::inst();
    screen.setStage(stage, [] { return Rect{0, 0, 1080, 1920}; });
    int width = 0, height = 0, heard = 0;
    auto view = build("box");
    stage->addChild(view);
    view->addEventListener(UIResizeEvent::RESIZE, view.get(), [&](Event& event) {
        const auto& resize = static_cast<const UIResizeEvent&>(event);
        width = resize.width();
        height = resize.height();
        ++heard;
    });
    screen.resize();
    EXPECT_EQ(width, 1024);
    EXPECT_EQ(height, 1820);
    EXPECT_EQ(screen.orientation(), "vertical");
    screen.resize(Rect{60, 0, 960, 1920});
    // A resize without a rectangle asks this function for the viewport, so replacing it changes
    // what the next call measures.
    screen.setStage(stage, [] { return Rect{60, 0, 960, 1920}; });
    screen.resize();
    // One pixel is now 1024 / 960 stage units. The 60 pixels left of the viewport give -64, and
    // 1152 units are 1080 pixels: the viewport with 60 on both sides.
    EXPECT_NEAR(screen.screenLeft(), -64, 1e-4);
    EXPECT_NEAR(screen.screenWidth(), 1152, 1e-3);
    screen.resize(Rect{0, 0, 960, 960});
    EXPECT_EQ(screen.orientation(), "vertical") << "a square screen stands upright";
    // One event for each of the four resize calls; setStage raises none.
    EXPECT_EQ(heard, 4);
}

TEST_F(BaseView, CtrlShiftDSwitchesTheDebugOverlays) {
    int heard = 0;
    stage->addEventListener(UIEvent::DEBUG_VIEW, stage.get(), [&](Event&) { ++heard; });
    // The flag lives in a singleton and may start either way, so the test compares with its first
    // value. Two switches also leave it as it was found.
    const bool before = UIController::inst().debugDrawVisible;
    input->key(true, 68, 'D', Modifiers{true, true, false});
    EXPECT_NE(UIController::inst().debugDrawVisible, before);
    // Lacks the second modifier, so it must not switch; counting it would make three events.
    input->key(true, 68, 'd', Modifiers{true, false, false});
    input->key(true, 68, 'D', Modifiers{true, true, false});
    EXPECT_EQ(UIController::inst().debugDrawVisible, before);
    EXPECT_EQ(heard, 2);
}

TEST_F(BaseView, ScreenContainersCoverTheScreenAndScaleDialogsOnPhones) {
    struct Case {
        Rect viewport;
        float scale = 1;
        Point position;
    };
    // The scale follows the proportions: upright gives 1.6, 1024 / 640 = 1.6 gives 0.8, and 1024 /
    // 644.03, about 1.59, stays at 1. The position keeps the layer centred: 1024 * (1 - 0.8) / 2 =
    // 102.4, and 1024 * (1 - 1.6) / 2 = -307.2.
    const Case cases[] = {{{0, 0, 1024, 1820}, 1.6f, {-307.2f, -546}},
                          {{0, 0, 1024, 576}, 0.8f, {102.4f, 57.6f}},
                          {{0, 0, 1024, 768}, 1, {0, 0}},
                          {{0, 0, 1024, 640}, 0.8f, {102.4f, 64}},
                          {{0, 0, 1024, 644.03f}, 1, {0, 0}}};
    // One layer goes through the cases in turn, so the scale must also return to 1 after 0.8.
    auto layer = make<UIScreenSizeContainer>(false, true);
    stage->addChild(layer);
    for (const Case& c : cases) {
        UIController::inst().resize(c.viewport);
        EXPECT_FLOAT_EQ(layer->scaleX(), c.scale) << c.viewport.height;
        EXPECT_NEAR(layer->x(), c.position.x, 1e-3) << c.viewport.height;
        EXPECT_NEAR(layer->y(), c.position.y, 1e-3) << c.viewport.height;
    }
    auto fixed = make<UIScreenSizeContainer>(false, false);
    stage->addChild(fixed);
    // With the second flag off, the container stays at the origin although the viewport starts at
    // 60, 30.
    UIController::inst().resize(Rect{60, 30, 900, 700});
    EXPECT_EQ(fixed->x(), 0);
    EXPECT_EQ(fixed->y(), 0);
    auto shade = make<ScreenSizeShadow>();
    stage->addChild(shade);
    // The shade runs from -1024 to -1024 + 4048 = 3024, past both sides of a screen 1024 units
    // wide.
    EXPECT_EQ(shade->quad()->x(), -1024);
    EXPECT_EQ(shade->quad()->width(), 4048);
    EXPECT_FLOAT_EQ(shade->quad()->alpha(), 0.75f);
}

} // namespace
} // namespace tovik::testing
