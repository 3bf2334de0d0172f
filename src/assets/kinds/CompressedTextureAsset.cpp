#include "assets/kinds/CompressedTextureAsset.h"

#include "platform/render/CompressedTexture.h"

namespace tovik {

bool CompressedTextureAsset::prepareAsset(const Bytes& bytes) {
    if (needBitmap_) {
        setBitmap(compressed_texture::decode(bytes, shownName()).pixels);
    }
    return true;
}

} // namespace tovik
