/*
 * Wires the social network, the synchronisation and the mediator together, and connects them to
 * the game's dialogs. `build` makes the parts in the order they depend on each other,
 * `bindDialogs` hands the dialogs callbacks into them, and `startMail` adds the mail and friends
 * controllers once there is a player. The dialog slots hold the address of this object, so it must
 * stay where it is from `bindDialogs` until `dispose` takes the slots back.
 */
#include "online/OnlineServices.h"

#include <stdexcept>

#include "model/settings/ApplicationProperties.h"
#include "model/utils/BroadcasterWeak.h"
#include "online/mail/FriendsController.h"
#include "online/mail/MailController.h"
#include "online/social/FacebookMobileEnvironmentMediator.h"
#include "online/sync/FacebookSyncController.h"
#include "online/sync/FacebookSyncControllerContext.h"
#include "online/sync/FacebookSyncManager.h"
#include "platform/device/Settings.h"
#include "platform/device/social/StandInSheetQueue.h"
#include "platform/device/social/StandInSocialNetwork.h"
#include "platform/io/LocalStores.h"
#include "shell/dialog/DialogServices.h"
#include "shell/dialog/DialogSocial.h"

namespace tovik {

// The settings, the HTTP client and the server client are required, and a missing one throws
// before anything is built. The local stores are optional: without them a null store is passed on
// wherever one would be opened.
OnlineServices OnlineServices::build(const Needs& needs) {
    if (needs.settings == nullptr || needs.http == nullptr || !needs.server) {
        throw std::invalid_argument("OnlineServices: the settings, the HTTP client and the server client are needed");
    }
    OnlineServices online;
    online.server = needs.server;
    online.stores = needs.stores;
    online.network = StandInSocialNetwork::forSettings(*needs.settings, *needs.http);
    if (auto standIn = std::dynamic_pointer_cast<StandInSocialNetwork>(online.network)) {
        online.sheets = make<StandInSheetQueue>(needs.sheetLayer, needs.stageWidth, needs.stageHeight);
        standIn->setSheets(online.sheets);
        standIn->keepLoginIn(needs.stores != nullptr ? needs.stores->open(StandInSocialNetwork::LOGIN_STORE) : nullptr);
    }
    online.syncContext = std::make_shared<FacebookSyncControllerContext>(needs.server, needs.saveUser, needs.setGender);
    LocalStore* store = needs.stores != nullptr ? needs.stores->open("fbSyncConfig") : nullptr;
    online.syncController = make<FacebookSyncController>(online.syncContext, online.network, *needs.http, store);
    // A skin property that is not set reaches the mediator as an empty string, so a missing value
    // does not stop the start.
    online.mediator = make<FacebookMobileEnvironmentMediator>(
        ApplicationProperties::getSkinProperty("facebook.openGraphURL").value_or(""),
        ApplicationProperties::getSkinProperty("facebook.openGraphProjectName").value_or(""),
        ApplicationProperties::getSkinProperty("facebook.appId").value_or(""), online.network, online.syncController);
    // The dialogs reach the synchronisation through this manager and not through `syncController`,
    // so it has to be given the controller here.
    FacebookSyncManager::instance().init(online.syncController);
    return online;
}

// Call this after `build`, on the object that will be kept: `mediator` must exist, and the slots
// below capture `this`, so a copy or a moved object would leave them pointing at the old one.
void OnlineServices::bindDialogs() {
    auto& manager = FacebookSyncManager::instance();
    DialogServices::setSocial({[] { return FacebookSyncManager::instance().isSynchronized(); },
                               [] { return FacebookSyncManager::instance().isProcessing(); },
                               [] { return FacebookSyncManager::instance().synchronize(false); }});
    DialogServices::setQuietSync([] { return FacebookSyncManager::instance().synchronize(true); });
    // Only visible runs signal their outcome.
    const Object* owner = mediator.get();
    manager.BROADCASTER_ON_SYNC_START().add(owner, [](const Value&) { DialogServices::syncStarted(); });
    manager.BROADCASTER_ON_SYNC_END_SUCCESS().add(owner, [](const Value&) { DialogServices::syncSucceeded(true); });
    manager.BROADCASTER_ON_SYNC_END_FAIL().add(owner, [](const Value&) { DialogServices::syncFailed(true); });
    manager.BROADCASTER_ON_SYNC_END().add(owner, [](const Value&) { DialogServices::syncEnded(); });
    // The invitation box holds the mediator weakly: the dialogs do not keep it alive, and a
    // request that comes after it is gone does nothing.
    DialogServices::setInviteBox([weak = std::weak_ptr<FacebookMobileEnvironmentMediator>(mediator)](
                                     const std::string& title, const std::string& message) {
        if (const auto shown = weak.lock()) {
            shown->showInviteBox(title, message);
        }
    });
    // The mail and friends controllers come later, with the player: each call looks them up.
    DialogSocial::Slots social;
    // Until `startMail` has run there is no mail controller, and a gift sent from a dialog is
    // dropped without a reply. Gift requests and invitations behave the same way.
    social.sendGift = [this](const std::vector<UserData*>& friends, const std::string& type) {
        if (mail) {
            mail->sendGift(friends, type);
        }
    };
    social.sendGiftRequest = [this](const std::vector<UserData*>& friends, const std::string& type) {
        if (mail) {
            mail->sendGiftRequest(friends, type);
        }
    };
    social.sendInvites = [this](const std::string& ids, const Value& statistics) {
        if (friends) {
            friends->sendInvites(ids, statistics);
        }
    };
    // The mediator is there from `build` on, so this slot and the next need no check like those
    // for mail and friends.
    social.postBeatFriend = [this](const Value& posts, bool explicitlyShared, DialogSocial::Reply reply) {
        mediator->postBeatFriend(posts, explicitlyShared, SocialCallback(nullptr, std::move(reply)));
    };
    social.trackStreamPost = [this](const std::string& postId, const Value& subtypes) {
        mediator->trackStreamPost(postId, subtypes);
    };
    DialogSocial::set(std::move(social));
}

void OnlineServices::startMail(const std::shared_ptr<UserData>& player, std::function<void()> saveUser) {
    // Only the first call has an effect. A later one keeps the first player and ignores the new
    // `saveUser`.
    if (!mail) {
        mail = make<MailController>(server, mediator, player, std::move(saveUser));
        mail->keepTakenIn(stores != nullptr ? stores->open("mailConfig") : nullptr);
        friends = make<FriendsController>(mediator, player);
        // A synchronisation brings the game server's token, and with it the mail box.
        FacebookSyncManager::instance().BROADCASTER_ON_SYNC_END_SUCCESS().add(
            mail.get(), [weak = std::weak_ptr<MailController>(mail)](const Value&) {
                if (const auto controller = weak.lock()) {
                    controller->check();
                }
            });
    }
}

// The slots go first, since they lead into the parts disposed of below. The parts then go users
// first: mail and friends before the mediator they were given, the mediator before the
// synchronisation, and the network last. Parts that were not made are skipped. The pointers
// themselves are kept, so they still compare as set afterwards.
void OnlineServices::dispose() {
    DialogSocial::reset();
    for (const std::shared_ptr<Object>& part :
         std::initializer_list<std::shared_ptr<Object>>{mail, friends, mediator, syncController, sheets, network}) {
        if (part) {
            part->dispose();
        }
    }
}

} // namespace tovik
