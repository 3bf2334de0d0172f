/*
 * Tests how BroadcasterWeak registers, calls and drops member callbacks. Listeners write their
 * names into a journal owned by the test, and the journal's content and order show who was called.
 * Further cases change the signal from inside a callback, shut down signals through their owner,
 * and destroy a listener that is still registered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/utils/BroadcasterWeak.h"
#include "platform/core/Log.h"

namespace tovik {
namespace {

class Listener : public Object {
public:
    std::vector<std::string>* journal = nullptr;
    std::string name;
    // Optional hook run inside plain() after the name is recorded, which lets a test alter the
    // signal in the middle of a broadcast.
    std::function<void()> then;
    void plain() {
        journal->push_back(name);
        if (then) {
            then();
        }
    }
    // Records "-" when the value carries no text, so a call without usable params still leaves a
    // trace.
    void withParams(const Value& params) { journal->push_back(name + ":" + params.textOr(std::string("-"))); }
};

std::shared_ptr<Listener> listener(std::vector<std::string>& journal, std::string name) {
    auto made = make<Listener>();
    made->journal = &journal;
    made->name = std::move(name);
    return made;
}

TEST(BroadcasterWeak, DuplicatesAreRefusedAndLogged) {
    std::vector<std::string> journal, logged;
    // The observer is process-wide and refers to the local vector, so the previous one must be put
    // back before this test returns.
    auto previous = log::setObserver([&](log::Level, std::string_view line) { logged.emplace_back(line); });
    auto signal = make<BroadcasterWeak>();
    auto a = listener(journal, "a");
    signal->add(a.get(), &Listener::plain);
    signal->add(a.get(), &Listener::plain);
    signal->broadcast();
    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
    // Passing false turns the duplicate check off: the same object and method are now held twice,
    // and one broadcast makes two calls.
    signal->add(a.get(), &Listener::plain, false);
    journal.clear();
    signal->broadcast();
    EXPECT_EQ(journal.size(), 2u);
    // This method was not registered, so removing it changes nothing and only logs the second
    // expected line.
    signal->remove(a.get(), &Listener::withParams);
    log::setObserver(previous);
    EXPECT_EQ(logged,
              (std::vector<std::string>{"ERROR! Callback already registered!", "The callback is not in the list!"}));
}

TEST(BroadcasterWeak, EmptyParamsAreNotPassed) {
    std::vector<std::string> journal;
    auto signal = make<BroadcasterWeak>();
    auto a = listener(journal, "a");
    signal->add(a.get(), &Listener::withParams);
    // The listener is still called for each of these five values, but finds no text, hence five
    // "a:-" entries before "a:go".
    for (const Value& empty : {Value(), Value(nullptr), Value(false), Value(0), Value("")}) {
        signal->broadcast(empty);
    }
    signal->broadcast(Value("go"));
    EXPECT_EQ(journal, (std::vector<std::string>{"a:-", "a:-", "a:-", "a:-", "a:-", "a:go"}));
}

TEST(BroadcasterWeak, RemovalAndCollapseDuringBroadcast) {
    std::vector<std::string> journal;
    auto signal = make<BroadcasterWeak>();
    auto a = listener(journal, "a"), b = listener(journal, "b"), c = listener(journal, "c");
    // The callback of a runs first and removes b before its turn, so the same broadcast must skip
    // b and still reach c.
    a->then = [&] { signal->remove(b.get(), &Listener::plain); };
    signal->add(a.get(), &Listener::plain);
    signal->add(b.get(), &Listener::plain);
    signal->add(c.get(), &Listener::plain);
    signal->broadcast();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "c"}));

    journal.clear();
    // By now b is gone, so c is the one left uncalled when a collapses the signal during its own
    // turn.
    a->then = [&] { signal->collapse(); };
    signal->broadcast();
    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
}

TEST(BroadcasterWeak, OwnerRegistryShutsAllSignalsDown) {
    std::vector<std::string> journal;
    auto owner = make<Listener>();
    auto first = BroadcasterWeak::add(owner.get());
    auto second = BroadcasterWeak::add(owner.get());
    auto a = listener(journal, "a");
    first->add(a.get(), &Listener::plain);
    second->add(a.get(), &Listener::plain);
    BroadcasterWeak::remove(owner.get());
    // A second removal for the same owner must be harmless. Both signals are still held here, so
    // broadcasting on them stays valid but reaches nobody.
    BroadcasterWeak::remove(owner.get());
    first->broadcast();
    second->broadcast();
    EXPECT_TRUE(journal.empty());
}

TEST(BroadcasterWeak, CallbacksEndWithTheirObject) {
    std::vector<std::string> journal;
    auto signal = make<BroadcasterWeak>();
    auto a = listener(journal, "a");
    signal->add(a.get(), &Listener::plain);
    // Drops the only strong reference; registration does not keep a listener alive.
    a.reset();
    signal->broadcast();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(signal->size(), 0u);
}

} // namespace
} // namespace tovik
