/*
 * Turns the meta tags of a product page into the fields of a record, and computes prices from
 * them. The page is parsed first and its tags are gathered into one flat list; small lookups then
 * pick values out of that list by property name. A refused page returns before any field is
 * touched. A value whose tag is absent keeps what an earlier read stored, whereas the flags are
 * set anew on each accepted page.
 */
#include "model/store/BankProductData.h"

#include <cmath>
#include <pugixml.hpp>

#include "platform/core/Log.h"
#include "platform/core/Loose.h"
#include "platform/io/XmlReading.h"

namespace tovik {
namespace {

/// The meta tags of a page in document order, as (property, content) pairs.
using Tags = std::vector<std::pair<std::string, std::string>>;

// Walks depth first and adds an element before its descendants, which yields document order; the
// lookups for first and joined values depend on it.
void collect(const pugi::xml_node& node, Tags& tags) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        std::string_view name = child.name();
        // A namespace prefix is dropped, so "x:meta" counts as "meta".
        if (const auto colon = name.rfind(':'); colon != std::string_view::npos) {
            name.remove_prefix(colon + 1);
        }
        if (name == "meta") {
            tags.emplace_back(child.attribute("property").value(), child.attribute("content").value());
        }
        collect(child, tags);
    }
}

// Empty pieces are kept, so positions hold: "a,,b" gives three pieces, and an empty text gives one
// empty piece.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        pieces.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) {
            return pieces;
        }
        start = comma + 1;
    }
}

} // namespace

bool BankProductData::readExternal(std::string_view page) {
    pugi::xml_document document;
    if (const auto fault = xml::read(document, page)) {
        log::warn("BankProductData WARNING! A product page is refused: {}", fault->message);
        return false;
    }
    Tags tags;
    collect(document, tags);
    auto all = [&](std::string_view property) {
        std::vector<std::string> found;
        for (const auto& [key, content] : tags) {
            if (key == property) {
                found.push_back(content);
            }
        }
        return found;
    };
    // No value means that the tag is absent, and the field is then left alone; a tag with empty
    // content still yields a value.
    auto first = [&](std::string_view property) -> std::optional<std::string> {
        auto found = all(property);
        return found.empty() ? std::nullopt : std::optional<std::string>(found.front());
    };
    // Glues the contents of repeated tags together in document order: "4." and "99" become "4.99".
    auto joined = [&](std::string_view property) -> std::optional<std::string> {
        auto found = all(property);
        if (found.empty()) {
            return std::nullopt;
        }
        std::string text;
        for (const auto& piece : found) {
            text += piece;
        }
        return text;
    };

    const auto amounts = all("product:price:amount");
    const auto currencies = all("product:price:currency");
    // Amounts and currencies pair up by position: amounts 5 and 4 with USD, EUR and GBP set the
    // first two. A currency listed twice takes its later amount.
    if (!amounts.empty() && !currencies.empty()) {
        for (std::size_t i = 0; i < currencies.size(); ++i) {
            // A currency without an amount at its position keeps what it had.
            if (i < amounts.size()) {
                prices_[currencies[i]] = amounts[i];
            }
        }
    }
    if (auto v = first("custom:order")) {
        order_ = v;
    }
    if (auto v = first("custom:pricepoint")) {
        pricepoint_ = v;
    }
    if (auto v = first("custom:type")) {
        types_ = split(*v);
    }
    if (auto v = first("custom:quantity")) {
        std::vector<double> values;
        for (const auto& piece : split(*v)) {
            // A quantity that can be no gift stays NaN, which no purchase credits.
            const auto amount = loose::checkedGift(Value(loose::leadingInteger(piece)), "BankProductData 'quantity'");
            values.push_back(amount ? *amount : std::numeric_limits<double>::quiet_NaN());
        }
        // The whole list is replaced, not merged piece by piece.
        internalValues_ = values;
    }
    if (auto v = first("custom:free")) {
        free_ = loose::leadingInteger(*v);
    }
    if (auto v = first("custom:discount")) {
        discount_ = loose::leadingNumber(*v);
    }
    if (auto v = first("og:url")) {
        url_ = v;
    }
    if (auto v = joined("mobile:localizedPrice")) {
        localizedPrice_ = v;
    }
    if (auto v = joined("mobile:intPrice")) {
        intPrice_ = loose::leadingNumber(*v);
    }
    if (auto v = joined("mobile:currency")) {
        currencyID_ = v;
    }
    // Presence alone sets a flag, whatever the content says.
    isPopular_ = first("custom:isPopular").has_value();
    isBest_ = first("custom:isBest").has_value();
    isVip_ = first("custom:vip").has_value();
    isVip2_ = first("custom:vip2").has_value();
    isStarter_ = first("custom:starter").has_value();
    isDeprecated_ = first("custom:deprecated").has_value();
    return true;
}

double BankProductData::getPriceByCurrency(std::string_view currency, double usdExchange) const {
    // An empty amount counts as missing and falls through to the USD conversion.
    if (auto it = prices_.find(currency); it != prices_.end() && !it->second.empty()) {
        return loose::parseNumber(it->second);
    }
    auto usd = prices_.find("USD");
    if (usd == prices_.end()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // Adding 0.5 before the floor rounds to the nearest hundredth: 5 USD at a rate of 3 gives
    // about 167.17, floored to 167, hence 1.67.
    return std::floor(loose::parseNumber(usd->second) / usdExchange * 100 + 0.5) / 100;
}

} // namespace tovik
