/*
 * Decodes the picture into a field of its own, so `content()` gives it while the inherited
 * `bitmap()` stays empty for this kind.
 */
#include "assets/kinds/PNGAsset.h"

#include <stdexcept>

#include "platform/io/Picture.h"

namespace tovik {

bool PNGAsset::prepareAsset(const Bytes& bytes) {
    std::string error;
    auto picture = picture::decode(bytes, &error);
    if (!picture) {
        throw std::runtime_error(error);
    }
    picture_ = std::move(*picture);
    return true;
}

void PNGAsset::releaseContent() {
    picture_.reset();
    ImageAsset::releaseContent();
}

} // namespace tovik
