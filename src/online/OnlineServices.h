#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tovik {

class DisplayObjectContainer;
class FacebookMobileEnvironmentMediator;
class FacebookSyncController;
class FacebookSyncControllerContext;
class FriendsController;
class HttpClient;
class IServerController;
class LocalStores;
class MailController;
class Settings;
class SocialNetwork;
class StandInSheetQueue;
class UserData;

/// The phone's online side, put together once at start from the deployment's settings: the social network (the
/// stand-in when the settings turn it on, with its sheets on `sheetLayer`), the synchronisation around the game's
/// context, bound to `FacebookSyncManager`, and the social mediator that the root controller holds. The mail and
/// friends controllers are made later, once the player's record exists.
struct OnlineServices {
    struct Needs {
        const Settings* settings = nullptr;
        HttpClient* http = nullptr;
        /// For "fbSyncConfig"; without it a success is remembered for the run only.
        LocalStores* stores = nullptr;
        std::shared_ptr<IServerController> server;
        std::function<void()> saveUser;
        std::function<void(const std::string&)> setGender;
        std::weak_ptr<DisplayObjectContainer> sheetLayer;
        float stageWidth = 0;
        float stageHeight = 0;
    };

    std::shared_ptr<IServerController> server;
    /// Where the mail controller remembers the mails it took; not owned, may be none.
    LocalStores* stores = nullptr;
    std::shared_ptr<SocialNetwork> network;
    std::shared_ptr<StandInSheetQueue> sheets;
    std::shared_ptr<FacebookSyncControllerContext> syncContext;
    std::shared_ptr<FacebookSyncController> syncController;
    std::shared_ptr<FacebookMobileEnvironmentMediator> mediator;
    std::shared_ptr<MailController> mail;
    std::shared_ptr<FriendsController> friends;

    [[nodiscard]] static OnlineServices build(const Needs& needs);
    /// Gives the dialogs their road to the synchronisation and the invitation box, and relays the synchronisation's
    /// signals to them.
    void bindDialogs();
    /// The mail box, checked every three minutes, and the invitations of `player`.
    void startMail(const std::shared_ptr<UserData>& player, std::function<void()> saveUser);
    /// Disposes of everything in the order that nothing is left listening.
    void dispose();
};

} // namespace tovik
