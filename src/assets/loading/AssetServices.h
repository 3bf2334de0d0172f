#pragma once

#include <filesystem>

namespace tovik {

class Audio;
class HttpClient;

/// What the asset library needs of the running application: the application directory, whose packaged files hold
/// the embedded content, the client that fetches every asset, and the sound output. The launcher installs each once
/// the object behind it exists; the links do not own. Until then loads fail with a message, the embedded files read
/// as missing and sounds stay silent.
class AssetServices final {
public:
    AssetServices() = delete;

    [[nodiscard]] static HttpClient* http();
    static void setHttp(HttpClient* client);

    [[nodiscard]] static Audio* audio();
    static void setAudio(Audio* audio);

    [[nodiscard]] static const std::filesystem::path& applicationDirectory();
    /// Also points the skin properties at the embedded skin file of that directory.
    static void setApplicationDirectory(std::filesystem::path directory);

    /// Forgets every link (for tests).
    static void reset();
};

} // namespace tovik
