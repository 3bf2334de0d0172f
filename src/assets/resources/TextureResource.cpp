/*
 * Turns a picture asset into a texture and reports the outcome to the subscribers. A ready asset
 * is converted within `load`; otherwise the asset is started and its prepared or failed event
 * carries on. `makeTexture` chooses the conversion by the asset's class, and having a texture at
 * its end is what counts as success.
 */
#include "assets/resources/TextureResource.h"

#include <cmath>
#include <exception>

#include "assets/index/AssetManager.h"
#include "assets/kinds/CompressedTextureAsset.h"
#include "assets/kinds/PNGAsset.h"
#include "assets/loading/AssetEvent.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/render/CompressedTexture.h"
#include "platform/render/Texture.h"

namespace tovik {

// A NaN scale counts as none given. A null asset throws, so the other methods use `asset_`
// unchecked.
TextureResource::TextureResource(std::shared_ptr<Asset> asset, std::optional<double> assetScale)
    : asset_(std::move(asset)),
      assetScale_(assetScale && !std::isnan(*assetScale) ? *assetScale : AssetManager::current().assetScale()) {
    if (!asset_) {
        throw ArgumentError(2007, "a texture resource needs an asset");
    }
}

std::string TextureResource::key() const {
    return asset_->key();
}

void TextureResource::stopLoading() {
    asset_->stopLoading();
}

void TextureResource::processNow(bool wait) {
    if (isCompleted()) {
        return;
    }
    process();
    // Asked again because `process` has already completed the resource if the asset was ready. If
    // a load was under way, `process` did nothing and the asset is told to finish here.
    if (isProcessing()) {
        wait ? asset_->loadNow() : asset_->readNow();
    }
}

void TextureResource::load() {
    if (asset_->isReady()) {
        makeTexture();
        return;
    }
    // Clears what an earlier load left, so one listener of each kind remains. They are attached
    // before the asset starts, in case it reports during the call.
    asset_->removeEventListenersOf(this);
    asset_->addEventListener(AssetEvent::ASSET_PREPARED, this, &TextureResource::onAssetReady);
    asset_->addEventListener(AssetEvent::ASSET_FAILED, this, &TextureResource::onAssetFailed);
    asset_->load();
}

void TextureResource::onAssetReady(Event&) {
    // Removed first: a callback run by `makeTexture` may dispose of this resource and load it
    // again, and a later removal would take away the new listeners.
    asset_->removeEventListenersOf(this);
    makeTexture();
}

void TextureResource::onAssetFailed(Event&) {
    asset_->removeEventListenersOf(this);
    complete(false);
}

void TextureResource::makeTexture() {
    if (auto* picture = dynamic_cast<PNGAsset*>(asset_.get())) {
        if (picture->content()) {
            texture_ = Texture::fromPixels(*picture->content(), 1, false, true);
        }
    } else if (auto* compressed = dynamic_cast<CompressedTextureAsset*>(asset_.get())) {
        if (compressed->content().empty()) {
            log::error("{}: asset has no bytes.", asset_->path());
        } else {
            try {
                // An asset that decoded its pixels on a worker hands them over: only the header is read here.
                std::optional<PixelImage> decoded = compressed->takeBitmap();
                texture_ = decoded
                               ? compressed_texture::makeTexture(compressed->content(), asset_->path(),
                                                                 static_cast<float>(assetScale_), std::move(*decoded))
                               : compressed_texture::makeTexture(compressed->content(), asset_->path(),
                                                                 static_cast<float>(assetScale_));
            } catch (const std::exception& e) {
                // The error stops here so that the `complete` below still runs; otherwise the
                // subscribers would wait on a resource stuck in processing.
                log::error("{}", e.what());
            }
        }
    }
    complete(texture_ != nullptr);
}

void TextureResource::unload() {
    if (texture_) {
        // Disposed of explicitly, so whoever still shares the pointer holds a disposed texture.
        // The reset lets the next `makeTexture` judge success afresh.
        texture_->dispose();
        texture_.reset();
    }
    asset_->unload();
}

} // namespace tovik
