/*
 * Exercises the data tree: how events bubble from a node through its ancestors, which errors bad
 * child operations raise, and how nodes print. Where events matter, an Ear hangs on some of the
 * nodes; it records each delivery as text and can run an extra action during it, so a test can
 * stop or cancel an event or look at the tree in the middle of a move. Error codes are checked
 * through codeOf, which turns a thrown error into a number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/tree/ClassUtils.h"
#include "model/tree/DataContainer.h"
#include "model/tree/DataEvents.h"
#include "platform/core/Errors.h"

namespace tovik {
namespace {

class Node : public DataContainer {
public:
    [[nodiscard]] std::string className() const override { return "Node"; }
};

class Ear : public Object {
public:
    std::vector<std::string> heard;
    std::function<void(Event&)> then;
    // An entry reads type@target/phase. The target is the node the event was dispatched on, not
    // the one listening, so a change raised on the leaf and heard at the root is "change@leaf/3".
    // A target outside the Data family prints as "?".
    void hear(Event& e) {
        const auto* data = dynamic_cast<const Data*>(e.target());
        heard.push_back(e.type() + "@" + (data ? data->name() : "?") + "/" +
                        std::to_string(static_cast<int>(e.phase())));
        if (then) {
            then(e);
        }
    }
};

// Checks type and code at once: an exception that is not an E passes through and fails the test,
// and an action that throws nothing gives -1, which matches none of the expected codes.
template <class E>
int codeOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const E& e) {
        return e.code();
    }
    return -1;
}

struct Chain {
    std::shared_ptr<Node> root = make<Node>(), middle = make<Node>(), leaf = make<Node>();
    Chain() {
        root->setName("root");
        middle->setName("middle");
        leaf->setName("leaf");
        root->addChild(middle);
        middle->addChild(leaf);
    }
};

TEST(DataTree, BubblingReachesOnlyListeningAncestorsWithFreshClones) {
    Chain c;
    auto ear = make<Ear>();
    // These addresses are only compared, not followed, since an event object need not outlive its
    // delivery.
    std::vector<const Event*> objects;
    ear->then = [&](Event& e) { objects.push_back(&e); };
    c.root->addEventListener("change", ear.get(), &Ear::hear);
    c.middle->addEventListener("change", ear.get(), &Ear::hear);
    DataBaseEvent change("change", true);
    EXPECT_TRUE(c.leaf->dispatchEvent(change));
    EXPECT_EQ(ear->heard, (std::vector<std::string>{"change@leaf/3", "change@leaf/3"}));
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_NE(objects[0], objects[1]);
    EXPECT_NE(objects[0], &change); // the event passed in is never delivered to a node that does not listen

    ear->heard.clear();
    ear->then = [](Event& e) { e.stopPropagation(); };
    DataBaseEvent stopped("change", true);
    c.leaf->dispatchEvent(stopped);
    // The middle node hears the event first and stops it there, so the root adds no second entry.
    EXPECT_EQ(ear->heard, (std::vector<std::string>{"change@leaf/3"}));
}

TEST(DataTree, PreventDefaultTravelsOnlyForCancelableEvents) {
    Chain c;
    auto first = make<Ear>(), second = make<Ear>(), third = make<Ear>();
    bool thirdSawPrevented = false;
    second->then = [](Event& e) { e.preventDefault(); };
    third->then = [&](Event& e) { thirdSawPrevented = e.isDefaultPrevented(); };
    c.leaf->addEventListener("x", first.get(), &Ear::hear);
    c.middle->addEventListener("x", second.get(), &Ear::hear);
    c.root->addEventListener("x", third.get(), &Ear::hear);

    // The third argument makes an event cancelable. Without it the preventDefault() of the middle
    // node has no effect, and dispatchEvent still returns true.
    DataBaseEvent plain("x", true, false);
    EXPECT_TRUE(c.leaf->dispatchEvent(plain));
    EXPECT_FALSE(thirdSawPrevented);
    DataBaseEvent cancelable("x", true, true);
    EXPECT_FALSE(c.leaf->dispatchEvent(cancelable));
    // The root sees the cancellation made at the middle node, so that state has to be carried
    // along from one ancestor's delivery to the next.
    EXPECT_TRUE(thirdSawPrevented);
}

TEST(DataTree, BubblingNeedsTheDataFamily) {
    Chain c;
    Event foreign("x", true);
    EXPECT_THROW(c.leaf->dispatchEvent(foreign), TypeError);
    DataBaseEvent quiet("x", true);
    EXPECT_TRUE(c.leaf->dispatchEvent(quiet)); // nobody listens
}

TEST(DataTree, MoveRaisesRemovedThroughOldChainThenAdded) {
    auto a = make<Node>(), b = make<Node>(), top = make<Node>(), child = make<Node>();
    a->setName("a");
    b->setName("b");
    child->setName("child");
    top->addChild(a);
    top->addChild(b);
    a->addChild(child);
    auto ear = make<Ear>();
    std::vector<std::string> parents;
    // The parent is read while the event is being delivered. "removed" must go out while the child
    // still hangs under a, and "added" once it hangs under b; unlinking first would leave no
    // parent to name here.
    ear->then = [&](Event&) { parents.push_back(child->parent()->name()); };
    top->addEventListener("added", ear.get(), &Ear::hear);
    top->addEventListener("removed", ear.get(), &Ear::hear);
    b->addChild(child);
    EXPECT_EQ(ear->heard, (std::vector<std::string>{"removed@child/3", "added@child/3"}));
    EXPECT_EQ(parents, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(a->numChildren(), 0);
}

TEST(DataTree, ChecksAndCodes) {
    Chain c;
    auto stranger = make<Node>();
    const int n = c.root->numChildren();
    EXPECT_EQ(codeOf<TypeError>([&] { c.root->addChild(nullptr); }), 2007);
    // With n at 1, index 2 is past the end, and the child is the root itself, which alone would
    // give 2024. The result 2006 fixes the order of the checks.
    EXPECT_EQ(codeOf<RangeError>([&] { c.root->addChildAt(c.root, n + 1); }), 2006); // index first
    EXPECT_EQ(codeOf<ArgumentError>([&] { c.root->addChild(c.root); }), 2024);
    // The root is an ancestor of the leaf, so this would close a cycle.
    EXPECT_EQ(codeOf<ArgumentError>([&] { c.leaf->addChild(c.root); }), 2150);
    EXPECT_EQ(codeOf<ArgumentError>([&] { c.root->removeChild(stranger.get()); }), 2025);
    // The leaf is a grandchild of the root; only direct children count.
    EXPECT_EQ(codeOf<ArgumentError>([&] { c.root->setChildIndex(c.leaf.get(), 0); }), 2025);
    EXPECT_EQ(codeOf<RangeError>([&] { (void)c.root->getChildAt(5); }), 2006);
    EXPECT_EQ(codeOf<TypeError>([&] { c.root->swapChildren(c.middle.get(), nullptr); }), 2007);
    EXPECT_EQ(c.middle->getChildAt(0), c.leaf);

    auto root = make<DataBase>();
    EXPECT_EQ(codeOf<IllegalOperationError>([&] { root->setName(""); }), 3008);
    // A DataBase is a root only: it takes no new name and cannot become a child. The refusal comes
    // before anything is added, so the stranger stays empty.
    EXPECT_EQ(codeOf<IllegalOperationError>([&] { stranger->addChild(root); }), 2037);
    EXPECT_EQ(stranger->numChildren(), 0);
}

TEST(DataTree, RemoveChildrenRanges) {
    auto make3 = [] {
        auto box = make<Node>();
        for (int i = 0; i < 3; ++i) {
            box->addChild(make<Node>());
        }
        return box;
    };
    // The end is inclusive: 0 to 2 empties a box of three, while 0 to 3 is out of range. With a
    // begin alone, 1 leaves one child, 3 removes nothing and 4 throws. A begin of 2 with an end of
    // 1 also removes nothing, but 3 to 1 throws.
    struct Case {
        int begin, end; // end -1: one argument
        int left;       // -1: range error
    } cases[] = {{2, 1, 3},  {3, 1, -1},  {0, 3, -1}, {0, 2147483647, -1},
                 {3, -1, 3}, {4, -1, -1}, {1, -1, 1}, {0, 2, 0}};
    for (const Case& k : cases) {
        auto box = make3();
        auto run = [&] { k.end == -1 ? box->removeChildren(k.begin) : box->removeChildren(k.begin, k.end); };
        if (k.left < 0) {
            EXPECT_THROW(run(), RangeError) << k.begin << "," << k.end;
            // A refused range removes nothing, not even the part of it that exists.
            EXPECT_EQ(box->numChildren(), 3);
        } else {
            run();
            EXPECT_EQ(box->numChildren(), k.left) << k.begin << "," << k.end;
        }
    }
    make<Node>()->removeChildren(); // empty: nothing
}

TEST(DataTree, ReorderingRaisesNothing) {
    auto box = make<Node>();
    auto a = make<Node>(), b = make<Node>();
    a->setName("b-second");
    b->setName("a-first");
    box->addChild(a);
    box->addChild(b);
    auto ear = make<Ear>();
    box->addEventListener("added", ear.get(), &Ear::hear);
    box->addChild(b);
    // The index equals the child count, 2, and is accepted for a child already in the box. The
    // child is taken out of its old place, so it ends at index 1.
    box->addChildAt(a, box->numChildren());
    EXPECT_EQ(box->getChildAt(1), a);
    box->sortOn("name");
    EXPECT_EQ(box->getChildAt(0), b);
    EXPECT_TRUE(ear->heard.empty());
}

TEST(DataTree, PrintedForms) {
    auto root = make<DataBase>();
    auto node = make<Node>();
    root->addChild(node);
    EXPECT_EQ(node->toString(), "[DataBase].[Node]");
    node->setName("a");
    EXPECT_EQ(node->toLocaleString(), "[Node name=\"a\"]");
    EXPECT_EQ(UserDataEvent("removeFromNonGiftedList").toString(),
              "[UserDataEvent type=\"removeFromNonGiftedList\" bubbles=false cancelable=false]");
    EXPECT_EQ(ClassUtils::parseClassName("core.data::DataBase"), "DataBase");
    // With nothing before the separator the text comes back unchanged.
    EXPECT_EQ(ClassUtils::parseClassName("::Only"), "::Only");
    EXPECT_TRUE(node->willTrigger("change") == false);
    auto ear = make<Ear>();
    root->addEventListener("change", ear.get(), &Ear::hear);
    // willTrigger also looks at the ancestors: the node has no listener of its own, but its root
    // has one.
    EXPECT_TRUE(node->willTrigger("change"));
}

} // namespace
} // namespace tovik
