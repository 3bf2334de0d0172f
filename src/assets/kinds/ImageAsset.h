#pragma once

#include <optional>
#include <utility>

#include "assets/loading/Asset.h"
#include "platform/render/PixelImage.h"

namespace tovik {

/// The base of picture files: it may hold a decoded picture beside the kind's own content.
class ImageAsset : public Asset {
public:
    using Asset::Asset;

    /// The decoded picture, where the kind decodes one into it.
    [[nodiscard]] const std::optional<PixelImage>& bitmap() const { return bitmap_; }

protected:
    void releaseContent() override { bitmap_.reset(); }
    void setBitmap(PixelImage picture) { bitmap_ = std::move(picture); }
    [[nodiscard]] std::optional<PixelImage> takeBitmap() { return std::exchange(bitmap_, std::nullopt); }

private:
    std::optional<PixelImage> bitmap_;
};

} // namespace tovik
