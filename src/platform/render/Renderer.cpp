#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Stage.h"
#include "platform/render/Gl.h"
#include "platform/render/TextureRoot.h"

namespace tovik {

namespace {

/// The longest wait for the previous frame: a driver that takes longer is not waited for further.
constexpr GLuint64 kFrameWaitNs = 1'000'000'000;

} // namespace

Renderer::Renderer() = default;

Renderer::~Renderer() {
    if (lastFrame_ != nullptr) {
        glDeleteSync(static_cast<GLsync>(lastFrame_));
    }
}

void Renderer::setViewport(int width, int height) {
    viewportWidth_ = std::max(1, width);
    viewportHeight_ = std::max(1, height);
}

Matrix Renderer::stageToPixels(const Stage& stage) const {
    const Rect area = stageArea(stage);
    const float sx = stage.stageWidth() > 0 ? area.width / stage.stageWidth() : 1;
    const float sy = stage.stageHeight() > 0 ? area.height / stage.stageHeight() : 1;
    return {sx, 0, 0, sy, area.x, area.y};
}

Rect Renderer::stageArea(const Stage& stage) const {
    const auto vw = static_cast<float>(viewportWidth_), vh = static_cast<float>(viewportHeight_);
    if (!(stage.stageWidth() > 0 && stage.stageHeight() > 0)) {
        return {0, 0, vw, vh};
    }
    const float scale = std::min(vw / stage.stageWidth(), vh / stage.stageHeight());
    const float w = stage.stageWidth() * scale, h = stage.stageHeight() * scale;
    // Whole pixels, so that a stage that fills the viewport in one direction meets its edges exactly.
    const float x = std::floor((vw - w) / 2 + 0.5f), y = std::floor((vh - h) / 2 + 0.5f);
    return {x, y, w, h};
}

Point Renderer::viewportToStage(const Stage& stage, Point pixels) const {
    return stageToPixels(stage).inverted().apply(pixels);
}

void Renderer::awaitLastFrame() {
    if (lastFrame_ == nullptr) {
        return;
    }
    auto* sync = static_cast<GLsync>(lastFrame_);
    glClientWaitSync(sync, GL_SYNC_FLUSH_COMMANDS_BIT, kFrameWaitNs);
    glDeleteSync(sync);
    lastFrame_ = nullptr;
}

void Renderer::render(Stage& stage) {
    // One frame at most is drawn ahead of the driver. The software driver otherwise queues frame after frame when its
    // drawing threads fall behind, and every queued frame keeps the textures it drew from, deleted or not, until the
    // driver happens to draw with that slot again: tens of megabytes of the pictures of screens long gone.
    awaitLastFrame();
    const Matrix toPixels = stageToPixels(stage);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, viewportWidth_, viewportHeight_);
    glDisable(GL_SCISSOR_TEST);
    const unsigned color = stage.color();
    glClearColor(static_cast<float>((color >> 16) & 0xFF) / 255, static_cast<float>((color >> 8) & 0xFF) / 255,
                 static_cast<float>(color & 0xFF) / 255, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    painter_.resetDrawCalls();
    painter_.beginFrame(viewportWidth_, viewportHeight_, toPixels);
    stage.render(painter_);
    stage.clearRequiresRedraw();
    painter_.endFrame();
    lastFrame_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    drawCalls_ = painter_.drawCalls();
    driverMs_ = painter_.driverMs();
}

PixelImage Renderer::readPixels() const {
    PixelImage image;
    image.width = viewportWidth_;
    image.height = viewportHeight_;
    image.rgba.resize(static_cast<std::size_t>(viewportWidth_) * static_cast<std::size_t>(viewportHeight_) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, viewportWidth_, viewportHeight_, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    gl::checkErrors("reading the screen");
    // The graphics card's rows run bottom up.
    const std::size_t row = static_cast<std::size_t>(viewportWidth_) * 4;
    for (int y = 0; y < viewportHeight_ / 2; ++y) {
        std::swap_ranges(image.rgba.begin() + static_cast<std::ptrdiff_t>(y * row),
                         image.rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         image.rgba.begin() + static_cast<std::ptrdiff_t>((viewportHeight_ - 1 - y) * row));
    }
    return image;
}

void Renderer::contextLost() {
    // The fence went with the context.
    lastFrame_ = nullptr;
    painter_.contextLost();
    TextureRoot::forgetAll();
}

void Renderer::contextRestored() {
    TextureRoot::restoreAll();
}

} // namespace tovik
