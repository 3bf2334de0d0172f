#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/render/PixelImage.h"

namespace tovik::pack {

/// The size that an SVG document declares, in its own units (CSS pixels): its width and height, else its viewBox.
struct SvgSize {
    double width = 0;
    double height = 0;
};

/// Reads an SVG document's size; throws `ContentError` naming `shown` when it is no SVG or has no size.
[[nodiscard]] SvgSize svgSize(std::span<const std::uint8_t> svg, const std::string& shown);

/// Draws an SVG document stretched to exactly `width` by `height` pixels, with straight alpha.
[[nodiscard]] PixelImage renderSvg(std::span<const std::uint8_t> svg, const std::string& shown, int width, int height);

} // namespace tovik::pack
