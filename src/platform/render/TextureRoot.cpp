#include "platform/render/TextureRoot.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Gl.h"
#include "platform/render/TextureMemory.h"

namespace tovik {
namespace {

struct Registry {
    /// In order of making, so that a restore always runs in the same order.
    std::vector<TextureRoot*> roots;
    std::size_t gpuBytes = 0;
    /// The pixels that roots keep on the processor.
    std::size_t keptBytes = 0;
    unsigned epoch = 1;
};

Registry& registry() {
    // Never destroyed: textures held by other statics may still leave it at exit.
    static Registry* instance = new Registry;
    return *instance;
}

/// Puts pixels into a root's keeping, and counts them.
void keep(PixelImage& kept, PixelImage pixels) {
    registry().keptBytes -= kept.rgba.size();
    kept = std::move(pixels);
    registry().keptBytes += kept.rgba.size();
}

void checkPixels(const PixelImage& pixels) {
    if (pixels.width < 0 || pixels.height < 0 ||
        pixels.rgba.size() != static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) * 4) {
        throw std::invalid_argument("texture pixels do not match their size " + std::to_string(pixels.width) + "x" +
                                    std::to_string(pixels.height));
    }
}

TextureOptions checkedOptions(TextureOptions options) {
    if (!(options.scale > 0)) {
        throw std::invalid_argument("texture scale must be above 0");
    }
    return options;
}

/// Multiplies the colours of straight RGBA by their alpha, rounded, in place.
void multiplyByAlpha(std::uint8_t* rgba, std::size_t bytes) {
    for (std::size_t i = 0; i < bytes; i += 4) {
        const unsigned a = rgba[i + 3];
        // Rounded division by 255.
        for (std::size_t c = 0; c < 3; ++c) {
            const unsigned v = rgba[i + c] * a + 128;
            rgba[i + c] = static_cast<std::uint8_t>((v + (v >> 8)) >> 8);
        }
    }
}

/// Half of a premultiplied level in each direction (at least one pixel), each pixel the mean of the two by two it
/// covers; the last row or column of an odd size is counted again. `out` may be `level` itself: each pixel is
/// written after the pixels it reads.
void halve(const std::uint8_t* level, int width, int height, std::uint8_t* out, int halfWidth, int halfHeight) {
    const auto row = static_cast<std::size_t>(width) * 4;
    std::size_t o = 0;
    for (int y = 0; y < halfHeight; ++y) {
        const std::uint8_t* top = level + static_cast<std::size_t>(std::min(2 * y, height - 1)) * row;
        const std::uint8_t* bottom = level + static_cast<std::size_t>(std::min(2 * y + 1, height - 1)) * row;
        for (int x = 0; x < halfWidth; ++x) {
            const auto left = static_cast<std::size_t>(std::min(2 * x, width - 1)) * 4;
            const auto right = static_cast<std::size_t>(std::min(2 * x + 1, width - 1)) * 4;
            for (std::size_t k = 0; k < 4; ++k) {
                out[o++] = static_cast<std::uint8_t>(
                    (top[left + k] + top[right + k] + bottom[left + k] + bottom[right + k] + 2) / 4);
            }
        }
    }
}

/// Sends a premultiplied picture to the bound texture, whole or over the texture of that size that exists, with
/// every smaller level when asked. The levels are made here, one after the other in one buffer of a quarter of the
/// picture, left unfilled until written: the software driver of the test machines compiles a shader for each
/// glGenerateMipmap, 70 to 90 ms of the frame that first draws the texture.
void sendLevels(const std::uint8_t* pixels, int width, int height, bool mipmaps, bool replace) {
    if (!replace) {
        // Storage for every level at once: the driver lays out the whole chain in one go rather than copying the
        // levels into one when the texture is first drawn.
        int levels = 1;
        for (int w = width, h = height; mipmaps && (w > 1 || h > 1); w = std::max(1, w / 2), h = std::max(1, h / 2)) {
            ++levels;
        }
        glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);
    }
    const auto send = [](int index, int w, int h, const std::uint8_t* data) {
        glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, data);
    };
    send(0, width, height, pixels);
    if (!mipmaps || (width == 1 && height == 1)) {
        return;
    }
    int halfWidth = std::max(1, width / 2), halfHeight = std::max(1, height / 2);
    const auto smaller = std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(halfWidth) *
                                                                        static_cast<std::size_t>(halfHeight) * 4);
    const std::uint8_t* level = pixels;
    for (int index = 1;; ++index) {
        halve(level, width, height, smaller.get(), halfWidth, halfHeight);
        level = smaller.get();
        width = halfWidth;
        height = halfHeight;
        send(index, width, height, level);
        if (width == 1 && height == 1) {
            return;
        }
        halfWidth = std::max(1, width / 2);
        halfHeight = std::max(1, height / 2);
    }
}

} // namespace

void premultiplyAlpha(PixelImage& pixels) {
    if (!pixels.premultiplied) {
        multiplyByAlpha(pixels.rgba.data(), pixels.rgba.size());
        pixels.premultiplied = true;
    }
}

TextureRoot::TextureRoot(Source source, PixelImage pixels, TextureOptions options)
    : source_(std::move(source)), pixels_(std::move(pixels)), options_(checkedOptions(options)),
      pixelWidth_(pixels_.width), pixelHeight_(pixels_.height) {
    registry().roots.push_back(this);
    registry().keptBytes += pixels_.rgba.size();
}

std::shared_ptr<TextureRoot> TextureRoot::fromPixels(PixelImage pixels, TextureOptions options) {
    checkPixels(pixels);
    return std::shared_ptr<TextureRoot>(new TextureRoot(nullptr, std::move(pixels), options));
}

std::shared_ptr<TextureRoot> TextureRoot::fromSource(Source source, TextureOptions options) {
    if (!source) {
        throw std::invalid_argument("a texture source must be a function");
    }
    PixelImage first = source();
    checkPixels(first);
    return std::shared_ptr<TextureRoot>(new TextureRoot(std::move(source), std::move(first), options));
}

TextureRoot::~TextureRoot() {
    release();
    keep(pixels_, {});
    auto& roots = registry().roots;
    roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
}

void TextureRoot::replacePixels(PixelImage pixels) {
    if (disposed_) {
        return;
    }
    checkPixels(pixels);
    keep(pixels_, std::move(pixels));
    failed_ = false;
    const bool sameSize = pixels_.width == pixelWidth_ && pixels_.height == pixelHeight_;
    pixelWidth_ = pixels_.width;
    pixelHeight_ = pixels_.height;
    if (name_ != 0 && epoch_ == registry().epoch && sameSize && !pixels_.isEmpty()) {
        // Same size: only the pixels go up again, into the texture that exists.
        glBindTexture(GL_TEXTURE_2D, name_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        premultiplyAlpha(pixels_);
        sendLevels(pixels_.rgba.data(), pixelWidth_, pixelHeight_, options_.mipmaps, true);
        glBindTexture(GL_TEXTURE_2D, 0);
        gl::checkErrors("texture update");
        if (source_) {
            keep(pixels_, {});
        }
        return;
    }
    release();
}

void TextureRoot::dispose() {
    release();
    disposed_ = true;
    keep(pixels_, {});
    source_ = nullptr;
}

void TextureRoot::release() {
    if (name_ != 0 && epoch_ == registry().epoch) {
        glDeleteTextures(1, &name_);
    }
    name_ = 0;
    registry().gpuBytes -= gpuBytes_;
    gpuBytes_ = 0;
}

unsigned TextureRoot::glName() {
    if (name_ != 0 && epoch_ != registry().epoch) {
        name_ = 0;
    }
    if (name_ == 0 && !disposed_ && !failed_) {
        upload();
    }
    return name_;
}

void TextureRoot::upload() {
    release();
    if (pixels_.isEmpty() && source_) {
        try {
            keep(pixels_, source_());
            checkPixels(pixels_);
        } catch (const std::exception& e) {
            log::error("a texture could not be made again: {}", e.what());
            keep(pixels_, {});
            failed_ = true;
            return;
        }
        if (pixels_.width != pixelWidth_ || pixels_.height != pixelHeight_) {
            log::warn("a texture came back at {}x{} instead of {}x{}", pixels_.width, pixels_.height, pixelWidth_,
                      pixelHeight_);
            pixelWidth_ = pixels_.width;
            pixelHeight_ = pixels_.height;
        }
    }
    if (pixels_.isEmpty()) {
        return;
    }
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (pixelWidth_ > maxSize || pixelHeight_ > maxSize) {
        log::error("a texture of {}x{} pixels exceeds the graphics card's limit of {}", pixelWidth_, pixelHeight_,
                   maxSize);
        failed_ = true;
        return;
    }
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    premultiplyAlpha(pixels_);
    sendLevels(pixels_.rgba.data(), pixelWidth_, pixelHeight_, options_.mipmaps, false);
    glBindTexture(GL_TEXTURE_2D, 0);
    epoch_ = registry().epoch;
    if (!gl::checkErrors("texture upload")) {
        glDeleteTextures(1, &name_);
        name_ = 0;
        failed_ = true;
        return;
    }
    std::size_t bytes = static_cast<std::size_t>(pixelWidth_) * static_cast<std::size_t>(pixelHeight_) * 4;
    if (options_.mipmaps) {
        // The smaller levels together add a third.
        bytes += bytes / 3;
    }
    gpuBytes_ = bytes;
    registry().gpuBytes += bytes;
    if (source_) {
        keep(pixels_, {});
    }
}

std::size_t TextureRoot::totalGpuBytes() {
    return registry().gpuBytes;
}

std::size_t TextureRoot::liveCount() {
    const auto& roots = registry().roots;
    return static_cast<std::size_t>(
        std::count_if(roots.begin(), roots.end(), [](const TextureRoot* root) { return !root->disposed_; }));
}

void TextureRoot::forgetAll() {
    Registry& r = registry();
    ++r.epoch;
    for (TextureRoot* root : r.roots) {
        root->name_ = 0;
        root->gpuBytes_ = 0;
    }
    r.gpuBytes = 0;
}

void TextureRoot::restoreAll() {
    // A copy, since a source may make or drop textures of its own.
    const std::vector<TextureRoot*> roots = registry().roots;
    for (TextureRoot* root : roots) {
        if (std::find(registry().roots.begin(), registry().roots.end(), root) == registry().roots.end()) {
            continue;
        }
        root->failed_ = false;
        if (root->name_ == 0 && !root->disposed_) {
            root->upload();
        }
    }
}

namespace texture_memory {

std::size_t gpuBytes() {
    return TextureRoot::totalGpuBytes();
}

std::size_t keptBytes() {
    return registry().keptBytes;
}

} // namespace texture_memory
} // namespace tovik
