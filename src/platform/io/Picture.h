#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/io/Bytes.h"
#include "platform/render/PixelImage.h"

/// PNG and JPEG files decoded to pixels, with bounds: pictures come from the web (avatars, banners), and a small file
/// may claim a huge size.
namespace tovik::picture {

struct Limits {
    /// The file's size at most.
    std::size_t maxBytes = 16u << 20;
    /// Either side at most, and both together at most, in pixels.
    int maxSide = 8192;
    std::size_t maxPixels = 16u << 20;
};

enum class Format { Png, Jpeg, Unknown };
[[nodiscard]] Format formatOf(ByteView bytes);

struct Size {
    int width = 0;
    int height = 0;
};
/// The size that the file's header states, read without decoding; none when the header cannot be read.
[[nodiscard]] std::optional<Size> statedSize(ByteView bytes);

/// The picture's pixels as straight RGBA, top row first; none, with `error` (which begins with `name` when one is
/// given), for a file that is no PNG or JPEG, is damaged, has no pixels or passes the limits. The limits are checked
/// on the header before anything is decoded.
[[nodiscard]] std::optional<PixelImage> decode(ByteView bytes, std::string* error = nullptr, const Limits& limits = {},
                                               std::string_view name = {});

} // namespace tovik::picture
