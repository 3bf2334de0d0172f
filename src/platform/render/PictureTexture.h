#pragma once

#include <memory>
#include <string>

#include "platform/io/Bytes.h"
#include "platform/render/PixelImage.h"

namespace tovik {

class Texture;

/// A texture over a picture file whose pixels are decoded already. The pixels go to the graphics side at the first
/// drawing and are let go there, so that the picture is not held twice; after a lost context the file's bytes, which
/// are far smaller, are decoded again. `name` names the file in the message of a file that no longer decodes.
[[nodiscard]] std::shared_ptr<Texture> pictureTexture(PixelImage decoded, std::shared_ptr<const Bytes> file,
                                                      std::string name, float scale = 1, bool repeat = false,
                                                      bool mipmaps = false);

} // namespace tovik
