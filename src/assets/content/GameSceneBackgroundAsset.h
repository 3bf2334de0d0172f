#pragma once

#include <string_view>

#include "assets/kinds/CompressedTextureAsset.h"
#include "platform/render/CompressedTexture.h"

namespace tovik {

/// One play-field background, a compressed texture loaded from the backgrounds folder behind the remote asset folder
/// by the ident that the level file names. An ident that is not a plain file name is refused: the asset fails
/// without a request.
class GameSceneBackgroundAsset final : public CompressedTextureAsset {
public:
    static constexpr std::string_view FILE_EXTENSION = compressed_texture::extension;

    using CompressedTextureAsset::CompressedTextureAsset;

    /// Loads the remote asset folder, the backgrounds path, the ident and the extension joined as text.
    GameSceneBackgroundAsset& load(std::string_view ident);
};

} // namespace tovik
