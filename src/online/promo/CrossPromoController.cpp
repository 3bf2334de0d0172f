/*
 * Moves a promo slot from the server's reply to an open dialog. The reply is held in pending_
 * until a player exists, then read into the player's record, where the slots are looked up. A
 * trigger passes cheap checks first and, after a delay on the frame clock, the full check of lock,
 * level bounds and chance. Opening a dialog sets locked_ and spends the slot in oldItems_; its
 * close event clears only the lock.
 */
#include "online/promo/CrossPromoController.h"

#include "model/levels/UserLevelCollection.h"
#include "model/promo/UserCrossPromoCollection.h"
#include "model/promo/UserCrossPromoData.h"
#include "model/settings/ApplicationProperties.h"
#include "model/user/UserData.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/io/Address.h"
#include "platform/io/HttpClient.h"
#include "platform/motion/AnimationClock.h"
#include "shell/dialog/CustomizationController.h"
#include "shell/dialog/Dialog.h"
#include "shell/dialog/DialogManager.h"

namespace tovik {
namespace {

std::shared_ptr<EventDispatcher> openByKey(const std::shared_ptr<UserCrossPromoData>& slot) {
    // An unregistered dialog gives null, which check takes as not opened, so the slot is not spent
    // and may be tried again.
    if (!CustomizationController::isRegistered(CrossPromoController::DIALOG_KEY)) {
        return nullptr;
    }
    auto dialog = DialogManager::init(CrossPromoController::DIALOG_KEY, DialogParams{slot});
    return dialog;
}

} // namespace

CrossPromoController::CrossPromoController(IBaseController* baseController, Hooks hooks)
    : AbstractController(baseController), hooks_(std::move(hooks)) {}

void CrossPromoController::created() {
    AbstractController::created();
    loadConfig();
}

void CrossPromoController::loadConfig() {
    if (loading_ || hooks_.http == nullptr) {
        return;
    }
    const auto base = ApplicationProperties::webServerBase();
    if (!base) {
        return;
    }
    // Stays set until onConfig runs, so triggers that come while the request is out do not send
    // another.
    loading_ = true;
    hooks_.http->send(HttpRequest::get(*base + "/server/promoconfig"), *this,
                      [weak = weakSelfAs<CrossPromoController>()](const HttpReply& reply) {
                          // The reply may come after the controller is gone; the weak pointer then
                          // drops it.
                          if (const auto self = weak.lock()) {
                              self->onConfig(reply);
                          }
                      });
}

void CrossPromoController::onConfig(const HttpReply& reply) {
    // Cleared before the reply is judged, so a failed or unreadable one still lets a later trigger
    // ask again.
    loading_ = false;
    if (!reply.ok() || reply.body.size() > MAX_CONFIG_BYTES) {
        log::debug("The cross-promotion configuration was not loaded: {}",
                   reply.ok() ? "the reply is too long" : reply.error);
        return;
    }
    const auto config = json::parse(reply.text());
    if (!config || !config->isObject() || !(*config)["items"].isArray()) {
        log::debug("The cross-promotion configuration is not readable; the slots stay as they were");
        return;
    }
    // The controller starts before the player's record is read: a configuration that comes first waits for it.
    pending_ = *config;
    applyConfig();
}

void CrossPromoController::applyConfig() {
    UserData* user = player();
    if (user == nullptr || !pending_) {
        return;
    }
    // Without a player the method returned above and kept pending_, and tryShowCrossPromo calls it
    // again at the next trigger.
    user->readExternal(Value::object({{"cross_promo_config", *pending_}}));
    pending_.reset();
}

void CrossPromoController::tryShowCrossPromo(const std::string& type) {
    if (hooks_.hasNetwork && !hooks_.hasNetwork()) {
        return;
    }
    const std::string slotId = ApplicationProperties::PLATFORM + type;
    if (oldItems_.contains(slotId)) {
        return;
    }
    UserData* user = player();
    if (user == nullptr) {
        return;
    }
    applyConfig();
    // The trigger that starts this load shows nothing itself; only a later one can use the slots
    // it brings.
    if (user->crossPromo().items().empty()) {
        loadConfig();
        return;
    }
    AnimationClock& frames = hooks_.frames != nullptr ? *hooks_.frames : AnimationClock::shared();
    frames.delayCall(this, Duration::frames(CHECK_DELAY_FRAMES), [this, slotId] { check(slotId); });
}

void CrossPromoController::check(const std::string& slotId) {
    UserData* user = player();
    // Looked at again because things may change during the delay: two triggers of one slot within
    // 30 frames both pass the first test, and the second must stop here.
    if (user == nullptr || locked_ || oldItems_.contains(slotId)) {
        return;
    }
    const auto& items = user->crossPromo().items();
    const auto found = items.find(slotId);
    if (found == items.end()) {
        return;
    }
    const std::shared_ptr<UserCrossPromoData> slot = found->second;
    const double levels = user->levels().amount();
    // Both bounds are exclusive: with 5 and 10, a player with 6 to 9 levels passes. The negated
    // form also turns away a bound that is NaN.
    if (!(levels > slot->minLevel() && levels < slot->maxLevel())) {
        return;
    }
    Random& random = hooks_.random != nullptr ? *hooks_.random : Random::shared();
    // A slot without a chance is NaN here and never passes.
    if (!(random.next() > 1 - slot->chance())) {
        return;
    }
    auto dialog = hooks_.openDialog ? hooks_.openDialog(slot) : openByKey(slot);
    if (!dialog) {
        return;
    }
    oldItems_.insert(slotId);
    locked_ = true;
    dialog_ = dialog;
    // Listens before open is called, so that a close raised while opening still releases the lock.
    dialog->addEventListener(Dialog::CLOSE, this, &CrossPromoController::onDialogClosed);
    if (auto* opened = dynamic_cast<Dialog*>(dialog.get())) {
        opened->open();
    }
}

void CrossPromoController::onDialogClosed() {
    locked_ = false;
    if (dialog_) {
        dialog_->removeEventListener(Dialog::CLOSE, this, &CrossPromoController::onDialogClosed);
        dialog_.reset();
    }
}

UserData* CrossPromoController::player() const {
    return hooks_.player ? hooks_.player() : UserData::current();
}

void CrossPromoController::dispose() {
    if (dialog_) {
        dialog_->removeEventListenersOf(this);
        dialog_.reset();
    }
    AnimationClock& frames = hooks_.frames != nullptr ? *hooks_.frames : AnimationClock::shared();
    // The delayed check captures a bare this, so it must not outlive the controller.
    frames.cancelOwnedBy(this);
    AbstractController::dispose();
}

} // namespace tovik
