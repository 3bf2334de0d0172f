#pragma once

#include <optional>

#include "assets/kinds/ImageAsset.h"

namespace tovik {

/// A PNG or JPEG picture. Its content is the decoded picture; a file that does not decode fails the asset with the
/// decoder's message.
class PNGAsset final : public ImageAsset {
public:
    using ImageAsset::ImageAsset;

    [[nodiscard]] const std::optional<PixelImage>& content() const { return picture_; }

protected:
    bool prepareAsset(const Bytes& bytes) override;
    void releaseContent() override;

private:
    std::optional<PixelImage> picture_;
};

} // namespace tovik
