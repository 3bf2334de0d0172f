#pragma once

#include <cstddef>

/// What the textures in existence hold, for the memory figures.
namespace tovik::texture_memory {

/// The bytes all textures take on the graphics side.
[[nodiscard]] std::size_t gpuBytes();
/// The bytes of pixels kept on the processor beside them: to make a texture again after a lost context, or until its
/// first upload.
[[nodiscard]] std::size_t keptBytes();

} // namespace tovik::texture_memory
