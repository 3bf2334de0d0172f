#pragma once

#include "assets/kinds/ImageAsset.h"

namespace tovik {

/// A compressed texture file of our own format (see `compressed_texture`). Its content is the file's bytes, from
/// which the caller makes the texture at the scale it wants; with `needBitmap` the pixels are decoded too, into
/// `bitmap`, and a file that does not decode fails the asset.
class CompressedTextureAsset : public ImageAsset {
public:
    using ImageAsset::ImageAsset;

    CompressedTextureAsset& needBitmap(bool value = true) {
        needBitmap_ = value;
        return *this;
    }

    /// The file's bytes once ready; empty before and after `unload`.
    [[nodiscard]] const Bytes& content() const { return rawBytes(); }

protected:
    bool prepareAsset(const Bytes& bytes) override;

private:
    bool needBitmap_ = false;
};

} // namespace tovik
