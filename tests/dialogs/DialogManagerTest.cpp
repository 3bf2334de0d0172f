/*
 * Checks how the dialog manager stacks, queues, shades, refuses and closes dialogs, using a small
 * probe dialog in place of the game's own. The probe counts how often its content was built and
 * reports its answer through a callback passed as its first argument. The tests open it under
 * several keys and compare the opened keys, the queue and the order of the layer after each step.
 * Those that press buttons step some frames first, so that the layout has placed them.
 */
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "shell/dialog/CustomizationController.h"
#include "shell/dialog/Dialog.h"
#include "shell/dialog/LayoutDialog.h"
#include "ui/view/LayoutController.h"
#include "ui/view/UIComponent.h"

namespace tovik::testing {
namespace {

// A 400 by 300 window with a 120 by 60 button in each lower corner. "ok" reaches the handler that
// the probe registers, and "close:root" ends in its closeRequested.
constexpr const char* kLayouts = R"([
  {"PROTOTYPE": {"ident": "button", "properties": {"size": {"width": 120, "height": 60}}}},
  {"PROTOTYPE": {"ident": "layout"},
   "OVERRIDERS": [{"ident": "probeWindow",
                   "properties": {"size": {"width": 400, "height": 300}, "arrange": "anchor", "align": "C,M"},
                   "content": [{"target_ident": "button", "ident": "btnOk", "properties": {"action": "ok", "align": "L+20,B+20"}},
                               {"target_ident": "button", "ident": "btnClose", "properties": {"action": "close:root", "align": "R+20,B+20"}}]}]}
])";

/// A layout dialog that counts its building and answers "ok" once.
class ProbeDialog : public LayoutDialog {
public:
    // Argument 0 is the answer callback, 1 whether the dialog wants the shade (true if left out),
    // 2 whether one instance at most may be open (false if left out).
    explicit ProbeDialog(const DialogParams& params)
        : LayoutDialog("probeWindow"), answer_(params.get<std::function<void(std::string)>>(0)) {
        needShadow_ = params.get<bool>(1, true);
        oneInstance_ = params.get<bool>(2, false);
    }
    // Stays 0 while a dialog waits in the queue, which is how the tests see that it has not been
    // built.
    int built = 0;

protected:
    void initLayoutContent() override {
        ++built;
        onAction("ok", [this] {
            // Closes first and answers second, so the callback finds the dialog already off the
            // stack. The dialog must therefore outlive its own close() until this handler returns.
            close();
            reply("ok");
        });
    }
    void closeRequested() override {
        close();
        reply("closed");
    }

private:
    void reply(const std::string& what) {
        // takeAnswer lets one reply through, so the callback does not run again for the same
        // dialog. Without a callback it is not asked.
        if (answer_ && takeAnswer()) {
            answer_(what);
        }
    }
    std::function<void(std::string)> answer_;
};

/// Another class of dialog, for the one-instance rule.
class OtherDialog : public ProbeDialog {
public:
    using ProbeDialog::ProbeDialog;
};

class DialogManagerTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        addLayouts(kLayouts);
        // The base SetUp resets the registry, so the keys are registered again for each test. All
        // four build the same class, which matters for the one-instance rule.
        for (const char* key : {"a", "b", "c", "d"}) {
            CustomizationController::registerClass<ProbeDialog>(key);
        }
    }
    static std::shared_ptr<ProbeDialog> probe(const std::shared_ptr<Dialog>& dialog) {
        return std::dynamic_pointer_cast<ProbeDialog>(dialog);
    }
    static UIComponent& button(const std::shared_ptr<Dialog>& dialog, std::string_view ident) {
        // Needs a ProbeDialog and an ident that its layout has, as both results are dereferenced
        // directly.
        return *probe(dialog)->layout().child(ident);
    }
};

TEST_F(DialogManagerTest, DialogsOpenedAtOnceStackWithTheShadeUnderTheTop) {
    auto a = DialogManager::open("a");
    auto b = DialogManager::open("b");
    auto c = DialogManager::open("c");
    // Bottom first: the shade sits right under c, so it covers a and b.
    EXPECT_EQ(layerOrder(), (std::vector<std::string>{"a", "b", "shade", "c"}));
    EXPECT_TRUE(c->isActive());
    EXPECT_FALSE(b->isActive());
    EXPECT_EQ(DialogManager::openedKeys(), (std::vector<std::string>{"a", "b", "c"}));

    c->close();
    EXPECT_EQ(layerOrder(), (std::vector<std::string>{"a", "shade", "b"}));
    EXPECT_TRUE(b->isActive());

    // A dialog that is not on top leaves; the top keeps the shade and nothing is promoted.
    auto queued = DialogManager::open("d", true);
    a->close();
    EXPECT_EQ(layerOrder(), (std::vector<std::string>{"shade", "b"}));
    EXPECT_EQ(DialogManager::queued().size(), 1U);
    b->close();
    EXPECT_EQ(layerOrder(), (std::vector<std::string>{"shade", "d"}));
    queued->close();
    EXPECT_TRUE(layerOrder().empty());
    EXPECT_EQ(DialogManager::shade().parent(), nullptr);
}

TEST_F(DialogManagerTest, AQueuedDialogIsBuiltOnlyWhenNoneIsOpenAndBeforeTheCloseEvent) {
    auto a = DialogManager::open("a");
    auto b = DialogManager::open("b", true);
    auto c = DialogManager::open("c", true);
    EXPECT_EQ(probe(b)->built, 0);
    // One sound for a alone: a queued dialog is silent until it is shown. By the end there are
    // three, one for each dialog shown.
    EXPECT_EQ(sounds->played.size(), 1U);
    EXPECT_EQ(b->container()->parent(), nullptr);

    // Starts at -1 so that an event that never came differs from one that came before b was built,
    // which would give 0.
    int builtWhenAnnounced = -1;
    a->addEventListener(Dialog::CLOSE, a.get(), [&](Event&) { builtWhenAnnounced = probe(b)->built; });
    a->close();
    EXPECT_EQ(builtWhenAnnounced, 1);
    EXPECT_EQ(DialogManager::openedKeys(), std::vector<std::string>{"b"});
    EXPECT_EQ(probe(c)->built, 0);
    b->close();
    EXPECT_EQ(DialogManager::openedKeys(), std::vector<std::string>{"c"});
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"TabClick", "TabClick", "TabClick"}));
}

TEST_F(DialogManagerTest, HowEnqueueIsReadByTheManagerAndByTheDialog) {
    DialogManager::open("a");
    // The manager shows at once unless told to queue.
    DialogManager::open("b");
    EXPECT_EQ(DialogManager::opened().size(), 2U);
    // A dialog's own open queues by default.
    auto built = DialogManager::init("c");
    // init only builds the object; it is neither on the stage nor in the queue until its open() is
    // called.
    EXPECT_EQ(built->container()->parent(), nullptr);
    built->open();
    EXPECT_EQ(DialogManager::queued().size(), 1U);

    // Closing a queued dialog drops it silently: no destroy, no "close", never shown.
    bool announced = false;
    built->addEventListener(Dialog::CLOSE, built.get(), [&](Event&) { announced = true; });
    built->close();
    EXPECT_TRUE(DialogManager::queued().empty());
    EXPECT_FALSE(announced);
    EXPECT_EQ(probe(built)->built, 0);

    // With nothing open, a dialog's own open shows it.
    DialogManager::dismissAll();
    auto alone = DialogManager::init("d");
    alone->open();
    EXPECT_TRUE(alone->isActive());
}

TEST_F(DialogManagerTest, ADialogWithoutShadeOverAShadedOneLeavesTheShadeWhereItIs) {
    auto shaded = DialogManager::open("a");
    // The nullopt leaves the choice to queue at the manager's default, and the false is the
    // probe's second argument, no shade.
    auto bare = DialogManager::open("b", std::nullopt, {std::function<void(std::string)>{}, false});
    // The shade stays beneath a instead of moving up under b, so a is not darkened by the dialog
    // above it.
    EXPECT_EQ(layerOrder(), (std::vector<std::string>{"shade", "a", "b"}));
    bare->close();
    EXPECT_EQ(layerOrder(), (std::vector<std::string>{"shade", "a"}));
    shaded->close();
    EXPECT_TRUE(layerOrder().empty());
    EXPECT_EQ(DialogManager::shade().parent(), nullptr);
}

TEST_F(DialogManagerTest, AOneInstanceDialogIsRefusedWhileOneIsOnTheStack) {
    CustomizationController::registerClass<OtherDialog>("other");
    const DialogParams single{std::function<void(std::string)>{}, true, true};
    DialogManager::open("other");
    // Waits behind "other" and does not stop c from being shown. Nor does "other" itself, although
    // its class derives from ProbeDialog, so the rule goes by the exact class.
    auto waiting = DialogManager::open("b", true, single);
    // The one in the queue does not count.
    auto first = DialogManager::open("c", false, single);
    EXPECT_TRUE(first->isActive());
    // Has another key than c but the same class, and is refused. The caller still gets a dialog
    // object, one that is not active, and one line is logged.
    auto second = DialogManager::open("d", false, single);
    EXPECT_FALSE(second->isActive());
    EXPECT_EQ(DialogManager::openedKeys(), (std::vector<std::string>{"other", "c"}));
    EXPECT_EQ(linesContaining("Only one instance of this window allowed to be open!"), 1);
}

TEST_F(DialogManagerTest, TheRegistryBuildsByKeyWithUpToElevenArguments) {
    DialogParams many;
    // Twelve arguments are one more than the registry takes. The result is a null pointer, whereas
    // an unknown key throws.
    for (int i = 0; i < 12; ++i) {
        many.push(i);
    }
    EXPECT_EQ(DialogManager::open("a", false, many), nullptr);
    EXPECT_TRUE(DialogManager::opened().empty());
    EXPECT_THROW((void)DialogManager::open("nothing"), std::invalid_argument);
    // A later binding replaces the earlier one.
    bool replaced = false;
    CustomizationController::registerDialog("a", [&](const DialogParams& params) -> std::shared_ptr<Dialog> {
        replaced = true;
        return make<ProbeDialog>(params);
    });
    EXPECT_EQ(DialogManager::open("a")->dialogKey(), "a");
    EXPECT_TRUE(replaced);
    // An argument of the wrong type is a programming error.
    EXPECT_THROW((void)DialogManager::init("b", {42}), std::invalid_argument);
}

TEST_F(DialogManagerTest, AButtonThatClosesItsDialogRunsOnAndTheCloseButtonAnswersOnce) {
    std::vector<std::string> answers;
    const DialogParams params{
        std::function<void(std::string)>([&](std::string what) { answers.push_back(std::move(what)); })};
    auto first = DialogManager::open("a", false, params);
    step(2);
    std::weak_ptr<Dialog> watch = first;
    UIComponent& ok = button(first, "btnOk");
    // Drops the test's own share, so during the press nothing in the test keeps the dialog alive.
    // The handler must still finish and answer after close(), and the weak pointer then shows that
    // the dialog was released.
    first.reset();
    press(ok);
    step(2);
    EXPECT_EQ(answers, std::vector<std::string>{"ok"});
    EXPECT_TRUE(DialogManager::opened().empty());
    EXPECT_TRUE(watch.expired());

    auto second = DialogManager::open("b", false, params);
    step(2);
    press(button(second, "btnClose"));
    // The second dialog adds just one "closed", since its close button goes through closeRequested
    // and reply.
    EXPECT_EQ(answers, (std::vector<std::string>{"ok", "closed"}));
}

TEST_F(DialogManagerTest, TheShadeKeepsTouchesFromTheDialogsBelow) {
    std::vector<std::string> answers;
    const DialogParams params{
        std::function<void(std::string)>([&](std::string what) { answers.push_back(std::move(what)); })};
    auto below = DialogManager::open("a", false, params);
    auto above = DialogManager::open("b", false, {std::function<void(std::string)>{}});
    step(2);
    // With the top dialog moved aside, only the shade covers the lower dialog's button.
    above->container()->setX(2000);
    step(1);
    press(button(below, "btnOk"));
    // No answer and two open dialogs show that the press did not reach the button, and that
    // touching the shade closes nothing.
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(DialogManager::opened().size(), 2U);
}

TEST_F(DialogManagerTest, EndingAGroupDropsItsDialogsUnansweredAndRefusesLaterOnes) {
    std::vector<std::string> answers;
    const DialogParams params{
        std::function<void(std::string)>([&](std::string what) { answers.push_back(std::move(what)); })};
    const DialogGroup play = DialogManager::beginGroup();
    auto other = DialogManager::open("a");
    // Within the group one dialog is shown and one is queued, while a belongs to no group.
    // dialogsOf counts the shown and the queued, hence 2.
    auto offer = DialogManager::open("b", false, params, play);
    auto secondOffer = DialogManager::open("c", true, params, play);
    bool later = false;
    DialogManager::callLater(play, Duration::frames(120), [&] { later = true; });
    EXPECT_EQ(DialogManager::dialogsOf(play).size(), 2U);

    DialogManager::endGroup(play);
    // The probes have a callback and yet it is not run: ending a group dismisses its dialogs
    // without a reply.
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(offer->dismissed());
    EXPECT_TRUE(DialogManager::queued().empty());
    EXPECT_EQ(DialogManager::openedKeys(), std::vector<std::string>{"a"});
    EXPECT_TRUE(other->isActive());

    // Nothing of an ended group opens again, and its pending calls are gone.
    auto late = DialogManager::open("d", false, params, play);
    // The refused dialog is returned as an inactive object, not as null.
    EXPECT_FALSE(late->isActive());
    // 130 frames go past the 120 after which the pending call would have run.
    step(130);
    EXPECT_FALSE(later);
    EXPECT_EQ(DialogManager::openedKeys(), std::vector<std::string>{"a"});

    // A new play starts a new group.
    const DialogGroup next = DialogManager::beginGroup();
    EXPECT_NE(next, play);
    EXPECT_TRUE(DialogManager::open("d", false, params, next)->isActive());
}

} // namespace
} // namespace tovik::testing
