#pragma once

#include <memory>
#include <optional>

#include "assets/kinds/ImageAsset.h"

namespace tovik {

/// A compressed texture file of our own format (see `compressed_texture`). Its content is the file's bytes, from
/// which the caller makes the texture at the scale it wants; with `needBitmap` the pixels are decoded too, into
/// `bitmap`, and a file that does not decode fails the asset. That decoding runs on a worker thread; the asset is
/// ready at the shared clock's next advance after its bytes came, which waits for it.
class CompressedTextureAsset : public ImageAsset {
public:
    using ImageAsset::ImageAsset;
    ~CompressedTextureAsset() override;

    CompressedTextureAsset& needBitmap(bool value = true) {
        needBitmap_ = value;
        return *this;
    }

    /// The file's bytes once ready; empty before and after `unload`.
    [[nodiscard]] const Bytes& content() const { return rawBytes(); }

    /// Hands over the decoded pixels, which the asset then no longer holds; none without `needBitmap`.
    [[nodiscard]] std::optional<PixelImage> takeBitmap();

protected:
    bool prepareAsset(const Bytes& bytes) override;
    void releaseContent() override;
    /// Waits for the decoding on its worker.
    void finishPreparing() override;

private:
    struct Decoding;

    bool needBitmap_ = false;
    std::shared_ptr<Decoding> decoding_;
};

} // namespace tovik
