// How long the start-up store takes to load its eleven files and decode the embedded animations, on a made-up set
// of the sizes that the game's content is expected to have: a 2048-pixel interface atlas and play-field atlas, a
// 1024-pixel level-button atlas, and twelve archives of cut-out animations (the tutorial bundle of twenty).

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>

#include "Bench.h"
#include "assets/anim/AnimManager.h"
#include "assets/loading/AssetServices.h"
#include "assets/loading/LoaderManager.h"
#include "assets/store/AssetQueue.h"
#include "assets/store/Assets.h"
#include "assets/store/EmbeddedFiles.h"
#include "platform/animation/AnimationArchiveFormat.h"
#include "platform/animation/PngEncoder.h"
#include "platform/io/Files.h"
#include "platform/io/HttpClient.h"
#include "platform/motion/AnimationClock.h"
#include "platform/motion/TimerService.h"
#include "platform/render/CompressedTexture.h"

namespace tovik {
namespace {

/// Soft shapes over gradients with a little grain, which packs about as well as painted art.
PixelImage artwork(int width, int height, unsigned seed) {
    PixelImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    std::mt19937 grain(seed);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            const bool inside = ((x / 48) + (y / 48)) % 3 != 0;
            p[0] = static_cast<std::uint8_t>((x * 255 / width + grain() % 6) & 0xFF);
            p[1] = static_cast<std::uint8_t>((y * 255 / height + grain() % 6) & 0xFF);
            p[2] = static_cast<std::uint8_t>(((x + y) / 8) & 0xFF);
            p[3] = inside ? 255 : 0;
        }
    }
    return image;
}

std::string atlasXml(std::string_view image, std::string_view prefix, int side, int cell) {
    std::string xml = "<TextureAtlas imagePath=\"" + std::string(image) + "\">\n";
    int index = 0;
    for (int y = 0; y + cell <= side; y += cell) {
        for (int x = 0; x + cell <= side; x += cell) {
            xml += "  <SubTexture name=\"" + std::string(prefix) + std::to_string(index++) + "\" x=\"" +
                   std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" + std::to_string(cell) +
                   "\" height=\"" + std::to_string(cell) + "\"/>\n";
        }
    }
    return xml + "</TextureAtlas>\n";
}

/// An animation of `parts` parts over `frames` frames, each part keyed every ten frames.
AnimationDescription animation(std::string id, int parts, int frames) {
    AnimationDescription d;
    d.id = std::move(id);
    d.frameRate = 30;
    d.frameCount = frames;
    for (int i = 0; i < parts; ++i) {
        AnimationPart part;
        part.id = std::to_string(i);
        part.texture = "p/" + std::to_string(i % 16);
        part.pivot = {16, 16};
        for (int f = 1; f <= frames; f += 10) {
            Keyframe key;
            key.frame = f;
            key.pose.x = static_cast<float>(i * 7 + f);
            key.pose.y = static_cast<float>(f % 40);
            key.pose.rotation = static_cast<float>(f * 3 % 360);
            part.keyframes.push_back(key);
        }
        d.parts.push_back(std::move(part));
    }
    for (int s = 0; s + 20 <= frames; s += 20) {
        d.sequences.push_back({"seq_" + std::to_string(s / 20), s + 1, s + 20});
    }
    return d;
}

Bytes archive(int animations, int atlasSide) {
    AnimationArchive a;
    a.bundle = animations > 1;
    for (int i = 0; i < animations; ++i) {
        a.animations.push_back(animation("anim_" + std::to_string(i), 24, 120));
    }
    AnimationAtlas atlas;
    atlas.file = "parts.xml";
    atlas.description = TextureAtlas::parse(atlasXml("parts.png", "p/", atlasSide, atlasSide / 4), "parts.xml");
    atlas.png = encodePng(artwork(atlasSide, atlasSide, static_cast<unsigned>(animations)));
    a.atlases.push_back(std::move(atlas));
    return animation_archive::write(a);
}

void writeContent(const std::filesystem::path& root) {
    const auto put = [&root](const std::string& relative, const Bytes& bytes) {
        files::writeAtomically(root / relative, bytes);
    };
    const auto ctex = [](int side, unsigned seed) {
        return compressed_texture::encode(artwork(side, side, seed), TextureOptions{1, false, true});
    };
    put("img/atlasses/prototype_atlas_ui.xml", bytesOf(atlasXml("prototype_atlas_ui.png", "gui/", 2048, 64)));
    put("img/atlasses/prototype_atlas_ui.png", encodePng(artwork(2048, 2048, 1)));
    put("img/atlasses/prototype_atlas.xml", bytesOf(atlasXml("prototype_atlas.ctex", "bubbles/", 2048, 64)));
    put("img/atlasses/prototype_atlas.ctex", ctex(2048, 2));
    put("img/atlasses/map_level_button.ctex", ctex(1024, 3));
    put("img/atlasses/map_level_button_atlas.xml", bytesOf(atlasXml("map_level_button.ctex", "b", 1024, 256)));
    std::string font = "info face=\"level_font\" size=48\ncommon lineHeight=56 base=48 scaleW=1024 scaleH=1024 "
                       "pages=1\npage id=0 file=\"map_level_button.ctex\"\nchars count=10\n";
    for (int digit = 0; digit < 10; ++digit) {
        font += "char id=" + std::to_string(48 + digit) + " x=" + std::to_string(digit * 40) +
                " y=900 width=40 height=56 xoffset=0 yoffset=0 xadvance=42 page=0\n";
    }
    put("img/atlasses/map_level_button_font.fnt", bytesOf(font));
    put("img/map/limiter.png", encodePng(artwork(1024, 512, 4)));
    put("img/particle_1.ctex", ctex(64, 5));
    put("img/particle_2.ctex", ctex(64, 6));
    put("img/particle_bubble.png", encodePng(artwork(64, 64, 7)));
    for (const EmbeddedAnimation& embedded : Assets::ANIMATIONS) {
        const int count = embedded.member == "anim_tutorial" ? 20 : embedded.member == "anim_bubbles" ? 5 : 1;
        put(std::string(*EmbeddedFiles::pathOf(embedded.member)), archive(count, count > 1 ? 1024 : 512));
    }
}

/// The content, written once for every figure.
const std::filesystem::path& contentRoot() {
    static const std::filesystem::path root = [] {
        std::error_code ignored;
        auto folder = std::filesystem::temp_directory_path() / "tovik-bench-startup";
        std::filesystem::remove_all(folder, ignored);
        writeContent(folder);
        return folder;
    }();
    return root;
}

/// Milliseconds from the start of a run to its end, frames as the main loop makes them, the best of three runs.
template <class Start>
bench::Result bestOfThree(Start start) {
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        HttpClient http(contentRoot());
        AssetServices::setHttp(&http);
        AssetServices::setApplicationDirectory(contentRoot());
        bool done = false;
        const auto began = std::chrono::steady_clock::now();
        [[maybe_unused]] const auto keep = start(done);
        while (!done) {
            http.poll();
            TimerService::shared().poll();
            AnimationClock::shared().advanceTime(1.0 / 60);
        }
        best =
            std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
        Assets::resetInstance();
        AnimManager::resetInstance();
        LoaderManager::resetInstance();
        AssetServices::reset();
    }
    return {best, std::nan("")};
}

const bool startupFigure = bench::figure("assets: start-up files and animations", bench::atMost(400), "ms", [] {
    return bestOfThree([](bool& done) {
        Assets::instance().init([&done] { done = true; },
                                [](const std::string& faults) { throw std::runtime_error(faults); });
        return 0;
    });
});

const bool filesFigure = bench::figure("assets: start-up files alone", bench::shown(), "ms", [] {
    return bestOfThree([](bool& done) {
        auto queue = make<AssetQueue>();
        for (const std::string_view file : Assets::STARTUP_FILES) {
            queue->enqueue(std::string(file));
        }
        queue->loadQueue([&done](double progress) { done = progress >= 1; });
        return queue;
    });
});

} // namespace
} // namespace tovik
