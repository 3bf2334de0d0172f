/*
 * Pins the order in which BinaryHeap hands out its elements, lowest first under the given
 * comparison, what an empty heap returns, and that a heap cannot be built without a comparison.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/utils/BinaryHeap.h"

namespace tovik {
namespace {

TEST(BinaryHeap, ShiftsInOrder) {
    BinaryHeap<int> heap([](int a, int b) { return a - b; });
    for (int n : {5, 3, 8, 1}) {
        heap.addElement(n);
    }
    std::string order;
    while (auto n = heap.shift()) {
        order += std::to_string(*n);
    }
    EXPECT_EQ(order, "1358");
    EXPECT_EQ(heap.peek(), nullptr);
    EXPECT_FALSE(heap.shift());
}

TEST(BinaryHeap, EqualElementsComeOutInTheFixedOrder) {
    struct Tagged {
        char name;
        bool operator==(const Tagged&) const = default;
    };
    auto drain = [](const char* names) {
        BinaryHeap<Tagged> heap([](const Tagged&, const Tagged&) { return 0.0; });
        for (const char* c = names; *c; ++c) {
            heap.addElement({*c});
        }
        std::string out;
        while (auto t = heap.shift()) {
            out += t->name;
        }
        return out;
    };
    // Ties do not come out in insertion order. With every comparison equal, the result depends
    // only on how the heap moves its elements, so a change to that movement can break these exact
    // strings.
    EXPECT_EQ(drain("ABC"), "CAB");
    EXPECT_EQ(drain("ABCD"), "DBAC");
}

TEST(BinaryHeap, NeedsAComparison) {
    EXPECT_THROW(BinaryHeap<int>(nullptr), std::invalid_argument);
}

} // namespace
} // namespace tovik
