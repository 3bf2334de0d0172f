#include <gtest/gtest.h>

#include <algorithm>

#include "platform/io/Files.h"
#include "platform/io/Gzip.h"
#include "platform/io/ZipArchive.h"

namespace tovik {
namespace {

const std::filesystem::path sampleZip = std::filesystem::path(TOVIK_TEST_DATA) / "io/sample.zip";

TEST(Gzip, RoundTripsAndDetectsByMagic) {
    const std::string text = R"({"prototypes":[1,2,3]})";
    const Bytes packed = gzip::compress(viewOf(text));
    EXPECT_TRUE(gzip::isGzip(packed));
    EXPECT_FALSE(gzip::isGzip(viewOf(text)));
    EXPECT_EQ(textOf(*gzip::decompress(packed)), text);

    // Two members one after the other, and zero padding after them, read as one.
    Bytes twice = gzip::compress(viewOf("ab"));
    const Bytes second = gzip::compress(viewOf("cd"));
    twice.insert(twice.end(), second.begin(), second.end());
    twice.insert(twice.end(), 4, 0);
    EXPECT_EQ(textOf(*gzip::decompress(twice)), "abcd");

    std::string error;
    EXPECT_FALSE(gzip::decompress(viewOf(text), &error, gzip::defaultLimit, "gui.json.gz"));
    EXPECT_EQ(error, "gui.json.gz: not gzip data");
}

TEST(Gzip, DamagedShortOrOversizedDataGivesAMessageNamingTheFile) {
    const Bytes packed = gzip::compress(Bytes(200000, 'z'));
    Bytes cut(packed.begin(), packed.begin() + static_cast<long>(packed.size() / 2));
    Bytes damaged = packed;
    damaged[packed.size() - 6] ^= 0xFF; // inside the checksum trailer
    Bytes trailing = packed;
    trailing.push_back('x');
    const std::pair<Bytes, std::string> cases[] = {
        {{}, "empty"},
        {cut, "cut short"},
        {damaged, "damaged"},
        {trailing, "after the end"},
    };
    for (const auto& [data, expected] : cases) {
        std::string error;
        EXPECT_FALSE(gzip::decompress(data, &error, gzip::defaultLimit, "asset_index.json.gz")) << expected;
        EXPECT_TRUE(error.starts_with("asset_index.json.gz: ")) << error;
        EXPECT_NE(error.find(expected), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(gzip::decompress(packed, &error, 199999));
    EXPECT_NE(error.find("more than 199999 bytes"), std::string::npos) << error;
    EXPECT_EQ(gzip::decompress(packed, &error, 200000)->size(), 200000u);
}

TEST(ZipArchive, ListsAndReadsEntries) {
    std::string error;
    auto zip = ZipArchive::open(*files::readBytes(sampleZip), "sample.zip", &error);
    ASSERT_TRUE(zip) << error;
    EXPECT_EQ(zip->name(), "sample.zip");
    std::vector<std::string> names;
    for (const auto& entry : zip->entries()) {
        names.push_back(entry.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"config.json", "atlas/", "atlas/frames.txt", "zeros.bin"}));
    EXPECT_EQ(zip->find("zeros.bin")->size, 100000u);
    EXPECT_EQ(textOf(*zip->read("config.json")), R"({"fps":30,"parts":["head","tail"]})");
    EXPECT_EQ(textOf(*zip->read("atlas/frames.txt")), "frame_000\nframe_001\n");

    EXPECT_FALSE(zip->read("missing.png", &error));
    EXPECT_EQ(error, "sample.zip: no entry \"missing.png\"");
    EXPECT_FALSE(zip->read("zeros.bin", &error, 99999));
    EXPECT_NE(error.find("limit"), std::string::npos) << error;
}

TEST(ZipArchive, ADamagedArchiveOrEntryGivesAMessageNamingTheArchive) {
    const Bytes good = *files::readBytes(sampleZip);
    std::string error;
    for (const Bytes& bad : {Bytes{}, bytesOf("PK\3\4 not really"), Bytes(good.begin(), good.end() - 30)}) {
        EXPECT_FALSE(ZipArchive::open(bad, "Bear.zip", &error));
        EXPECT_TRUE(error.starts_with("Bear.zip: ")) << error;
    }

    // A stored entry whose bytes were changed fails its checksum when read.
    Bytes damaged = good;
    const std::string marker = "frame_001";
    auto at = std::search(damaged.begin(), damaged.end(), marker.begin(), marker.end());
    ASSERT_NE(at, damaged.end());
    *at = 'X';
    auto zip = ZipArchive::open(damaged, "Bear.zip", &error);
    ASSERT_TRUE(zip) << error;
    EXPECT_FALSE(zip->read("atlas/frames.txt", &error));
    EXPECT_TRUE(error.starts_with("Bear.zip: the entry \"atlas/frames.txt\": damaged")) << error;
    EXPECT_TRUE(zip->read("config.json"));
}

} // namespace
} // namespace tovik
