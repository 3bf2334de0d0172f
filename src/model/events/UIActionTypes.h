/*
 * Defines whole actions such as "open:bank" beside the separate verbs and targets from which
 * others can be put together.
 */
#pragma once

/// The action strings that buttons raise: a verb, a colon and a target. Layout data names them, so they are written
/// out here once.
namespace tovik::UIActionTypes {

inline constexpr const char* SEPARATOR = ":";
// Already ends in the separator, unlike the other verbs, so a perk's name is appended directly.
inline constexpr const char* ACTION_USE_PERK = "usePerk:";
inline constexpr const char* ACTION_LEVEL = "level";
inline constexpr const char* BUY = "buy";
// Written out rather than built from ACTION_LEVEL and SEPARATOR, so a change to either must be
// repeated here.
inline constexpr const char* PLAY_LEVEL = "level:play";
inline constexpr const char* PLAY_NEXT = "level:playNext";
inline constexpr const char* TOGGLE_FULLSCREEN = "settings:fullscreen";
inline constexpr const char* TOGGLE_SOUND = "settings:sound";
inline constexpr const char* TOGGLE_MUSIC = "settings:music";
// Joined with SEPARATOR and TARGET_SALE this gives "open:sale", the same text as OPEN_SALE.
inline constexpr const char* ACTION_OPEN_DIALOG = "open";
inline constexpr const char* TARGET_BUY_BOOSTERS = "buyBoosters";
inline constexpr const char* TARGET_INVITE_FRIENDS = "inviteFriends";
inline constexpr const char* TARGET_SALE = "sale";
inline constexpr const char* TARGET_MAIL = "mail";
inline constexpr const char* OPEN_INVITE_FRIENDS = "open:inviteFriends";
inline constexpr const char* OPEN_BANK = "open:bank";
inline constexpr const char* OPEN_SALE = "open:sale";
// The target is spelled "health", not "lives".
inline constexpr const char* OPEN_LIVES = "open:health";
inline constexpr const char* OPEN_MAIL = "open:mail";
inline constexpr const char* CLOSE_ROOT = "close:root";
inline constexpr const char* SOCIAL_INVITE = "social:invite";
inline constexpr const char* SEND_GIFT = "sendGift";
inline constexpr const char* SHARE = "share";

} // namespace tovik::UIActionTypes
