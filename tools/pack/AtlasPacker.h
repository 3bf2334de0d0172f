#pragma once

#include <string>
#include <vector>

#include "platform/render/PixelImage.h"
#include "platform/render/TextureAtlas.h"

namespace tovik::pack {

/// One picture for an atlas: its visible pixels, and where they lay in the picture as drawn.
struct AtlasPicture {
    std::string name;
    PixelImage image;
    int offsetX = 0;
    int offsetY = 0;
    int fullWidth = 0;
    int fullHeight = 0;
    /// Left out of the description (the glyphs of a bitmap font, which its own description places).
    bool hidden = false;
};

struct AtlasSettings {
    /// Empty pixels between pictures and around the page's edge; from 2 on, each picture's edge pixels are also
    /// repeated into the gap, so that smoothing at its border does not take in its neighbours.
    int padding = 2;
    int maxWidth = 2048;
    int maxHeight = 2048;
};

/// An atlas page and what stands where on it.
struct PackedAtlas {
    PixelImage page;
    /// The regions of the pictures that are not hidden, in name order, with a frame where a picture was trimmed.
    AtlasDescription description;
    /// Every picture's place on the page, hidden ones too, in the order given.
    std::vector<Rect> places;
};

/// Packs the pictures onto the smallest page with sides that are powers of two, within the settings' bounds. When
/// they do not all fit, throws `ContentError` for `shown`, keyed by the first picture that does not fit.
[[nodiscard]] PackedAtlas packAtlas(const std::vector<AtlasPicture>& pictures, const AtlasSettings& settings,
                                    const std::string& imagePath, const std::string& shown);

} // namespace tovik::pack
