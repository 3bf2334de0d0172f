/*
 * Keeps pending calls and tweens in one list against a frame counter that moves only in tick().
 * after() and tween() append an entry whose due frame is fixed at that moment. tick() walks a
 * snapshot of ids and looks each one up again, so a callback may add, cancel or clear entries
 * while it runs.
 */
#include "field/FrameTimeline.h"

#include "platform/core/Errors.h"

#include <algorithm>
#include <cmath>

namespace tovik {

namespace {
std::uint64_t wholeFrames(double frames) {
    return static_cast<std::uint64_t>(std::max(1.0, std::ceil(frames - 1e-9)));
}
} // namespace

FrameTimeline::Id FrameTimeline::after(double frames, std::function<void()> call) {
    Id id = nextId_++;
    entries_.push_back({id, frame_, frame_ + wholeFrames(frames), frames, std::move(call), {}});
    return id;
}

FrameTimeline::Id FrameTimeline::tween(double frames, std::function<void(double)> update,
                                       std::function<void()> complete) {
    Id id = nextId_++;
    entries_.push_back({id, frame_, frame_ + wholeFrames(frames), frames, std::move(complete), std::move(update)});
    return id;
}

void FrameTimeline::cancel(Id id) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; }),
                   entries_.end());
}

void FrameTimeline::clear() {
    entries_.clear();
}

void FrameTimeline::tick() {
    ++frame_;
    // Entries added while this frame runs wait for a later frame; those cancelled meanwhile do not run.
    std::vector<Id> order;
    order.reserve(entries_.size());
    for (const auto& entry : entries_) {
        order.push_back(entry.id);
    }
    for (Id id : order) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
        if (it == entries_.end()) {
            continue;
        }
        if (it->update) {
            double progress = std::min(1.0, static_cast<double>(frame_ - it->start) / std::max(1.0, it->frames));
            if (frame_ >= it->due) {
                progress = 1.0;
            }
            // A copy is run because the callback may cancel its own entry or grow the vector; for
            // the same reason the entry is looked up again afterwards.
            auto update = it->update;
            uncaught::guard("field tween", [&] { update(progress); });
            it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
            if (it == entries_.end() || frame_ < it->due) {
                continue;
            }
        } else if (frame_ < it->due) {
            continue;
        }
        // The entry goes before its call runs, so pending() no longer counts it and no iterator is
        // used after the list may have changed.
        auto call = std::move(it->call);
        entries_.erase(it);
        if (call) {
            uncaught::guard("field delayed call", call);
        }
    }
}

} // namespace tovik
