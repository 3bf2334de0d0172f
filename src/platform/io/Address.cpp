/*
 * Sorts addresses into packaged paths and web addresses, and prepares them for log lines. An
 * address passes through the scheme check first: without a scheme it loses its query and is
 * normalised, with one it must be http or https and is handed on unchanged. Error texts that quote
 * an address or a path pass it through redact, which masks path segments by their shape or by a
 * given list. The functions share no state, and a refusal comes back as an empty optional with the
 * reason in the caller's string, if one was given.
 */
#include "platform/io/Address.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace tovik::address {
namespace {

void setError(std::string* error, std::string message) {
    if (error != nullptr) {
        *error = std::move(message);
    }
}

bool isSchemeChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
}

/// Where the scheme's colon stands, or npos when the address has no scheme.
std::size_t schemeEnd(std::string_view address) {
    // A scheme has to start with a letter, so "1a:b" has none.
    if (address.empty() || std::isalpha(static_cast<unsigned char>(address[0])) == 0) {
        return std::string_view::npos;
    }
    for (std::size_t i = 1; i < address.size(); ++i) {
        if (address[i] == ':') {
            return i;
        }
        // A slash before the first colon ends the search, so "data/a:b.xml" counts as having no
        // scheme.
        if (!isSchemeChar(address[i])) {
            return std::string_view::npos;
        }
    }
    return std::string_view::npos;
}

std::string_view withoutQuery(std::string_view address) {
    // When neither mark occurs, both finds give npos, the largest value, and substr keeps the
    // whole text.
    return address.substr(0, std::min(address.find('?'), address.find('#')));
}

bool isTokenChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_' || c == '~' || c == '=' ||
           c == '+' || c == '%' || c == '.';
}

/// Long runs of letters and digits in a path are tokens, keys or user ids; names of files are short or have no digit.
bool looksLikeToken(std::string_view segment) {
    // Below 16 characters nothing is masked, and from 32 on the length alone decides. Between them
    // a digit is needed and a dot rules it out: "a1b2c3d4e5f6a7b8" is masked,
    // "level_background_01.png" stays.
    if (segment.size() < 16 || !std::all_of(segment.begin(), segment.end(), isTokenChar)) {
        return false;
    }
    if (segment.size() >= 32) {
        return true;
    }
    const bool hasDigit = std::any_of(segment.begin(), segment.end(),
                                      [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
    return hasDigit && segment.find('.') == std::string_view::npos;
}

std::string redactPath(std::string_view path, const std::vector<std::string>& secrets = {}) {
    std::string out;
    std::size_t start = 0;
    // The bound includes path.size(), so that a trailing slash yields one last empty segment and
    // the slashes come out as they went in: "a/b/" stays "a/b/".
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, slash - start);
        const bool secret =
            !segment.empty() && std::any_of(secrets.begin(), secrets.end(), [&](const std::string& hidden) {
                // A secret may have been encoded when it was put into the address, so both
                // spellings are compared. An empty secret is passed over.
                return !hidden.empty() && (segment == hidden || segment == percentEncode(hidden));
            });
        out += secret || looksLikeToken(segment) ? std::string_view("***") : segment;
        if (slash == path.size()) {
            break;
        }
        out += '/';
        start = slash + 1;
    }
    return out;
}

} // namespace

std::string schemeOf(std::string_view address) {
    const std::size_t end = schemeEnd(address);
    if (end == std::string_view::npos) {
        return {};
    }
    std::string scheme(address.substr(0, end));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

std::optional<std::string> normalisePath(std::string_view path, std::string* error) {
    if (path.find('\0') != std::string_view::npos) {
        setError(error, "The path holds a NUL character");
        return std::nullopt;
    }
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, slash - start);
        if (part == "..") {
            // With nothing left to drop, ".." would climb above the root: "a/../b" gives "b", but
            // "a/../../b" is refused at the second "..".
            if (parts.empty()) {
                setError(error, "The path " + redact(path) + " leaves its folder");
                return std::nullopt;
            }
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = slash + 1;
    }
    std::string joined;
    for (const auto& part : parts) {
        if (!joined.empty()) {
            joined += '/';
        }
        joined += part;
    }
    return joined;
}

std::optional<Resolved> resolve(std::string_view address, std::string* error) {
    if (address.empty()) {
        setError(error, "The address is empty");
        return std::nullopt;
    }
    const std::string scheme = schemeOf(address);
    if (scheme.empty()) {
        // The query goes first, so that dots and slashes inside it cannot affect the path:
        // "data/./a.xml?v=../1" gives "data/a.xml".
        auto path = normalisePath(withoutQuery(address), error);
        if (!path) {
            return std::nullopt;
        }
        return Resolved{Kind::Packaged, std::move(*path)};
    }
    if (scheme != "http" && scheme != "https") {
        setError(error, "The address " + redact(address) + " has the scheme \"" + scheme +
                            "\"; only http and https are fetched");
        return std::nullopt;
    }
    // Lowering the case keeps the length, so the scheme's size still fits the address as written;
    // the 1 is its colon.
    const std::string_view rest = address.substr(scheme.size() + 1);
    if (rest.substr(0, 2) != "//" || rest.size() == 2) {
        setError(error, "The address " + redact(address) + " names no host");
        return std::nullopt;
    }
    return Resolved{Kind::Web, std::string(address)};
}

std::string redact(std::string_view address) {
    return redact(address, {});
}

std::string redact(std::string_view address, const std::vector<std::string>& secrets) {
    const std::string_view bare = withoutQuery(address);
    const std::size_t colon = schemeEnd(bare);
    // Without "//" after the colon there is no authority to take apart, and the whole text is
    // masked as a path.
    if (colon == std::string_view::npos || bare.substr(colon + 1, 2) != "//") {
        return redactPath(bare, secrets);
    }
    const std::size_t authorityStart = colon + 3;
    const std::size_t pathStart = std::min(bare.find('/', authorityStart), bare.size());
    std::string_view authority = bare.substr(authorityStart, pathStart - authorityStart);
    // The last "@" ends the user part, because a password may hold one too: "user:p@ss@host"
    // leaves "host".
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        authority = authority.substr(at + 1);
    }
    return std::string(bare.substr(0, authorityStart)) + std::string(authority) +
           redactPath(bare.substr(pathStart), secrets);
}

std::string percentEncode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // The unsigned cast is needed twice: isalnum must not get a negative value, and the shift
        // below must give an index from 0 to 15. A space, byte 32, becomes "%20".
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 15];
        }
    }
    return out;
}

} // namespace tovik::address
