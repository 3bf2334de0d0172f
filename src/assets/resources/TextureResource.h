#pragma once

#include <memory>
#include <optional>
#include <string>

#include "assets/resources/Resource.h"

namespace tovik {

class Asset;
class Event;
class Texture;

/// A texture made on demand from one picture asset: a PNG or JPEG picture (at scale 1, with mipmaps) or a compressed
/// texture file (at the resource's scale, with the file's own mipmap choice). Disposing of the completed resource
/// frees the texture and unloads the asset; the next subscriber fetches the file again.
///
/// A file that cannot be fetched or read completes the resource with failure: the callbacks run, `texture` is none
/// and `isSuccess` is false.
class TextureResource final : public Resource {
public:
    /// Without a scale, the asset manager's scale at the time of construction.
    explicit TextureResource(std::shared_ptr<Asset> asset, std::optional<double> assetScale = std::nullopt);

    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return texture_; }
    [[nodiscard]] std::string key() const;
    [[nodiscard]] double assetScale() const { return assetScale_; }
    [[nodiscard]] const std::shared_ptr<Asset>& asset() const { return asset_; }
    void stopLoading();
    /// Processes as a subscriber would start it, but a packaged file is read, decoded and made into the texture in
    /// this call, taking over a load under way: for a picture wanted on the very next frame. Subscribers are called
    /// as ever; another kind of address completes later. Without `wait`, a file that decodes on a worker is only
    /// read and its decoding started, so that several decode side by side before a second call finishes each.
    void processNow(bool wait = true);

protected:
    void load() override;
    void unload() override;

private:
    void onAssetReady(Event& event);
    void onAssetFailed(Event& event);
    void makeTexture();

    std::shared_ptr<Asset> asset_;
    std::shared_ptr<Texture> texture_;
    double assetScale_;
};

} // namespace tovik
