#include "online/social/OpenGraphQuery.h"

#include <cstdio>

namespace tovik {

OpenGraphQuery& OpenGraphQuery::add(std::string key, std::string_view value) {
    pairs_.emplace_back(std::move(key), escapeValue(value));
    return *this;
}

std::string OpenGraphQuery::text() const {
    std::string query;
    for (const auto& [key, value] : pairs_) {
        if (!query.empty()) {
            query += '&';
        }
        query += key + "=" + value;
    }
    return query;
}

std::string OpenGraphQuery::escapeValue(std::string_view value) {
    constexpr std::string_view kept = ";,/?:@$-_.!~*'()";
    std::string escaped;
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        const bool alphanumeric =
            (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
        if (alphanumeric || kept.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", byte);
            escaped += hex;
        }
    }
    return escaped;
}

} // namespace tovik
