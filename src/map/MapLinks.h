#pragma once

#include <memory>

namespace tovik {

class BroadcasterWeak;

/// What the map takes from the layers that run it; the launcher fills it in. Each link is weak: the map never keeps
/// the services it hears alive.
class MapLinks {
public:
    MapLinks() = delete;

    /// Fires after each social synchronisation that the player started and that succeeded (never after a silent one):
    /// the level buttons then draw the merged progress anew. None until set.
    [[nodiscard]] static std::shared_ptr<BroadcasterWeak> syncSucceeded() { return syncSucceeded_().lock(); }
    static void setSyncSucceeded(const std::shared_ptr<BroadcasterWeak>& broadcaster) {
        syncSucceeded_() = broadcaster;
    }

private:
    static std::weak_ptr<BroadcasterWeak>& syncSucceeded_() {
        static std::weak_ptr<BroadcasterWeak> link;
        return link;
    }
};

} // namespace tovik
