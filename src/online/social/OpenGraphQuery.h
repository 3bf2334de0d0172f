#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovik {

/// The query of an object page's address: pairs of a key, "=" and a value joined by "&". A value is escaped as a
/// whole address is (letters, digits and ;,/?:@$-_.!~*'() stay), and so are & = + # in it, which would otherwise
/// cut the query or add to it. Locale texts come already escaped the same way and so are escaped twice.
class OpenGraphQuery {
public:
    OpenGraphQuery& add(std::string key, std::string_view value);
    [[nodiscard]] std::string text() const;

    [[nodiscard]] static std::string escapeValue(std::string_view value);

private:
    std::vector<std::pair<std::string, std::string>> pairs_;
};

} // namespace tovik
