#pragma once

#include <memory>

#include "platform/core/Object.h"

namespace tovik {

class BroadcasterWeak;
class Event;
class FacebookSyncController;

/// The one front of the social synchronisation for the rest of the game: start a run, silent or visible, ask whether
/// one runs or ever succeeded, and hear its five signals. A silent run signals its start and its end only; a visible
/// one also its success or failure, just before its end.
class FacebookSyncManager final : public Object {
public:
    /// The single instance, made on first use.
    [[nodiscard]] static FacebookSyncManager& instance();
    /// Forgets the instance (for tests).
    static void reset();

    /// Binds the controller of the runs.
    void init(std::shared_ptr<FacebookSyncController> syncController);
    /// True while the started run goes on; false when one was already going or the new one ended inside the call.
    bool synchronize(bool silent = false);
    [[nodiscard]] bool isProcessing() const;
    [[nodiscard]] bool isSynchronized() const;

    [[nodiscard]] BroadcasterWeak& BROADCASTER_ON_SYNC_INIT() const { return *onInit_; }
    [[nodiscard]] BroadcasterWeak& BROADCASTER_ON_SYNC_START() const { return *onStart_; }
    [[nodiscard]] BroadcasterWeak& BROADCASTER_ON_SYNC_END() const { return *onEnd_; }
    [[nodiscard]] BroadcasterWeak& BROADCASTER_ON_SYNC_END_SUCCESS() const { return *onSuccess_; }
    [[nodiscard]] BroadcasterWeak& BROADCASTER_ON_SYNC_END_FAIL() const { return *onFail_; }

    void dispose() override;

protected:
    void created() override;

private:
    void onComplete(Event& event);

    std::shared_ptr<FacebookSyncController> controller_;
    bool silent_ = false;
    std::shared_ptr<BroadcasterWeak> onInit_;
    std::shared_ptr<BroadcasterWeak> onStart_;
    std::shared_ptr<BroadcasterWeak> onEnd_;
    std::shared_ptr<BroadcasterWeak> onSuccess_;
    std::shared_ptr<BroadcasterWeak> onFail_;
};

} // namespace tovik
