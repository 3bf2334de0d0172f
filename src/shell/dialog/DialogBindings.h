/*
 * Gives each dialog key one spelling in code; the strings themselves are what the registry
 * compares, so changing one means changing its users outside C++ as well. Each string must stay
 * unique, since registering a second factory under the same text replaces the first.
 */
#pragma once

/// The registry keys of the game's dialogs. Call sites, the layout data and the test driver name dialogs by these.
namespace tovik::DialogBindings {

// These are plain character pointers: compare them as `std::string` or `std::string_view`, because
// `==` on two pointers compares addresses.
inline constexpr const char* FRIENDS_SELECT_DIALOG = "friendsSelectDialog";
inline constexpr const char* BANK_DIALOG = "bankDialog";
inline constexpr const char* BOOSTER_BUY_DIALOG = "boosterBuyDialog";
inline constexpr const char* BOOSTER_PROPOSE_DIALOG = "boosterProposeDialog";
inline constexpr const char* BRAG_DIALOG = "bragDialog";
// The lookup is exact, so the text has to be used letter for letter as it stands here.
inline constexpr const char* CROSSPROMO_DIALOG = "crossPormoDialog";
inline constexpr const char* DAILY_DIALOG = "dailyDialog";
inline constexpr const char* GET_MORE_LIVES_DIALOG = "getMoreLivesDialog";
inline constexpr const char* SEND_GIFT_DIALOG = "sendGiftDialog";
inline constexpr const char* END_LEVEL_DIALOG = "endLevelDialog";
inline constexpr const char* START_LEVEL_DIALOG = "startLevelDialog";
inline constexpr const char* MAILBOX_DIALOG = "mailboxDialog";
inline constexpr const char* MESSAGE_DIALOG = "messageDialog";
inline constexpr const char* BUY_MORE_TURNS_DIALOG = "buyMoreTurnsDialog";
inline constexpr const char* PRELOADER_DIALOG = "preloaderDialog";
inline constexpr const char* REVIVE_DIALOG = "reviveDialog";
inline constexpr const char* TUTORIAL_DIALOG = "tutorialDialog";
inline constexpr const char* OFFER_DIALOG = "offerDialog";
// The string cannot be derived from the constant's name, here and in the next line; search for
// both when tracing a use.
inline constexpr const char* FACEBOOK_SYNC_MOTIVATION_DIALOG = "fbSyncMotivationDialog";
inline constexpr const char* FACEBOOK_CONNECT_LOADING_DIALOG = "fbConnectLoadginDialog";
inline constexpr const char* INVITE_FRIENDS_DIALOG = "inviteFriendsDialog";
inline constexpr const char* SETTINGS_PANEL_MOBILE = "settingsPanelDialog";
inline constexpr const char* INFO_ICON_DIALOG = "infoIconDialog";
inline constexpr const char* UNLOCK_DIALOG = "unlockDialog";

} // namespace tovik::DialogBindings
