/*
 * Checks when a DisplayObjectController constructs and destructs as its container comes onto the
 * stage and leaves it, and how controllers find the data of their root. A controller made with its
 * container already on the stage checks for that a frame later; after that, adding and removing
 * call the hooks at once. Probe writes its hooks into a journal that the tests compare, and frame
 * moves the shared clock by which the delayed check runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/controllers/DisplayObjectController.h"
#include "model/tree/DataContainer.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/motion/AnimationClock.h"

namespace tovik {
namespace {

using Lines = std::vector<std::string>;

/// The game's root controller in small: it is its own base and owns the data root.
class RootController : public AbstractController, public IBaseController {
public:
    // The base constructor is handed this object while it is still being built, before its
    // IBaseController part exists, so it may keep the pointer but must not call through it.
    explicit RootController(std::shared_ptr<DisplayObjectContainer> container)
        : AbstractController(this), container_(std::move(container)) {}
    // Returns the pointer given to the constructor, which for a root is the root itself.
    [[nodiscard]] IBaseController* baseController() const override { return AbstractController::baseController(); }
    [[nodiscard]] DataBase* dataBase() const override { return dataBase_.get(); }
    [[nodiscard]] EventDispatcher& events() override { return *this; }
    [[nodiscard]] DisplayObjectContainer* container() const override { return container_.get(); }

private:
    // Controllers get this as a raw pointer, which is good only while the root lives, so a test
    // has to keep its root for as long as its controllers ask for data.
    std::shared_ptr<DataBase> dataBase_ = make<DataBase>();
    std::shared_ptr<DisplayObjectContainer> container_;
};

/// A root that does not answer `dataBase` itself.
class ForgetfulRoot : public AbstractController, public IBaseController {
public:
    ForgetfulRoot() : AbstractController(this) {}
    [[nodiscard]] IBaseController* baseController() const override { return AbstractController::baseController(); }
    // The inherited lookup asks the base controller, and here that is the same object again. It
    // has to notice this and end with null.
    [[nodiscard]] DataBase* dataBase() const override { return AbstractController::dataBase(); }
    [[nodiscard]] EventDispatcher& events() override { return *this; }
    [[nodiscard]] DisplayObjectContainer* container() const override { return nullptr; }
};

/// Writes down its hooks, and whether its own constructor had finished when `construct` ran.
class Probe : public DisplayObjectController {
public:
    Probe(IBaseController* base, std::shared_ptr<DisplayObjectContainer> container, Lines& journal)
        : DisplayObjectController(base, std::move(container)), journal_(journal) {
        ready_ = true;
    }

protected:
    void construct() override {
        // The suffixes show a wrong order. A plain "construct" means constructed() was already
        // true when the hook ran, and a plain "destruct" below means it was already false again.
        journal_.push_back(std::string("construct") + (constructed() ? "" : " unmarked") + (ready_ ? "" : " early"));
    }
    void destruct() override { journal_.push_back(std::string("destruct") + (constructed() ? " marked" : "")); }

private:
    // Refers to the test's own list, which has to outlive the probe.
    Lines& journal_;
    bool ready_ = false;
};

void frame() {
    AnimationClock::shared().advanceTime(frameSeconds);
}

struct StageCase {
    const char* name;
    bool onStageAtStart;
    /// "frame", "remove" or "add", in turn.
    std::vector<std::string> steps;
    // Hooks and steps in one list. Each step is written after it has run, so a hook that it set
    // off stands before it: "construct", "| add" means that the add called construct.
    Lines expected;
};

class StageTracking : public ::testing::TestWithParam<StageCase> {};

TEST_P(StageTracking, ConstructAndDestructAlternate) {
    const StageCase& c = GetParam();
    auto stage = make<Stage>(100, 100);
    auto root = make<RootController>(stage);
    auto parent = make<Sprite>(); // the container comes and goes with its parent
    auto container = make<Sprite>();
    parent->addChild(container);
    if (c.onStageAtStart) {
        stage->addChild(parent);
    }
    Lines journal;
    auto probe = make<Probe>(root.get(), container, journal);
    EXPECT_TRUE(journal.empty()) << "never from within the making";
    for (const std::string& step : c.steps) {
        if (step == "frame") {
            frame();
        } else if (step == "remove") {
            // The parent may have been removed already; a second remove in a row must not bring a
            // second destruct.
            parent->removeFromParent();
        } else {
            stage->addChild(parent);
        }
        journal.push_back("| " + step);
    }
    EXPECT_EQ(journal, c.expected);
    // Whatever the steps were, the flag ends up agreeing with the stage.
    EXPECT_EQ(probe->constructed(), container->isOnStage());
}

// The second and third cases remove the container while the first check is pending. In one, the
// check finds it off the stage and does nothing, so construct waits for the add. In the other, the
// add constructs at once, and the check that follows must not construct again.
INSTANTIATE_TEST_SUITE_P(Controllers, StageTracking,
                         ::testing::Values(StageCase{"OnStageConstructsOnceAFrameLater",
                                                     true,
                                                     {"frame", "frame", "frame"},
                                                     {"construct", "| frame", "| frame", "| frame"}},
                                           StageCase{"RemovedBeforeTheCheckWaitsForTheNextAdd",
                                                     true,
                                                     {"remove", "frame", "frame", "add"},
                                                     {"| remove", "| frame", "| frame", "construct", "| add"}},
                                           StageCase{"ReaddedBeforeTheCheckConstructsOnTheAdd",
                                                     true,
                                                     {"remove", "add", "frame", "frame"},
                                                     {"| remove", "construct", "| add", "| frame", "| frame"}},
                                           StageCase{"OffStageFollowsTheStage",
                                                     false,
                                                     {"frame", "add", "frame", "remove", "remove", "add", "frame"},
                                                     {"| frame", "construct", "| add", "| frame", "destruct",
                                                      "| remove", "| remove", "construct", "| add", "| frame"}}),
                         [](const ::testing::TestParamInfo<StageCase>& info) { return info.param.name; });

TEST(Controllers, WithoutAContainerNothingIsConstructed) {
    auto stage = make<Stage>(100, 100);
    auto root = make<RootController>(stage);
    Lines journal;
    auto probe = make<Probe>(root.get(), nullptr, journal);
    frame();
    // Nothing was constructed, so destroy must not call destruct either.
    probe->destroy();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(probe->constructed());
    EXPECT_EQ(probe->container(), nullptr);
    EXPECT_EQ(probe->dataBase(), root->dataBase());
}

TEST(Controllers, EveryControllerReachesTheRootsDataBase) {
    auto stage = make<Stage>(100, 100);
    auto root = make<RootController>(stage);
    Lines journal;
    auto screen = make<Probe>(root.get(), make<Sprite>(), journal);
    // The dialog is given the screen's base, not the screen, so its base is the root directly,
    // however deep the controllers are nested.
    auto dialog = make<Probe>(screen->baseController(), make<Sprite>(), journal);
    ASSERT_NE(root->dataBase(), nullptr);
    EXPECT_EQ(root->baseController(), root.get());
    EXPECT_EQ(dialog->baseController(), root.get());
    EXPECT_EQ(dialog->dataBase(), root->dataBase());
    EXPECT_EQ(dialog->baseController()->container(), stage.get());
    EXPECT_EQ(&dialog->events(), dialog.get());

    // A root that does not answer for its data has none, rather than asking itself without end.
    auto forgetful = make<ForgetfulRoot>();
    auto below = make<Probe>(forgetful.get(), nullptr, journal);
    EXPECT_EQ(below->dataBase(), nullptr);
}

TEST(Controllers, ADisposedControllerStopsTracking) {
    auto stage = make<Stage>(100, 100);
    auto root = make<RootController>(stage);
    auto container = make<Sprite>();
    stage->addChild(container);
    Lines journal;
    auto probe = make<Probe>(root.get(), container, journal);
    // The container is on the stage, so a check is pending at this point. Dispose must cancel it
    // as well as the tracking of later removes and adds.
    probe->dispose();
    frame();
    container->removeFromParent();
    stage->addChild(container);
    EXPECT_TRUE(journal.empty());

    // One that dies with its check pending is simply forgotten.
    auto gone = make<Probe>(root.get(), container, journal);
    // The test holds the only reference it knows of, and the container is on the stage again. The
    // pending check must neither keep the probe alive nor call into it on the next frame.
    gone.reset();
    frame();
    EXPECT_TRUE(journal.empty());
}

} // namespace
} // namespace tovik
