#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/tree/Data.h"
#include "model/tree/DataValueObjectContainer.h"

namespace tovik {

/// A user's social profile: name, gender, picture, friend lists and currency, read from the social network's data and
/// the game server's replies. It is never written. Its display name is the node's name.
class UserProfile final : public Data, public IExternalizableObject {
public:
    using Ids = std::optional<std::vector<std::string>>;

    /// Applies the keys present, in a fixed order; raises nothing.
    void readExternal(const Value& input) override;
    /// Throws "Profile should not be saved".
    void writeExternal(Value& output) const override;

    [[nodiscard]] const std::optional<std::string>& id() const { return id_; }
    [[nodiscard]] bool isMan() const { return isMan_; }
    [[nodiscard]] const Ids& friendsIDs() const { return friendsIDs_; }
    [[nodiscard]] const Ids& appFriendsIDs() const { return appFriendsIDs_; }
    [[nodiscard]] const Ids& nonAppFriendsIDs() const { return nonAppFriendsIDs_; }
    /// The user removes invited friends from this list in place.
    [[nodiscard]] Ids& nonAppFriendsIDs() { return nonAppFriendsIDs_; }
    [[nodiscard]] const std::string& firstName() const { return firstName_; }
    [[nodiscard]] const std::string& lastName() const { return lastName_; }
    [[nodiscard]] const std::optional<std::string>& iconURL() const { return iconURL_; }
    [[nodiscard]] bool isAppUser() const { return isAppUser_; }
    [[nodiscard]] const std::string& currency() const { return currency_; }
    /// The whole currency object as read; undefined until read.
    [[nodiscard]] const Value& currencyObject() const { return currencyObject_; }
    [[nodiscard]] const Value& payment_mobile_pricepoints() const { return pricePoints_; }
    [[nodiscard]] const std::optional<std::string>& link() const { return link_; }

    [[nodiscard]] std::string className() const override { return "UserProfile"; }

private:
    void readIcon(const Value& icon);
    void readCurrency(const Value& currency);

    std::optional<std::string> id_;
    bool isMan_ = true;
    Ids friendsIDs_;
    Ids appFriendsIDs_;
    Ids nonAppFriendsIDs_;
    std::string firstName_;
    std::string lastName_;
    std::optional<std::string> iconURL_;
    bool isAppUser_ = false;
    std::string currency_ = "USD";
    Value currencyObject_;
    Value pricePoints_;
    std::optional<std::string> link_;
};

} // namespace tovik
