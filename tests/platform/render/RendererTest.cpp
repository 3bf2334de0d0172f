/*
 * Draws scenes through the GL fixture to check filters, the life of textures on the card and the
 * reading and writing of picture files. Textures go up to the card when they are first drawn, so
 * the tests draw before they read byte totals or GL names. The byte counters are shared by the
 * whole process, so tests compare them with a value taken at their own start. The context test has
 * a fixed order: report the loss, replace the context, report the restoration, then draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/core/Object.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/io/Files.h"
#include "platform/render/ColorMatrixFilter.h"
#include "platform/render/CompressedTexture.h"
#include "platform/render/PictureFile.h"
#include "platform/render/PictureTexture.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureMemory.h"
#include "platform/render/TextureRoot.h"
#include "support/GlContext.h"

namespace tovik {
namespace {

using testing::pixelAt;
using testing::solidPixels;

class RendererTest : public testing::GlTest {
protected:
    // Dark grey instead of black, so an untouched place, read as 0x202020FF, can be told from
    // something drawn black.
    std::shared_ptr<Stage> stage = make<Stage>(256.0f, 256.0f, 0x202020u);
};

TEST_F(RendererTest, AColourMatrixFilterRecoloursAWholeSubtree) {
    auto group = make<Sprite>();
    group->setPosition(20, 20);
    group->addChild(make<Quad>(40.0f, 40.0f, 0xFF0000u));
    auto second = make<Quad>(40.0f, 40.0f, 0x00FF00u);
    second->setPosition(40, 0);
    group->addChild(second);
    auto filter = std::make_shared<ColorMatrixFilter>();
    filter->greyscale();
    // One filter on the parent: both quads must come out grey, though neither has a filter itself.
    group->setFilter(filter);
    stage->addChild(group);

    // The same subtree with brightness, half transparent, over white.
    auto bright = make<Sprite>();
    bright->setPosition(20, 120);
    bright->addChild(make<Quad>(40.0f, 40.0f, 0x000000u));
    bright->setAlpha(0.5f);
    auto brighter = std::make_shared<ColorMatrixFilter>();
    // Adds half of the full range to each colour channel, so black becomes a grey of about 128.
    brighter->adjustBrightness(0.5f);
    bright->setFilter(brighter);
    auto under = make<Quad>(40.0f, 40.0f, 0xFFFFFFu);
    under->setPosition(20, 120);
    // Must be added before the filtered sprite at the same place, which is then blended over it.
    stage->addChild(under);
    stage->addChild(bright);

    const PixelImage shot = draw(*stage);
    // Luminance: 0.299 of red, 0.587 of green.
    EXPECT_NEAR(static_cast<int>(pixelAt(shot, 30, 30) >> 24), 76, 2);
    // Compares the red with the blue channel; in a grey they are the same.
    EXPECT_EQ(pixelAt(shot, 30, 30) >> 24, (pixelAt(shot, 30, 30) >> 8) & 0xFF);
    EXPECT_NEAR(static_cast<int>(pixelAt(shot, 70, 30) >> 24), 150, 2);
    // The group ends at x 100. The filter must leave the background beyond it as it was.
    EXPECT_EQ(pixelAt(shot, 110, 30), 0x202020FFu);
    // Grey 128 at half opacity over white.
    EXPECT_NEAR(static_cast<int>(pixelAt(shot, 30, 130) >> 24), 191, 3);
    // An exact count, so an additional pass or a batch that breaks apart fails here too.
    EXPECT_EQ(renderer->painter().drawCalls(), 5u);
}

TEST_F(RendererTest, AfterALostContextEveryTextureIsMadeAgainFromItsSource) {
    const std::size_t keptAtStart = texture_memory::keptBytes();
    int sourceCalls = 0;
    PixelImage checker = solidPixels(4, 4, 0xFF8000FF);
    // Eight bytes are two pixels, so every second pixel gets full green. The texture thus has two
    // colours, and a wrong or shifted upload would change the shot.
    for (std::size_t i = 0; i < checker.rgba.size(); i += 8) {
        checker.rgba[i + 1] = 0xFF;
    }
    const auto fromPixels = Texture::fromPixels(checker);
    // The function is kept and called again later, so the counter it refers to has to outlive the
    // texture's use.
    const auto fromSource = Texture::fromSource([&] {
        ++sourceCalls;
        return solidPixels(8, 8, 0x3366CC80);
    });
    const auto fromFile =
        compressed_texture::makeTexture(compressed_texture::encode(solidPixels(16, 16, 0x10F0A0FF), {}), "tile.ctex");
    // A picture file's texture holds its pixels only until they have gone up, and decodes the file again after.
    const PixelImage picturePixels = solidPixels(12, 12, 0xC040E0FF);
    const std::filesystem::path png = std::filesystem::temp_directory_path() / "tovik-renderer-picture.png";
    writePng(picturePixels, png.string());
    const auto pictureFile = std::make_shared<const Bytes>(*files::readBytes(png));
    // From here the picture exists only in memory: after the loss it has to be decoded from the
    // bytes handed over.
    std::filesystem::remove(png);
    // Taken after the other textures are made, so that the difference below is the picture's own
    // 12 * 12 * 4 = 576 bytes.
    const std::size_t keptBefore = texture_memory::keptBytes();
    const auto fromPicture = pictureTexture(picturePixels, pictureFile, "picture.png");
    EXPECT_EQ(texture_memory::keptBytes(), keptBefore + picturePixels.rgba.size());
    const std::shared_ptr<Texture> textures[] = {fromPixels, fromSource, fromFile, fromPicture};
    for (int i = 0; i < 4; ++i) {
        auto image = make<Image>(textures[i]);
        // Three in a row, the fourth under the third.
        image->setPosition(static_cast<float>(std::min(i, 2) * 80), i < 3 ? 10.0f : 90.0f);
        image->setSize(70, 70);
        image->setSmoothing(TextureSmoothing::None);
        stage->addChild(image);
    }
    auto filtered = make<Quad>(30.0f, 30.0f, 0xFF0000u);
    filtered->setPosition(10, 150);
    // A filter is part of the scene because what it needs on the card is lost with the context as
    // well.
    filtered->setFilter(std::make_shared<ColorMatrixFilter>(ColorMatrixFilter().adjustHue(0.5f).matrix()));
    stage->addChild(filtered);

    const PixelImage before = draw(*stage);
    // The total after the first upload, which the restored context has to reach again exactly.
    const std::size_t bytes = TextureRoot::totalGpuBytes();
    EXPECT_EQ(sourceCalls, 1);
    // Only the pixels of the texture made from bare pixels stay on the processor.
    EXPECT_EQ(texture_memory::keptBytes(), keptAtStart + checker.rgba.size());

    // Comes before the context is replaced. The total must fall to zero at once, since nothing of
    // the old context can be used any more.
    renderer->contextLost();
    EXPECT_EQ(TextureRoot::totalGpuBytes(), 0u);
    testing::GlContext::replace();
    renderer->contextRestored();
    // Already 2 before the next draw: the restoration itself fetches the pixels.
    EXPECT_EQ(sourceCalls, 2);
    EXPECT_EQ(TextureRoot::totalGpuBytes(), bytes);

    const PixelImage after = draw(*stage);
    EXPECT_TRUE(before.rgba == after.rgba);
    // Two equally empty shots would also match, so two samples make sure that the textures are
    // really there. This one lies in the second image, from the source function; the next lies in
    // the fourth, from the picture file.
    EXPECT_NE(pixelAt(after, 95, 20), 0x202020FFu);
    EXPECT_EQ(pixelAt(after, 195, 120), 0xC040E0FFu);
}

TEST_F(RendererTest, TextureMemoryIsCountedAndFreedOnDispose) {
    const std::size_t start = TextureRoot::totalGpuBytes();
    const auto plain = Texture::fromPixels(solidPixels(16, 8, 0xFFFFFFFF));
    const auto mipmapped = Texture::fromPixels(solidPixels(16, 16, 0xFFFFFFFF), 1, false, true);
    auto a = make<Image>(plain);
    auto b = make<Image>(mipmapped);
    b->setSmoothing(TextureSmoothing::Trilinear);
    b->setScale(0.3f);
    stage->addChild(a);
    stage->addChild(b);
    // Nothing is on the card until it is drawn.
    EXPECT_EQ(TextureRoot::totalGpuBytes(), start);
    draw(*stage);
    // 512 bytes for the plain texture. For the one with mipmaps, 1024 * 4 / 3 gives 1365 in whole
    // numbers: the usual third more for the smaller levels, not their exact sum.
    EXPECT_EQ(TextureRoot::totalGpuBytes(), start + 16 * 8 * 4 + 16 * 16 * 4 * 4 / 3);

    mipmapped->dispose();
    EXPECT_EQ(TextureRoot::totalGpuBytes(), start + 16 * 8 * 4);
    EXPECT_TRUE(mipmapped->isDisposed());
    // Disposing twice has to be harmless, and so does the draw that follows with an image still
    // holding the disposed texture.
    mipmapped->dispose();
    const PixelImage shot = draw(*stage);
    EXPECT_EQ(pixelAt(shot, 2, 12), 0x202020FFu);

    // A region gives up only itself.
    const auto region = Texture::fromRegion(plain, {0, 0, 4, 4});
    region->dispose();
    EXPECT_TRUE(region->isDisposed());
    EXPECT_FALSE(plain->isDisposed());
}

TEST_F(RendererTest, AMipmappedTextureDrawnSmallShowsTheMeanOfItsPixelsAlsoAfterNewPixels) {
    // Stripes a pixel wide, of an odd size, so that every level halves unevenly down to one pixel.
    PixelImage stripes = solidPixels(67, 35, 0x000000FF);
    // Every second pixel of the whole buffer turns white. As a row has 67 pixels, an odd number,
    // the white ones move by one from row to row. Half of the picture is white, so its mean is
    // about 128.
    for (std::size_t i = 0; i < stripes.rgba.size(); i += 8) {
        stripes.rgba[i] = stripes.rgba[i + 1] = stripes.rgba[i + 2] = 0xFF;
    }
    const auto texture = Texture::fromPixels(stripes, 1, false, true);
    auto image = make<Image>(texture);
    image->setSmoothing(TextureSmoothing::Trilinear);
    // Shrinks the picture to about 8.4 by 4.4 units at (40, 40), so the sample at (43, 42) lies
    // inside it.
    image->setScale(1.0f / 8);
    image->setPosition(40, 40);
    stage->addChild(image);
    const std::uint32_t grey = pixelAt(draw(*stage), 43, 42);
    EXPECT_NEAR(static_cast<int>(grey >> 24), 128, 12);
    EXPECT_EQ(grey >> 24, (grey >> 8) & 0xFF);

    // The smaller levels have to be built anew as well. If only the full-size one changed, the
    // shrunken image would stay grey.
    texture->root().replacePixels(solidPixels(67, 35, 0xFF0000FF));
    EXPECT_EQ(pixelAt(draw(*stage), 43, 42), 0xFF0000FFu);
}

TEST_F(RendererTest, PixelsReadiedOnAWorkerDrawAsTheStraightOnesDoAtEverySize) {
    // Half-transparent stripes of an odd size: premultiplied once, on the way or beforehand, and halved the same.
    PixelImage straight = solidPixels(67, 35, 0x40A0E080);
    // Twelve bytes are three pixels: every third one gets the alpha 0x20 in place of 0x80, so the
    // levels average pixels of different weight.
    for (std::size_t i = 0; i < straight.rgba.size(); i += 12) {
        straight.rgba[i + 3] = 0x20;
    }
    PixelImage readied = straight;
    premultiplyAlpha(readied);
    EXPECT_TRUE(readied.premultiplied);
    // Kept to show that the second call changes nothing. Multiplying again would darken the
    // colours a second time.
    const PixelImage once = readied;
    premultiplyAlpha(readied);
    EXPECT_TRUE(readied.rgba == once.rgba) << "premultiplied twice";
    // Full size shows the pixels as uploaded, an eighth shows the smaller levels made from them.
    for (const float scale : {1.0f, 1.0f / 8}) {
        std::vector<std::uint32_t> seen;
        for (const PixelImage* pixels : {&straight, &readied}) {
            stage->removeChildren(0, -1, true);
            auto image = make<Image>(Texture::fromPixels(*pixels, 1, false, true));
            image->setSmoothing(TextureSmoothing::Trilinear);
            image->setScale(scale);
            image->setPosition(40, 40);
            stage->addChild(image);
            const PixelImage shot = draw(*stage);
            // Two samples a picture, the straight one first: entries 0 and 1 belong to it, 2 and 3
            // to the readied one, hence the pairs compared below.
            seen.push_back(pixelAt(shot, 43, 42));
            seen.push_back(pixelAt(shot, 41, 40));
        }
        EXPECT_EQ(seen[0], seen[2]) << scale;
        EXPECT_EQ(seen[1], seen[3]) << scale;
    }
}

TEST_F(RendererTest, NewPixelsOfTheSameSizeGoIntoTheSameTexture) {
    const auto texture = Texture::fromPixels(solidPixels(4, 4, 0xFF0000FF));
    auto image = make<Image>(texture);
    image->setScale(10);
    stage->addChild(image);
    draw(*stage);
    // Read after a draw, since the texture gets its name on the card only then.
    const unsigned name = texture->root().glName();
    texture->root().replacePixels(solidPixels(4, 4, 0x0000FFFF));
    EXPECT_EQ(pixelAt(draw(*stage), 20, 20), 0x0000FFFFu);
    // The same name means that the new pixels went into the existing texture instead of a new one.
    EXPECT_EQ(texture->root().glName(), name);
    // Another size is allowed too and changes the texture's width. The sample moves to (10, 10),
    // because 2 pixels at scale 10 reach only to 20.
    texture->root().replacePixels(solidPixels(2, 2, 0x00FF00FF));
    EXPECT_EQ(pixelAt(draw(*stage), 10, 10), 0x00FF00FFu);
    EXPECT_FLOAT_EQ(texture->width(), 2);
}

TEST_F(RendererTest, AScreenshotIsWrittenAsPngAndReadsBack) {
    auto corner = make<Quad>(64.0f, 32.0f, 0xFF8000u);
    corner->setAlpha(0.5f);
    stage->addChild(corner);
    const PixelImage shot = draw(*stage);
    const auto path = std::filesystem::temp_directory_path() / "render-test-shot.png";
    writePng(shot, path.string());
    const PixelImage read = loadPicture(path.string());
    std::filesystem::remove(path);
    EXPECT_EQ(read.width, shot.width);
    EXPECT_EQ(read.height, shot.height);
    // PNG loses nothing, so the bytes must be equal and not merely close.
    EXPECT_TRUE(read.rgba == shot.rgba);

    // A folder that does not exist and a picture without pixels must both be reported, not passed
    // over.
    EXPECT_THROW(writePng(shot, "/nonexistent/dir/shot.png"), std::runtime_error);
    EXPECT_THROW(writePng(PixelImage{}, path.string()), std::runtime_error);
    // A correct PNG signature and the start of the header chunk, which announces 13 bytes and then
    // breaks off after one. The signature alone must not be enough to be accepted; the second case
    // has no bytes at all.
    const std::uint8_t damaged[] = {0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0};
    for (const std::span<const std::uint8_t> bytes :
         {std::span<const std::uint8_t>(damaged), std::span<const std::uint8_t>()}) {
        try {
            (void)decodePicture(bytes, "img/logos.png");
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            // The decoder sees only bytes, so the name given along with them is what lets a
            // message point to the file.
            EXPECT_NE(std::string(e.what()).find("img/logos.png"), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace tovik
