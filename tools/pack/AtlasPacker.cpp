/*
 * Arranges pictures on one page and describes where each one went. Candidate page sizes are tried
 * in order of area, and the first on which every rectangle fits is taken. The rectangles are
 * shared by all attempts, so after a failure they still hold the result of the last one, which the
 * error message reads. Once a size is found, the pixels are copied in, and the places are recorded
 * in the order of the input while the regions are sorted by name.
 */
#include "AtlasPacker.h"

#include <algorithm>
#include <fmt/format.h>
#include <numeric>
#include <stb_rect_pack.h>

#include "ContentError.h"

namespace tovik::pack {
namespace {

/// Page sizes to try: smallest area first, then the squarer, then the wider.
std::vector<std::pair<int, int>> pageSizes(const AtlasSettings& settings) {
    std::vector<std::pair<int, int>> sizes;
    // Sides double from 16, so a bound that is no power of two is not reached: 1000 gives 512 as
    // the longest side.
    for (int w = 16; w <= settings.maxWidth; w *= 2) {
        for (int h = 16; h <= settings.maxHeight; h *= 2) {
            sizes.emplace_back(w, h);
        }
    }
    std::stable_sort(sizes.begin(), sizes.end(), [](auto a, auto b) {
        const long areaA = static_cast<long>(a.first) * a.second;
        const long areaB = static_cast<long>(b.first) * b.second;
        if (areaA != areaB) {
            return areaA < areaB;
        }
        const auto skew = [](std::pair<int, int> s) {
            return std::max(s.first, s.second) / std::min(s.first, s.second);
        };
        // Of the pages with 1024 pixels, 32 x 32 comes first (ratio 1), then 64 x 16 and 16 x 64
        // (ratio 4 each, the wider one first). The integer division is exact because the sides are
        // powers of two.
        return skew(a) != skew(b) ? skew(a) < skew(b) : a.first > b.first;
    });
    return sizes;
}

/// Places the rectangles on a page of that size; false when some do not fit (their `was_packed` stays 0).
bool place(std::vector<stbrp_rect>& rects, int width, int height, int padding) {
    // Each rectangle carries its gap on the left and top only, so one more gap is taken off the
    // page for the right and bottom edges. With padding 2, a 12 pixel picture asks for 14 and just
    // fits a 16 pixel page.
    const int w = width - padding;
    const int h = height - padding;
    if (w <= 0 || h <= 0) {
        return false;
    }
    // One node per pixel of width lets the packer place rectangles at exact positions; with fewer
    // nodes it may round widths up.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(w));
    stbrp_context context;
    stbrp_init_target(&context, w, h, nodes.data(), static_cast<int>(nodes.size()));
    for (stbrp_rect& r : rects) {
        r.was_packed = 0;
    }
    return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 1;
}

// Copies the picture and repeats its border pixels outwards by extrude, as clamped coordinates
// read the nearest edge pixel. The target has no bounds check, so the caller must leave at least
// that much room on all sides.
void copyInto(PixelImage& page, const PixelImage& image, int atX, int atY, int extrude) {
    const auto pixel = [&](int x, int y) {
        x = std::clamp(x, 0, image.width - 1);
        y = std::clamp(y, 0, image.height - 1);
        return image.rgba.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
    };
    for (int y = -extrude; y < image.height + extrude; ++y) {
        for (int x = -extrude; x < image.width + extrude; ++x) {
            std::copy_n(pixel(x, y), 4,
                        page.rgba.data() + (static_cast<std::size_t>(atY + y) * page.width + atX + x) * 4);
        }
    }
}

} // namespace

PackedAtlas packAtlas(const std::vector<AtlasPicture>& pictures, const AtlasSettings& settings,
                      const std::string& imagePath, const std::string& shown) {
    const int padding = std::max(0, settings.padding);
    std::vector<stbrp_rect> rects(pictures.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const AtlasPicture& p = pictures[i];
        // Refuses a single picture that is too large before packing is tried, so that the message
        // can give its size.
        if (p.image.width + 2 * padding > settings.maxWidth || p.image.height + 2 * padding > settings.maxHeight) {
            throw ContentError(shown, p.name,
                               fmt::format("the atlas overflows: this picture is {} x {} pixels, and the page may be "
                                           "{} x {} at most",
                                           p.image.width, p.image.height, settings.maxWidth, settings.maxHeight));
        }
        rects[i].id = static_cast<int>(i);
        rects[i].w = p.image.width + padding;
        rects[i].h = p.image.height + padding;
    }

    PackedAtlas atlas;
    bool fitted = pictures.empty();
    std::pair<int, int> size{16, 16};
    // With no pictures nothing is tried, and the result is a transparent 16 x 16 page.
    for (const auto& candidate : pictures.empty() ? std::vector<std::pair<int, int>>{} : pageSizes(settings)) {
        if (place(rects, candidate.first, candidate.second, padding)) {
            size = candidate;
            fitted = true;
            break;
        }
    }
    if (!fitted) {
        const auto missing =
            std::count_if(rects.begin(), rects.end(), [](const stbrp_rect& r) { return !r.was_packed; });
        const auto first = std::find_if(rects.begin(), rects.end(), [](const stbrp_rect& r) { return !r.was_packed; });
        throw ContentError(shown, pictures[static_cast<std::size_t>(first->id)].name,
                           fmt::format("the atlas overflows: {} of {} pictures do not fit on a page of {} x {}",
                                       missing, pictures.size(), settings.maxWidth, settings.maxHeight));
    }

    atlas.page = PixelImage{size.first, size.second,
                            std::vector<std::uint8_t>(static_cast<std::size_t>(size.first) * size.second * 4, 0)};
    atlas.description.imagePath = imagePath;
    atlas.places.resize(pictures.size());
    // One repeated pixel per picture needs a gap of two, or the borders of two neighbours would
    // overwrite each other.
    const int extrude = padding >= 2 ? 1 : 0;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const AtlasPicture& p = pictures[i];
        // The packer hands rectangles back in their original order, so index i still means the
        // same picture. Adding the padding skips the gap at the rectangle's left and top.
        const int x = rects[i].x + padding;
        const int y = rects[i].y + padding;
        copyInto(atlas.page, p.image, x, y, extrude);
        atlas.places[i] = Rect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(p.image.width),
                               static_cast<float>(p.image.height)};
        if (p.hidden) {
            continue;
        }
        AtlasRegion region;
        region.name = p.name;
        region.region = atlas.places[i];
        // A frame is written only for a trimmed picture. Its offset is negative because it is
        // measured from the trimmed corner: 3 columns cut at the left give x = -3.
        if (p.offsetX != 0 || p.offsetY != 0 || p.fullWidth != p.image.width || p.fullHeight != p.image.height) {
            region.frame = Rect{static_cast<float>(-p.offsetX), static_cast<float>(-p.offsetY),
                                static_cast<float>(p.fullWidth), static_cast<float>(p.fullHeight)};
        }
        atlas.description.regions.push_back(std::move(region));
    }
    std::sort(atlas.description.regions.begin(), atlas.description.regions.end(),
              [](const AtlasRegion& a, const AtlasRegion& b) { return a.name < b.name; });
    return atlas;
}

} // namespace tovik::pack
