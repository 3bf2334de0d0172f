#include "platform/device/NetworkType.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace tovik {
namespace {

std::string firstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

} // namespace

std::string_view networkTypeName(NetworkType type) {
    switch (type) {
    case NetworkType::None:
        return "none";
    case NetworkType::Mobile:
        return "mobile";
    case NetworkType::Wifi:
        return "wifi";
    }
    return "none";
}

std::optional<NetworkType> networkTypeNamed(std::string_view name) {
    for (NetworkType type : {NetworkType::None, NetworkType::Mobile, NetworkType::Wifi}) {
        if (networkTypeName(type) == name) {
            return type;
        }
    }
    return std::nullopt;
}

NetworkType probeNetworkType() {
    namespace fs = std::filesystem;
    bool mobile = false;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/sys/class/net", error)) {
        const fs::path& link = entry.path();
        const std::string name = link.filename().string();
        // Only links backed by a device count: loopback, bridges and tunnels do not reach anything by themselves.
        if (name == "lo" || !fs::exists(link / "device", error)) {
            continue;
        }
        if (firstLine(link / "operstate") != "up") {
            continue;
        }
        // Mobile broadband modems show as "ww*" links or as links of the wwan type.
        if (name.rfind("ww", 0) == 0 || fs::exists(link / "wwan", error)) {
            mobile = true;
            continue;
        }
        return NetworkType::Wifi;
    }
    return mobile ? NetworkType::Mobile : NetworkType::None;
}

} // namespace tovik
