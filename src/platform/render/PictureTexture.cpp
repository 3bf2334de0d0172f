#include "platform/render/PictureTexture.h"

#include <stdexcept>
#include <utility>

#include "platform/io/Picture.h"
#include "platform/render/Texture.h"

namespace tovik {

std::shared_ptr<Texture> pictureTexture(PixelImage decoded, std::shared_ptr<const Bytes> file, std::string name,
                                        float scale, bool repeat, bool mipmaps) {
    if (!file) {
        throw std::invalid_argument("a picture's texture needs the picture's file");
    }
    // The first call hands over the pixels decoded already; later ones, after a lost context, decode the file again.
    auto first = std::make_shared<PixelImage>(std::move(decoded));
    return Texture::fromSource(
        [first, file = std::move(file), name = std::move(name)] {
            if (!first->isEmpty()) {
                return std::exchange(*first, PixelImage{});
            }
            std::string error;
            auto pixels = picture::decode(*file, &error, {}, name);
            if (!pixels) {
                throw std::runtime_error(error);
            }
            return std::move(*pixels);
        },
        scale, repeat, mipmaps);
}

} // namespace tovik
