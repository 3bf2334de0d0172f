#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Addresses as content, servers and layouts give them. An address without a scheme names a packaged file of the
/// application directory; an address with a scheme is fetched from the web, over http or https only.
namespace tovik::address {

enum class Kind { Packaged, Web };

struct Resolved {
    Kind kind = Kind::Packaged;
    /// Packaged: the file's path inside the application directory, normalised ("data/levels/001.xml"; "" for the
    /// directory itself). Web: the address as given.
    std::string target;
};

/// What an address names, or none with `error` saying why it is refused: a scheme other than http or https, a path
/// that climbs out of the application directory, an empty address. A leading "/" means the application directory;
/// a query and a fragment of a packaged address are dropped.
[[nodiscard]] std::optional<Resolved> resolve(std::string_view address, std::string* error = nullptr);

/// A relative path with "." and ".." worked out and repeated slashes dropped; none when it leaves its root.
[[nodiscard]] std::optional<std::string> normalisePath(std::string_view path, std::string* error = nullptr);

/// The scheme of an address in lower case ("https"), or "" when it has none.
[[nodiscard]] std::string schemeOf(std::string_view address);

/// The address as it may be logged: no query, no fragment, no user name or password, and every path segment that
/// looks like a token or a key replaced by "***". Every address that may carry a token goes through this first.
[[nodiscard]] std::string redact(std::string_view address);
/// The same, with also each path segment equal to one of `secrets` (as written or percent-encoded) replaced.
[[nodiscard]] std::string redact(std::string_view address, const std::vector<std::string>& secrets);

/// A text percent-encoded for a path segment or a form field: letters, digits and "-._~" stay, all else is "%XX".
[[nodiscard]] std::string percentEncode(std::string_view text);

} // namespace tovik::address
