#pragma once

#include <optional>
#include <string_view>

namespace tovik {

/// How the device reaches the network. A wired link counts as Wi-Fi: both are unmetered.
enum class NetworkType { None, Mobile, Wifi };

[[nodiscard]] std::string_view networkTypeName(NetworkType type);
/// "none", "mobile" or "wifi".
[[nodiscard]] std::optional<NetworkType> networkTypeNamed(std::string_view name);

/// The network type as the system's interfaces show it now: Wi-Fi or wired when such a link is up, else mobile data
/// when a mobile broadband link is up, else none.
[[nodiscard]] NetworkType probeNetworkType();

} // namespace tovik
