// The render figures: the scene through the display list against the bare loop that is its floor. Each of the two
// runs in a process of its own, so that neither finds the other's driver, shaders or memory already in place.
#include <GLES3/gl3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

#include "Allocations.h"
#include "Bench.h"
#include "BenchWindow.h"
#include "ChildProcess.h"
#include "RenderLoops.h"
#include "platform/core/Object.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/render/PictureFile.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureRoot.h"

namespace tovik::bench {

// Builds the scene once, then measures in a fixed order: first frame, moving frames, unchanged
// frames, memory. The caller takes the start time, so opening the window and making the textures
// count towards the first frame.
scene::Timing runDisplayList(const Clock::time_point started) {
    using namespace scene;
    BenchWindow window(width, height);
    Renderer renderer;
    renderer.setViewport(width, height);
    auto stage = make<Stage>(static_cast<float>(width), static_cast<float>(height), 0x000000u);
    for (int i = 0; i < layers; ++i) {
        stage->addChild(make<Image>(Texture::fromPixels(layerPixels(i))));
    }
    const auto atlas = Texture::fromPixels(atlasPixels());
    std::vector<std::shared_ptr<Texture>> frames;
    for (int f = 0; f < framesPerRow * framesPerRow; ++f) {
        // Cuts the atlas row by row: the remainder of f gives the column and the quotient the row,
        // so f = framesPerRow is the first frame of the second row.
        frames.push_back(
            Texture::fromRegion(atlas, {static_cast<float>(f % framesPerRow * frameSize),
                                        static_cast<float>(f / framesPerRow * frameSize), frameSize, frameSize}));
    }
    std::vector<std::shared_ptr<Image>> sprites;
    for (int i = 0; i < scene::sprites; ++i) {
        // The atlas frame is chosen once, from frame 0's placement. Later frames change just
        // position and rotation.
        auto sprite = make<Image>(frames[static_cast<std::size_t>(place(i, 0).atlasFrame)]);
        // The pivot at the centre makes a sprite turn about its middle, and its position then
        // names that middle.
        sprite->setPivot(frameSize / 2.0f, frameSize / 2.0f);
        stage->addChild(sprite);
        sprites.push_back(std::move(sprite));
    }
    const auto drawFrame = [&](int frame) {
        for (int i = 0; i < scene::sprites; ++i) {
            const Placement p = place(i, frame);
            sprites[static_cast<std::size_t>(i)]->setPosition(p.x, p.y);
            sprites[static_cast<std::size_t>(i)]->setRotation(p.rotation);
        }
        renderer.render(*stage);
        // Waits until the driver has finished the drawing, so a frame's time covers the drawing
        // itself and not just the handing over of commands.
        glFinish();
    };

    Timing timing;
    drawFrame(0);
    timing.firstFrameSeconds = std::chrono::duration<double>(Clock::now() - started).count();
    // When the variable is set, its value is the path of a PNG of the first frame. Reading the
    // pixels comes after the first frame's time is taken, so it adds nothing to it.
    if (const char* shot = std::getenv("TOVIK_BENCH_SHOT")) {
        writePng(renderer.readPixels(), shot);
    }
    timing.frameMs = medianFrameMs(drawFrame);
    timing.drawCalls = static_cast<double>(renderer.drawCalls());
    // Frames in which nothing moves.
    constexpr int unchanged = 20;
    // Allocations are counted across all 20 frames and averaged, so a single one among them shows
    // as 0.05 and not as zero.
    const std::size_t before = allocations();
    for (int f = 0; f < unchanged; ++f) {
        renderer.render(*stage);
        glFinish();
    }
    timing.unchangedAllocations = static_cast<double>(allocations() - before) / unchanged;
    // Memory is read while the stage, the textures and the renderer are still alive, so the
    // figures include them.
    timing.residentMb = residentMegabytes();
    timing.textureMb =
        static_cast<double>(TextureRoot::totalGpuBytes() + renderer.painter().targetBytes()) / (1024.0 * 1024.0);
    return timing;
}

namespace {

// Crosses between processes as raw bytes, so it must stay free of pointers and owning members such
// as std::string. The error is a fixed array for that reason.
struct Reply {
    scene::Timing timing;
    char error[240] = {};
};

/// Runs one loop in a fresh process and hands back its timing.
scene::Timing inChild(const char* loop) {
    // An exception can't cross from the child, so its message travels in the reply and is thrown
    // again here. An empty message means the timing is valid.
    Reply reply{};
    runChild({kRenderChildOption, loop}, &reply, sizeof reply, "the render loop's process");
    if (reply.error[0] != '\0') {
        throw std::runtime_error(reply.error);
    }
    return reply.timing;
}

} // namespace

// The child's entry point: loop names the loop to run and fd is the decimal text of the descriptor
// to answer on. A failing loop still sends a full reply and returns 0; 1 means the reply itself
// wasn't written whole.
int renderChildMain(const char* loop, const char* fd) {
    Reply reply{};
    try {
        if (std::strcmp(loop, "floor") == 0) {
            reply.timing = runFloor(Clock::now());
        } else if (std::strcmp(loop, "displayList") == 0) {
            reply.timing = runDisplayList(Clock::now());
        } else {
            throw std::runtime_error(std::string("no render loop named ") + loop);
        }
    } catch (const std::exception& e) {
        // Copies at most 239 characters into the zeroed array, so the last byte stays zero and a
        // longer message is cut.
        std::strncpy(reply.error, e.what(), sizeof reply.error - 1);
    }
    const int out = std::atoi(fd);
    const ssize_t written = write(out, &reply, sizeof reply);
    return written == static_cast<ssize_t>(sizeof reply) ? 0 : 1;
}

namespace {

struct Runs {
    scene::Timing floor;
    scene::Timing displayList;
};

const Runs& runs() {
    // Both children run on the first call, the floor before the display list, and the figures
    // share the results. If one throws, nothing is stored and the next call starts both again.
    static const Runs measured{inChild("floor"), inChild("displayList")};
    return measured;
}

} // namespace

// Asking for the floor alone also runs the display list, as the two are measured together.
const scene::Timing& renderFloor() {
    return runs().floor;
}

namespace {

const bool frameFigure = figure("render: frame, 3 layers + 400 sprites", atMostTimesFloor(1.25), "ms", [] {
    return Result{runs().displayList.frameMs, runs().floor.frameMs};
});
const bool callsFigure = figure("render: draw calls a frame", atMost(4), "", [] {
    return Result{runs().displayList.drawCalls, runs().floor.drawCalls};
});
// One value and no floor beside it: the target is absolute, so a single allocation in the
// unchanged frames exceeds it.
const bool allocationFigure = figure("render: allocations, unchanged frame", atMost(0), "",
                                     [] { return Result{runs().displayList.unchangedAllocations}; });
const bool firstFrameFigure = figure("render: start to first frame", shown(), "s", [] {
    return Result{runs().displayList.firstFrameSeconds, runs().floor.firstFrameSeconds};
});
const bool textureFigure = figure("render: texture memory", shown(), "MB", [] {
    return Result{runs().displayList.textureMb, runs().floor.textureMb};
});
const bool memoryFigure = figure("render: resident memory", shown(), "MB", [] {
    return Result{runs().displayList.residentMb, runs().floor.residentMb};
});

} // namespace
} // namespace tovik::bench
