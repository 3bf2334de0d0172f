/*
 * Turns width and height into the quad's size, not a scale, and sets the tile size from the
 * texture at construction and on each setTiledTexture.
 */
#include "platform/controls/TiledImage.h"

namespace tovik {

TiledImage::TiledImage(std::shared_ptr<Texture> texture) : Image(std::move(texture)) {
    // The parameter has been moved from, so the texture is read through the accessor.
    if (this->texture()) {
        setTileSize(Point{this->texture()->width(), this->texture()->height()});
    }
}

void TiledImage::setWidth(float width) {
    setSize(width, quadHeight());
}

void TiledImage::setHeight(float height) {
    setSize(quadWidth(), height);
}

void TiledImage::setTiledTexture(std::shared_ptr<Texture> texture) {
    setTexture(std::move(texture), true);
    if (this->texture()) {
        setTileSize(Point{this->texture()->width(), this->texture()->height()});
    }
}

} // namespace tovik
