/*
 * Decodes small PNG and JPEG fixtures and compares size, pixels and error texts, then checks MD5
 * digests against known values. Damaged and oversized inputs are mostly derived in memory from one
 * good PNG, so a refusal can be traced to the bytes that were changed.
 */
#include <gtest/gtest.h>

#include "platform/io/Files.h"
#include "platform/io/Md5.h"
#include "platform/io/Picture.h"

namespace tovik {
namespace {

Bytes fixture(const char* name) {
    return *files::readBytes(std::filesystem::path(TOVIK_TEST_DATA) / "io" / name);
}

TEST(Picture, DecodesPngToStraightRgbaTopRowFirst) {
    std::string error;
    auto image = picture::decode(fixture("pixels.png"), &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->height, 2);
    // Three by two pixels at four bytes each make 24 bytes. The third pixel keeps blue at 255 with
    // alpha 128; premultiplied colour would have brought it down to 128.
    const Bytes expected = {255, 0,   0,   255, 0, 255, 0, 255, 0, 0, 255, 128,
                            255, 255, 255, 255, 0, 0,   0, 255, 0, 0, 0,   0};
    EXPECT_EQ(image->rgba, expected);
}

TEST(Picture, DecodesJpeg) {
    std::string error;
    auto image = picture::decode(fixture("photo.jpg"), &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 16);
    EXPECT_EQ(image->height, 8);
    ASSERT_EQ(image->rgba.size(), 16u * 8 * 4);
    // Lossy: the colour comes back within a few steps.
    EXPECT_NEAR(image->rgba[0], 200, 4);
    EXPECT_NEAR(image->rgba[1], 100, 4);
    EXPECT_NEAR(image->rgba[2], 50, 4);
    EXPECT_EQ(image->rgba[3], 255);
}

TEST(Picture, RefusesWhatIsNoPictureDamagedOrPastTheBoundsBeforeDecoding) {
    const Bytes png = fixture("pixels.png");
    // Overwrites the big-endian width at byte 16 and height at byte 20 of the PNG header: 100000
    // becomes 00 01 86 A0. The header's checksum is left as it was, so the expected messages also
    // show that the size is judged before the checksum.
    auto claiming = [&](std::uint32_t width, std::uint32_t height) {
        Bytes bytes = png;
        for (int i = 0; i < 4; ++i) {
            bytes[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
            bytes[20 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
        }
        return bytes;
    };
    // The cut at 40 bytes leaves the 33 bytes of signature and header whole and breaks the chunk
    // after them. 9000 by 1 is few pixels, so it is the side length that is refused. The last case
    // starts a JPEG scan with no frame header before it.
    const std::pair<Bytes, std::string> cases[] = {
        {bytesOf("GIF89a..."), "not a PNG or JPEG"},
        {{}, "not a PNG or JPEG"},
        {Bytes(png.begin(), png.begin() + 40), "damaged"},
        {claiming(100000, 100000), "larger than the limit"},
        {claiming(9000, 1), "larger than the limit"},
        {claiming(0, 5), "no pixels"},
        {Bytes{0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x08}, "header is damaged"},
    };
    for (const auto& [bytes, expected] : cases) {
        std::string error;
        EXPECT_FALSE(picture::decode(bytes, &error, {}, "avatar")) << expected;
        EXPECT_TRUE(error.starts_with("avatar: ")) << error;
        EXPECT_NE(error.find(expected), std::string::npos) << error;
    }
    std::string error;
    // The decoded pixels take only 24 bytes, so this limit of 80 applies to the encoded input.
    EXPECT_FALSE(picture::decode(png, &error, picture::Limits{.maxBytes = 80}));
    EXPECT_NE(error.find("more than the limit of 80"), std::string::npos) << error;
    // The picture has 3 * 2 = 6 pixels: a limit of 5 refuses it and a limit of 6 lets it through,
    // so the bound is inclusive.
    EXPECT_FALSE(picture::decode(png, &error, picture::Limits{.maxPixels = 5}));
    EXPECT_TRUE(picture::decode(png, &error, picture::Limits{.maxPixels = 6}));
}

TEST(Picture, StatedSizeComesFromTheHeader) {
    EXPECT_EQ(picture::statedSize(fixture("photo.jpg"))->width, 16);
    EXPECT_EQ(picture::statedSize(fixture("photo.jpg"))->height, 8);
    EXPECT_EQ(picture::formatOf(fixture("pixels.png")), picture::Format::Png);
}

TEST(Md5, MatchesTheReferenceDigests) {
    EXPECT_EQ(md5Hex(ByteView{}), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5Hex(viewOf("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(md5Hex(viewOf("message digest")), "f96b697d7cb7938d525a2f31aaf161d0");
}

} // namespace
} // namespace tovik
