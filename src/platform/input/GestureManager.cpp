/*
 * Routes each touch, by its id, to the gestures found along the touched object when it began. A
 * touch has to come through touchBegan first, which records its followers; touchMoved and
 * touchEnded then go through feed, which ignores an id that has no record. Both paths compare a
 * gesture's activation count before and after feeding it, and a change makes preventOthers cancel
 * its rivals. The records hold the gestures weakly, so they keep none of them alive.
 */
#include "platform/input/GestureManager.h"

#include <algorithm>

#include "platform/input/InputDetail.h"

namespace tovik {
using input_detail::topOf;

// The root is compared by address and not read, so it may already be gone. A dead target counts as
// having left.
bool GestureManager::stillOn(const Gesture& gesture, const DisplayObject* root) {
    const std::shared_ptr<DisplayObject> target = gesture.target();
    return target && topOf(target.get()) == root;
}

void GestureManager::touchBegan(DisplayObject& hit, const DisplayObject* root, const GestureTouch& touch) {
    // An id that comes round again replaces its old record, so feed finds the followers of the
    // present touch.
    std::erase_if(touches_, [&](const Followers& f) { return f.id == touch.id; });
    const std::vector<std::shared_ptr<Gesture>> gestures = Gesture::attachedAlong(hit);
    if (gestures.empty()) {
        return;
    }
    Followers followers{touch.id, root, {}};
    for (const auto& g : gestures) {
        followers.gestures.push_back(g);
    }
    // The record goes in before any gesture is fed: preventOthers finds rivals through touches_,
    // and a gesture may begin on this very touch.
    touches_.push_back(std::move(followers));
    for (const auto& g : gestures) {
        // Listeners of a gesture fed earlier in this loop may have removed this one's owner or
        // target.
        if (!g->attached()) {
            continue;
        }
        const int before = g->activations_;
        g->feedBegan(touch);
        // The count still shows a recognition when the gesture is back to Possible by the time the
        // call returns; its state would not.
        if (g->activations_ != before) {
            preventOthers(*g);
        }
    }
}

void GestureManager::touchMoved(const GestureTouch& touch) {
    feed(touch.id, Step::Move, touch);
}

void GestureManager::touchEnded(const GestureTouch& touch, bool cancelled) {
    feed(touch.id, cancelled ? Step::Cancel : Step::End, touch);
    // The record is dropped after the feed, which needs it to find the followers and the rivals of
    // a gesture recognised on release.
    std::erase_if(touches_, [&](const Followers& f) { return f.id == touch.id; });
}

void GestureManager::feed(int id, Step step, const GestureTouch& touch) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [id](const Followers& f) { return f.id == id; });
    if (it == touches_.end()) {
        return;
    }
    // Listeners may start or end other touches meanwhile: work on a copy.
    const Followers followers = *it;
    for (const auto& weak : followers.gestures) {
        const std::shared_ptr<Gesture> g = weak.lock();
        // A follower may have refused the touch or let go of it since, though the record still
        // lists it.
        if (!g || !g->holds(id)) {
            continue;
        }
        if (!g->attached()) {
            g->dispose(); // its owner or target has gone: nobody is left to tell
            continue;
        }
        if (!stillOn(*g, followers.root)) {
            g->cancel();
            continue;
        }
        const int before = g->activations_;
        switch (step) {
        case Step::Move:
            g->feedMoved(touch);
            break;
        case Step::End:
            g->feedEnded(touch, false);
            break;
        case Step::Cancel:
            g->feedEnded(touch, true);
            break;
        }
        if (g->activations_ != before) {
            preventOthers(*g);
        }
    }
}

void GestureManager::preventOthers(const Gesture& winner) {
    // Rivals are collected first and cancelled afterwards, because cancelling raises events whose
    // listeners may change touches_. A rival that shares two touches with the winner is met twice
    // but listed once.
    std::vector<std::shared_ptr<Gesture>> losers;
    for (const Followers& f : touches_) {
        const bool shared = std::any_of(f.gestures.begin(), f.gestures.end(),
                                        [&](const std::weak_ptr<Gesture>& w) { return w.lock().get() == &winner; });
        if (!shared) {
            continue;
        }
        for (const auto& weak : f.gestures) {
            std::shared_ptr<Gesture> g = weak.lock();
            if (g && g.get() != &winner && g->state() == GestureState::Possible && g->touchCount() > 0 &&
                !winner.recognizesSimultaneously() && !g->recognizesSimultaneously() &&
                std::find(losers.begin(), losers.end(), g) == losers.end()) {
                losers.push_back(std::move(g));
            }
        }
    }
    for (const auto& g : losers) {
        g->cancel();
    }
}

void GestureManager::cancelAll() {
    // The records are taken out first, so a listener that feeds a touch during the cancelling
    // finds none of the old followers.
    const std::vector<Followers> all = std::move(touches_);
    touches_.clear();
    for (const Followers& f : all) {
        for (const auto& weak : f.gestures) {
            if (const std::shared_ptr<Gesture> g = weak.lock()) {
                g->cancel();
            }
        }
    }
}

} // namespace tovik
