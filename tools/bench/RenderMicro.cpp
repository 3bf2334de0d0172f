// Micro-benchmarks of the drawing code that need no graphics card: batching and texture file decoding.
#include <benchmark/benchmark.h>

#include "platform/render/CompressedTexture.h"
#include "platform/render/Painter.h"
#include "platform/render/Texture.h"

namespace tovik::bench {
namespace {

// Measures the cost of batching 1000 quads that share one texture but differ in their horizontal
// offset.
void batchQuads(benchmark::State& state) {
    Painter painter;
    const auto texture = Texture::fromPixels(PixelImage{1, 1, {255, 255, 255, 255}});
    const Vertex corners[4] = {{{0, 0}, {0, 0}}, {{10, 0}, {1, 0}}, {{0, 10}, {0, 1}}, {{10, 10}, {1, 1}}};
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            // The push and pop around each quad keep its translation from adding to that of the
            // next one.
            painter.pushState();
            painter.transform({1, 0, 0, 1, static_cast<float>(i), 0});
            painter.drawQuad(texture.get(), corners);
            painter.popState();
        }
        // With no frame begun, a flush only empties the batch.
        painter.flush();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(batchQuads);

// The image is encoded once before the loop, so the time covers decoding alone.
void decodeTextureFile(benchmark::State& state) {
    PixelImage pixels{512, 512, std::vector<std::uint8_t>(512 * 512 * 4)};
    for (std::size_t i = 0; i < pixels.rgba.size(); ++i) {
        // A colour byte rises by one every 4096 bytes, which is two rows of 512 pixels, so the
        // last two rows hold 255.
        pixels.rgba[i] = static_cast<std::uint8_t>(i / 4096 + (i % 4 == 3 ? 255 : 0));
    }
    const std::vector<std::uint8_t> file = compressed_texture::encode(pixels, {});
    for (auto _ : state) {
        benchmark::DoNotOptimize(compressed_texture::decode(file, "bench.ctex"));
    }
    // The rate counts decoded pixels, 1 MiB per iteration, rather than the size of the encoded
    // file.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(pixels.rgba.size()));
}
BENCHMARK(decodeTextureFile);

} // namespace
} // namespace tovik::bench
