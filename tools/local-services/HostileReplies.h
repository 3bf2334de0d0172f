#pragma once

#include <string>
#include <vector>

#include <httplib.h>

/// The peer's hostile side: the bad replies that a server may give, each made from the good reply of the same
/// endpoint, so that it reaches as far into the game as its kind allows.
namespace tovik::peer {

/// The kinds, by name: "deep", "deepInside", "max32", "past32", "vast", "negative", "many", "types", "nulls", "cut",
/// "loop", "away", "slow", "html", "longText", "bytes", "failDeep".
[[nodiscard]] const std::vector<std::string>& hostileKinds();

/// The kind that a run picks for an endpoint, or "" for a good reply. Over twice as many runs as there are kinds every
/// endpoint meets every kind once: the authorisation in the second half, alone, and the rest in the first.
[[nodiscard]] std::string hostileKindFor(const std::string& endpoint, int run);

/// Turns the good reply in `response` into one of that kind, or into a plain failure for "fail". `stranger` is the
/// address of another host, for the redirects that lead away.
void spoil(const std::string& kind, const httplib::Request& request, httplib::Response& response,
           const std::string& stranger);

} // namespace tovik::peer
