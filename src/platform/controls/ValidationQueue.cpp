/*
 * Drains a list of weak control references in rounds: a round takes the whole list, sorts the
 * controls still alive by their distance from the root and validates them in that order. Marks
 * made while a round runs land in the fresh list and form the next round.
 */
#include "platform/controls/ValidationQueue.h"

#include <algorithm>
#include <utility>

#include "platform/controls/Control.h"
#include "platform/core/Errors.h"

namespace tovik {
namespace {

// A control that marks itself again in every round would hold the frame for ever; what is left waits for the next.
constexpr int mostRounds = 8;

int depthOf(const DisplayObject& object) {
    int depth = 0;
    for (const DisplayObject* node = object.parent(); node != nullptr; node = node->parent()) {
        ++depth;
    }
    return depth;
}

} // namespace

ValidationQueue& ValidationQueue::shared() {
    static ValidationQueue queue;
    return queue;
}

void ValidationQueue::add(Control& control) {
    control.queued_ = true;
    waiting_.push_back(std::static_pointer_cast<Control>(control.shared_from_this()));
}

void ValidationQueue::validate() {
    if (running_) {
        return;
    }
    running_ = true;
    for (int round = 0; round < mostRounds && !waiting_.empty(); ++round) {
        std::vector<std::pair<int, std::shared_ptr<Control>>> batch;
        for (const auto& weak : std::exchange(waiting_, {})) {
            if (auto control = weak.lock()) {
                // Lowered before the validation runs, because add() raises it again for a mark
                // made during it; lowering it afterwards would wipe that.
                control->queued_ = false;
                batch.emplace_back(depthOf(*control), std::move(control));
            }
        }
        std::stable_sort(batch.begin(), batch.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [depth, control] : batch) {
            // Tested just before the call: an earlier validation in the batch may have taken this
            // control off the stage.
            if (control->isOnStage()) {
                uncaught::guard("validation", [&control = control] { control->validate(); });
            }
        }
    }
    running_ = false;
}

} // namespace tovik
