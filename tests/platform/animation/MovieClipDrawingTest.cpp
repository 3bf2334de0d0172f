/*
 * Draws clips and particles in a real GL context and judges them by the number of draw calls and
 * by single pixels. The fixture paints each atlas region in its own colour, so a pixel tells which
 * part covers it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/animation/AnimationFixture.h"
#include "platform/animation/MovieClip.h"
#include "platform/core/Random.h"
#include "platform/display/Stage.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/PictureFile.h"
#include "support/GlContext.h"

namespace tovik {
namespace {

using testing::pixelAt;

/// A soft round spot, white, its alpha falling off from the centre.
std::shared_ptr<Texture> spot() {
    constexpr int size = 32;
    PixelImage image{size, size, std::vector<std::uint8_t>(size * size * 4, 255)};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distance from the centre as a share of the radius, measured at the middle of each
            // pixel. Alpha is 1 - d * d: half way out it is 0.75, and the corners, where d reaches
            // about 1.37, would turn negative without the clamp.
            const float d = std::hypot(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f) / (size / 2.0f);
            image.rgba[static_cast<std::size_t>((y * size + x) * 4 + 3)] =
                static_cast<std::uint8_t>(255 * std::clamp(1 - d * d, 0.0f, 1.0f));
        }
    }
    return Texture::fromPixels(std::move(image));
}

ParticleConfig fountain() {
    std::string error;
    auto config = readParticleConfig(testing::readTestFile("particles/fountain.xml"), "fountain.xml", &error);
    // ASSERT_TRUE needs a function that returns void, so a failed read is recorded here and the
    // test goes on with a default config.
    EXPECT_TRUE(config) << error;
    return config.value_or(ParticleConfig{});
}

class MovieClipDrawingTest : public testing::GlTest {
protected:
    Ref<Stage> stage = make<Stage>(256.0f, 256.0f, 0x000000);
};

TEST_F(MovieClipDrawingTest, ThirtyPartsOfOneAtlasDrawInOneCall) {
    const auto walker = testing::walkerAnimation();
    AnimationDescription crowd;
    crowd.frameCount = 2;
    std::vector<std::shared_ptr<Texture>> textures;
    for (int i = 0; i < 30; ++i) {
        const AnimationPart& model = walker->parts()[static_cast<std::size_t>(i % 3)];
        // The parts share the walker's three pictures, all from one atlas. Different poses, depths
        // and tints must not break the batch.
        AnimationPart part{"part" + std::to_string(i), model.texture, {}, {}};
        Keyframe key;
        // Six columns 40 points apart: part 13 stands in column 1 of row 2, at (40, 80).
        key.pose.x = static_cast<float>(i % 6) * 40;
        key.pose.y = static_cast<float>(i / 6) * 40;
        key.pose.rotation = static_cast<float>(i * 12);
        // Depths run from 30 down to 1, against the order of the list, so the clip has to sort the
        // parts as well.
        key.pose.depth = 30 - i;
        part.keyframes.push_back(key);
        crowd.parts.push_back(part);
        textures.push_back(walker->partTexture(static_cast<std::size_t>(i % 3)));
    }
    auto clip = make<MovieClip>(std::make_shared<const Animation>(crowd, textures));
    clip->setTint(0x80FF80, {"part3", "part4"});
    stage->addChild(clip);
    draw(*stage);
    EXPECT_EQ(renderer->drawCalls(), 1u);
}

TEST_F(MovieClipDrawingTest, AClipAndAnEmitterDrawWhereTheirDataPutsThem) {
    auto clip = make<MovieClip>(testing::walkerAnimation());
    // With the position below, a clip point (x, y) lands at (40 + 2x, 20 + 2y) on the stage: the
    // body at (40, 50) is looked up at (120, 120).
    clip->setScale(2);
    clip->setPosition(40, 20);
    clip->gotoAndStop(5);
    stage->addChild(clip);

    // A fixed seed makes the sparks the same on each run.
    Random random(21);
    auto sparks = make<ParticleSystem>(fountain(), spot(), &random);
    sparks->setPosition(180, 200);
    sparks->start();
    // Ninety steps of 1/60 make 1.5 seconds, which gives the sparks time to rise.
    for (int i = 0; i < 90; ++i) {
        sparks->advanceTime(1.0 / 60);
    }
    stage->addChild(sparks);

    const PixelImage shot = draw(*stage);
    // With TOVIK_SHOTS set, the picture is also saved to that folder for viewing; the checks do
    // not depend on it.
    if (const char* folder = std::getenv("TOVIK_SHOTS")) {
        writePng(shot, std::string(folder) + "/clip-and-sparks.png");
    }
    // At frame 5 the body, 16 points square about its pivot, has walked to (40, 50) in the clip: blue.
    EXPECT_EQ(pixelAt(shot, 40 + 2 * 40, 20 + 2 * 50), 0x3060D0FFu);
    // The arm hangs from (10, 40), turned a quarter clockwise, keyed red over its yellow picture.
    EXPECT_EQ(pixelAt(shot, 40 + 2 * 10 - 12, 20 + 2 * 40), 0xE00000FFu);
    EXPECT_EQ(pixelAt(shot, 5, 5), 0x000000FFu);
    // The sparks rise above the emitter and add light.
    std::uint32_t lit = 0;
    // `pixelAt` packs red into the top byte, so this counts the rows in the emitter's column whose
    // red is above 60.
    for (int y = 100; y < 200; ++y) {
        lit += (pixelAt(shot, 180, y) >> 24) > 60 ? 1 : 0;
    }
    EXPECT_GT(lit, 20u);

    stage->removeChild(clip.get());
    draw(*stage);
    EXPECT_EQ(renderer->drawCalls(), 1u);
}

} // namespace
} // namespace tovik
