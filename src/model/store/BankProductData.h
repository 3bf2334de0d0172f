#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovik {

/// One product of the bank (a diamond pack or an offer pack), read from its product page: an XML document whose
/// "meta" elements, at any depth, carry "property" and "content" attributes. A record may be read twice (the game
/// server's page, then the store's smaller one): a second read merges into the first, and the flags follow the
/// latest page.
class BankProductData {
public:
    /// Reads a page; a page that is no XML changes nothing and returns false.
    bool readExternal(std::string_view page);

    /// The page's amount in that currency; else the "USD" amount over the exchange rate, to the nearest hundredth;
    /// else NaN.
    [[nodiscard]] double getPriceByCurrency(std::string_view currency, double usdExchange) const;
    [[nodiscard]] const std::optional<std::string>& getLocalizedPrice() const { return localizedPrice_; }

    [[nodiscard]] double intPrice() const { return intPrice_; }
    [[nodiscard]] const std::optional<std::string>& currencyID() const { return currencyID_; }
    [[nodiscard]] const std::optional<std::vector<std::string>>& types() const { return types_; }
    [[nodiscard]] const std::optional<std::vector<double>>& internalValues() const { return internalValues_; }
    [[nodiscard]] double free() const { return free_; }
    [[nodiscard]] double discount() const { return discount_; }
    [[nodiscard]] bool isPopular() const { return isPopular_; }
    [[nodiscard]] bool isBest() const { return isBest_; }
    [[nodiscard]] bool isVip() const { return isVip_; }
    [[nodiscard]] bool isVip2() const { return isVip2_; }
    [[nodiscard]] bool isStarter() const { return isStarter_; }
    [[nodiscard]] bool isDeprecated() const { return isDeprecated_; }
    [[nodiscard]] const std::optional<std::string>& url() const { return url_; }
    [[nodiscard]] const std::optional<std::string>& order() const { return order_; }
    [[nodiscard]] const std::optional<std::string>& pricepoint() const { return pricepoint_; }

private:
    std::map<std::string, std::string, std::less<>> prices_;
    std::optional<std::string> order_;
    std::optional<std::string> pricepoint_;
    std::optional<std::vector<std::string>> types_;
    std::optional<std::vector<double>> internalValues_;
    double free_ = 0;
    double discount_ = 0;
    bool isPopular_ = false;
    bool isBest_ = false;
    bool isVip_ = false;
    bool isVip2_ = false;
    bool isStarter_ = false;
    bool isDeprecated_ = false;
    std::optional<std::string> url_;
    std::optional<std::string> localizedPrice_;
    double intPrice_ = std::numeric_limits<double>::quiet_NaN();
    std::optional<std::string> currencyID_;
};

} // namespace tovik
