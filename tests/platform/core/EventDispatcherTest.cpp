/*
 * Checks how an event dispatcher keeps, orders, calls and drops its listeners. A listener belongs
 * to an object and ends with it, so the tests pass an owner even when the listener is a lambda.
 * Node supplies the parent link that bubbling follows, and Recorder notes what it hears and can
 * run an action in the middle of a dispatch. The later tests use that to remove listeners and
 * destroy objects while the dispatcher is still at work.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "support/Uncaught.h"

namespace tovik {
namespace {

class Node : public EventDispatcher {
public:
    // Does not own the parent: the test must keep it alive while events bubble. Null ends the
    // path.
    EventDispatcher* up = nullptr;

protected:
    [[nodiscard]] EventDispatcher* bubbleParent() const override { return up; }
};

class Recorder : public Object {
public:
    std::vector<std::string> heard;
    // Runs after the event is noted, and onEvent touches no member afterwards, since the action
    // may let go of this very recorder.
    std::function<void(Event&)> then;
    void onEvent(Event& e) {
        heard.push_back(e.type());
        if (then) {
            then(e);
        }
    }
    void other(Event& e) { heard.push_back("other:" + e.type()); }
};

TEST(EventDispatcher, ListenerIsObjectAndMethodAddedOnce) {
    auto source = make<Node>();
    auto recorder = make<Recorder>();
    source->addEventListener("tick", recorder.get(), &Recorder::onEvent);
    // The same type, object and method again is ignored, while another method of the same object
    // counts as a listener of its own.
    source->addEventListener("tick", recorder.get(), &Recorder::onEvent);
    source->addEventListener("tick", recorder.get(), &Recorder::other);
    source->dispatchEventWith("tick");
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"tick", "other:tick"}));

    source->removeEventListener("tick", recorder.get(), &Recorder::onEvent);
    recorder->heard.clear();
    source->dispatchEventWith("tick");
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"other:tick"}));
}

TEST(EventDispatcher, PriorityThenOrderOfAdding) {
    auto source = make<Node>();
    auto owner = make<Recorder>();
    std::string order;
    source->addEventListener(
        "e", owner.get(), [&](Event&) { order += "a"; }, 0);
    source->addEventListener(
        "e", owner.get(), [&](Event&) { order += "b"; }, 5);
    source->addEventListener(
        "e", owner.get(), [&](Event&) { order += "c"; }, 0);
    source->addEventListener(
        "e", owner.get(), [&](Event&) { order += "d"; }, 5);
    source->dispatchEventWith("e");
    // The higher priority goes first and equal ones keep the order of adding: b and d with 5, then
    // a and c with 0.
    EXPECT_EQ(order, "bdac");
}

TEST(EventDispatcher, ListenerEndsWithItsObject) {
    auto source = make<Node>();
    auto recorder = make<Recorder>();
    source->addEventListener("e", recorder.get(), &Recorder::onEvent);
    // The dispatcher does not keep the owner alive, so this frees the recorder and its listener
    // goes too.
    recorder.reset();
    EXPECT_FALSE(source->hasEventListener("e"));
    EXPECT_TRUE(source->dispatchEventWith("e"));
}

TEST(EventDispatcher, BubblesThroughParentsAndStops) {
    auto root = make<Node>();
    auto middle = make<Node>();
    auto leaf = make<Node>();
    middle->up = root.get();
    leaf->up = middle.get();
    auto owner = make<Recorder>();
    std::vector<std::string> seen;
    // Each entry is the name, the phase number and a sign: "leaf2=" is the target itself in phase
    // 2, "middle3<" a parent reached by bubbling in phase 3. The second argument of Event turns
    // bubbling on.
    auto note = [&](const char* who) {
        return [&seen, who](Event& e) {
            seen.push_back(std::string(who) + std::to_string(static_cast<int>(e.phase())) +
                           (e.target() == e.currentTarget() ? "=" : "<"));
        };
    };
    leaf->addEventListener("press", owner.get(), note("leaf"));
    middle->addEventListener("press", owner.get(), note("middle"));
    root->addEventListener("press", owner.get(), note("root"));
    Event press("press", true);
    leaf->dispatchEvent(press);
    EXPECT_EQ(seen, (std::vector<std::string>{"leaf2=", "middle3<", "root3<"}));

    seen.clear();
    // Added after the noting listener with the same priority, so middle is still noted before the
    // event stops; only root misses it.
    middle->addEventListener("press", owner.get(), [](Event& e) { e.stopPropagation(); });
    Event again("press", true);
    leaf->dispatchEvent(again);
    EXPECT_EQ(seen, (std::vector<std::string>{"leaf2=", "middle3<"}));
    EXPECT_TRUE(leaf->willTrigger("press"));
    EXPECT_FALSE(leaf->willTrigger("other"));
}

TEST(EventDispatcher, CancelableOnly) {
    auto source = make<Node>();
    auto owner = make<Recorder>();
    // The refusal counts only for an event made cancelable by its third argument. dispatchEvent
    // then returns false, which tells the caller to leave out its default action.
    source->addEventListener("exiting", owner.get(), [](Event& e) { e.preventDefault(); });
    Event plain("exiting");
    EXPECT_TRUE(source->dispatchEvent(plain));
    Event cancelable("exiting", false, true);
    EXPECT_FALSE(source->dispatchEvent(cancelable));
}

TEST(EventDispatcher, ListenerMayDestroyTargetAndOwnerInMidDispatch) {
    auto source = make<Node>();
    auto first = make<Recorder>();
    auto second = make<Recorder>();
    Recorder* secondAddress = second.get();
    // The dispatch must hold on to the source and the running listener's owner by itself.
    // Otherwise this function would be destroyed while it runs, and the dispatcher would go on in
    // freed memory.
    first->then = [&](Event&) {
        source.reset();
        second.reset();
        first.reset();
    };
    source->addEventListener("e", first.get(), &Recorder::onEvent);
    source->addEventListener("e", secondAddress, &Recorder::onEvent);
    Node* raw = source.get();
    raw->dispatchEventWith("e");
    EXPECT_EQ(source, nullptr);
    EXPECT_EQ(second, nullptr);
}

TEST(EventDispatcher, RemovedInMidDispatchIsNotCalled) {
    auto source = make<Node>();
    auto a = make<Recorder>();
    auto b = make<Recorder>();
    // b was still registered when the dispatch began, so the dispatcher has to look again before
    // each call and not trust the list it started with.
    a->then = [&](Event&) { source->removeEventListener("e", b.get(), &Recorder::onEvent); };
    source->addEventListener("e", a.get(), &Recorder::onEvent);
    source->addEventListener("e", b.get(), &Recorder::onEvent);
    source->dispatchEventWith("e");
    EXPECT_TRUE(b->heard.empty());
}

TEST(EventDispatcher, OwnerMustBeShared) {
    auto source = make<Node>();
    Recorder* loose = nullptr;
    // A null owner is refused when the listener is added, not later at dispatch.
    EXPECT_THROW(source->addEventListener("e", loose, &Recorder::onEvent), std::invalid_argument);
}

} // namespace
} // namespace tovik

namespace tovik {
namespace {
TEST(EventDispatcher, AThrowingListenerEndsOnlyItself) {
    auto source = make<Node>();
    auto owner = make<Recorder>();
    int later = 0;
    source->addEventListener("e", owner.get(), [](Event&) { throw std::runtime_error("boom"); });
    source->addEventListener("e", owner.get(), [&](Event&) { ++later; });
    {
        // Announces that an uncaught error is expected in this block. The error is reported and
        // does not leave dispatchEventWith.
        testing::ExpectUncaught expected;
        source->dispatchEventWith("e");
    }
    EXPECT_EQ(later, 1);
    // An assertion, because the next line reads the first report and must not run on an empty
    // list.
    ASSERT_EQ(testing::uncaughtReports().size(), 1u);
    EXPECT_NE(testing::uncaughtReports()[0].find("boom"), std::string::npos);
}
} // namespace
} // namespace tovik
