/*
 * Keeps the single manager and passes the controller's runs on to the game as broadcasts. `init`
 * has to bind a controller before `synchronize`, which signals the start only if the run is still
 * going when the controller returns. The controller's completion event reaches `onComplete`, which
 * sends the closing signals.
 */
#include "online/sync/FacebookSyncManager.h"

#include <stdexcept>

#include "model/utils/BroadcasterWeak.h"
#include "online/sync/FacebookSyncController.h"
#include "online/sync/FacebookSyncEvent.h"
#include "platform/core/Log.h"

namespace tovik {
namespace {

std::shared_ptr<FacebookSyncManager>& slot() {
    static std::shared_ptr<FacebookSyncManager> manager;
    return manager;
}

} // namespace

FacebookSyncManager& FacebookSyncManager::instance() {
    if (!slot()) {
        slot() = make<FacebookSyncManager>();
    }
    return *slot();
}

void FacebookSyncManager::reset() {
    if (slot()) {
        // Disposing first takes the manager off its controller, which may live on in other hands.
        slot()->dispose();
        slot().reset();
    }
}

void FacebookSyncManager::created() {
    onInit_ = BroadcasterWeak::add(this);
    onStart_ = BroadcasterWeak::add(this);
    onEnd_ = BroadcasterWeak::add(this);
    onSuccess_ = BroadcasterWeak::add(this);
    onFail_ = BroadcasterWeak::add(this);
}

void FacebookSyncManager::dispose() {
    if (controller_) {
        controller_->removeEventListener(FacebookSyncEvent::COMPLETE, this, &FacebookSyncManager::onComplete);
    }
    BroadcasterWeak::remove(this);
    Object::dispose();
}

void FacebookSyncManager::init(std::shared_ptr<FacebookSyncController> syncController) {
    // The old controller is let go first, so its late completion cannot raise signals for the new
    // one. Binding the same one again leaves one listener, and a null one just unbinds.
    if (controller_) {
        controller_->removeEventListener(FacebookSyncEvent::COMPLETE, this, &FacebookSyncManager::onComplete);
    }
    controller_ = std::move(syncController);
    if (controller_) {
        controller_->addEventListener(FacebookSyncEvent::COMPLETE, this, &FacebookSyncManager::onComplete);
    }
}

bool FacebookSyncManager::synchronize(bool silent) {
    if (!controller_) {
        throw std::logic_error("FacebookSyncManager: init it with a controller first");
    }
    if (controller_->isSynchronizing()) {
        log::debug("Facebook synchronisation is already in process!");
        return false;
    }
    onInit_->broadcast();
    // Set before the run starts, because the run may end inside the next call and `onComplete`
    // reads it; set after the busy check, so a refused call cannot change the mode of the run
    // under way.
    silent_ = silent;
    controller_->synchronize();
    if (controller_->isSynchronizing()) {
        onStart_->broadcast();
    }
    return controller_->isSynchronizing();
}

bool FacebookSyncManager::isProcessing() const {
    return controller_ && controller_->isSynchronizing();
}

bool FacebookSyncManager::isSynchronized() const {
    return controller_ && controller_->isSynchronized();
}

void FacebookSyncManager::onComplete(Event& event) {
    const auto* done = dynamic_cast<const FacebookSyncEvent*>(&event);
    if (!silent_ && done != nullptr) {
        (done->success() ? onSuccess_ : onFail_)->broadcast();
    }
    onEnd_->broadcast();
}

} // namespace tovik
