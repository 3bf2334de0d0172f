/*
 * Applies a social profile object to the fields, key by key, and keeps what it has for keys that
 * are absent. The nested icon and currency objects go through their own readers, which check that
 * they are objects before touching a field. Writing is refused with an exception.
 */
#include "model/user/UserProfile.h"

#include "model/utils/Fields.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"

namespace tovik {

void UserProfile::readExternal(const Value& input) {
    field::readOptionalText(input, "id", id_);
    if (const Value* gender = field::find(input, "gender")) {
        // A value other than the exact text "male" gives false, whatever its type; without the key
        // the flag keeps its value, at first true.
        isMan_ = gender->isText() && *gender->text() == "male";
    }
    field::readText(input, "firstName", firstName_);
    field::readText(input, "lastName", lastName_);
    if (const Value* name = field::find(input, "name")) {
        setName(field::textOf(*name));
    }
    if (const Value* icon = field::find(input, "icon")) {
        readIcon(*icon);
    }
    field::readIdList(input, "friends", friendsIDs_, "UserProfile");
    field::readIdList(input, "appFriends", appFriendsIDs_, "UserProfile");
    field::readIdList(input, "nonAppFriends", nonAppFriendsIDs_, "UserProfile");
    field::readBool(input, "installed", isAppUser_);
    // A null does not wipe the price points received earlier.
    if (const Value* points = field::find(input, "payment_mobile_pricepoints"); points && !points->isNull()) {
        pricePoints_ = *points;
    }
    field::readOptionalText(input, "link", link_);
    if (const Value* currency = field::find(input, "currency"); currency && !currency->isNull()) {
        readCurrency(*currency);
    }
}

void UserProfile::readIcon(const Value& icon) {
    if (icon.isNull()) {
        return; // no picture given: keep the one we have
    }
    if (!icon.isObject()) {
        log::warn("UserProfile: 'icon' is no object; kept as it was");
        return;
    }
    field::readOptionalText(icon, "url", iconURL_);
}

void UserProfile::readCurrency(const Value& currency) {
    if (!currency.isObject()) {
        log::warn("UserProfile: 'currency' is no object; kept as it was");
        return;
    }
    // The whole object is kept because its other keys, such as the exchange rate, are wanted too.
    // An object without "user_currency" replaces the old one but leaves the code as it was, "USD"
    // at the start.
    currencyObject_ = currency;
    field::readText(currency, "user_currency", currency_);
}

void UserProfile::writeExternal(Value&) const {
    throw RuntimeError(RuntimeError::Kind::Error, 0, "Profile should not be saved");
}

} // namespace tovik
