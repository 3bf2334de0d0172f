#pragma once

#include "platform/display/Image.h"

namespace tovik {

/// A texture repeated at its own size from the top left corner over the image's area; the last tiles are cut short.
/// Setting the width or height sets the area that the tiles cover, not a scale.
class TiledImage : public Image {
public:
    explicit TiledImage(std::shared_ptr<Texture> texture);

    void setWidth(float width) override;
    void setHeight(float height) override;
    /// Shows another texture, tiled at its own size over the same area.
    void setTiledTexture(std::shared_ptr<Texture> texture);
};

} // namespace tovik
