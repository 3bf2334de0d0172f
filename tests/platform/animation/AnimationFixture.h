/*
 * Provides the hand-made walker that the animation tests share. Its description and atlas are read
 * from the test data, while the atlas picture is drawn in code and encoded as a PNG;
 * `walkerArchive` joins the three, and `walkerAnimation` turns that archive into a playable
 * Animation. A missing file or an unreadable description throws, so a test stops at the cause.
 */
#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/animation/Animation.h"
#include "platform/animation/AnimationArchiveFormat.h"
#include "platform/animation/PngEncoder.h"

namespace tovik::testing {

inline std::string readTestFile(const std::string& relative) {
    // Opened as binary, so that no platform translates line ends and the bytes arrive unchanged.
    std::ifstream in(std::string(TOVIK_TEST_DATA) + "/" + relative, std::ios::binary);
    if (!in) {
        throw std::runtime_error("missing test file " + relative);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A picture of solid blocks: each region of the atlas gets a colour of its own, so that a drawing shows which part
/// went where.
inline PixelImage blockPicture(const AtlasDescription& atlas, int width, int height) {
    // Starts fully transparent; pixels outside the regions keep alpha 0.
    PixelImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 0)};
    static constexpr std::uint32_t colors[] = {0x3060D0, 0xE0A020, 0x40B040, 0xC03060, 0x8040C0};
    int index = 0;
    for (const AtlasRegion& region : atlas.regions) {
        // The colours repeat after five regions, so the sixth would look like the first.
        const std::uint32_t c = colors[index++ % 5];
        for (int y = static_cast<int>(region.region.y); y < static_cast<int>(region.region.bottom()); ++y) {
            for (int x = static_cast<int>(region.region.x); x < static_cast<int>(region.region.right()); ++x) {
                // Four bytes a pixel, row by row: at a width of 32, pixel (2, 1) starts at (1 * 32
                // + 2) * 4 = 136. Regions have to lie within the picture.
                std::uint8_t* p = &image.rgba[static_cast<std::size_t>((y * width + x) * 4)];
                p[0] = static_cast<std::uint8_t>(c >> 16);
                p[1] = static_cast<std::uint8_t>(c >> 8);
                p[2] = static_cast<std::uint8_t>(c);
                p[3] = 255;
            }
        }
    }
    return image;
}

/// The hand-made walker: three parts, twelve frames, four sequences (tests/data/animation).
inline AnimationArchive walkerArchive() {
    std::string error;
    auto document = animation_archive::readDocument(readTestFile("animation/walker.json"), "walker.json", &error);
    if (!document) {
        throw std::runtime_error(error);
    }
    AnimationAtlas atlas;
    atlas.file = "parts.xml";
    atlas.description = TextureAtlas::parse(readTestFile("animation/parts.xml"), "parts.xml");
    // 32 by 16 has to cover all the regions listed in parts.xml.
    atlas.png = encodePng(blockPicture(atlas.description, 32, 16));
    AnimationArchive archive;
    archive.bundle = document->bundle;
    archive.animations = document->animations;
    archive.atlases.push_back(std::move(atlas));
    return archive;
}

/// The walker, decoded; its textures are uploaded when first drawn.
inline std::shared_ptr<const Animation> walkerAnimation() {
    std::string error;
    auto animations = Animation::fromArchive(walkerArchive(), "walker.zip", 1, &error);
    if (!animations) {
        throw std::runtime_error(error);
    }
    return animations->front();
}

} // namespace tovik::testing
