#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "platform/render/PixelImage.h"

namespace tovik {

/// How a texture is sampled when drawn at another size.
enum class TextureSmoothing : unsigned char { None, Bilinear, Trilinear };

/// How a texture's pixels are kept on the graphics card.
struct TextureOptions {
    /// Pixels per point: a texture drawn at scale 2 is half as large in points as in pixels.
    float scale = 1;
    /// Whether coordinates beyond the edge wrap round (for tiled images).
    bool repeat = false;
    /// Whether smaller copies are made for drawing far below the texture's size (trilinear smoothing needs them).
    bool mipmaps = false;
};

/// Multiplies the colours by their alpha, as textures take them, and marks the pixels so; pixels marked already stay
/// as they are. For the worker that decodes a picture, so that the frame thread only sends it to the card.
void premultiplyAlpha(PixelImage& pixels);

/// One texture on the graphics card, made from pixels with their alpha premultiplied on the way. Every root is known to
/// the registry below, so that after a lost graphics context each one can be made again from its source: a root made
/// from pixels keeps them; a root made from a function calls it again.
///
/// The upload happens when the root is first drawn (or at `restoreAll`), so roots may be made without a current
/// graphics context.
class TextureRoot {
public:
    using Source = std::function<PixelImage()>;

    /// Throws `std::invalid_argument` when the pixel buffer does not match the stated size.
    [[nodiscard]] static std::shared_ptr<TextureRoot> fromPixels(PixelImage pixels, TextureOptions options = {});
    /// Calls the source once now, for the size, and again after every lost context.
    [[nodiscard]] static std::shared_ptr<TextureRoot> fromSource(Source source, TextureOptions options = {});

    ~TextureRoot();
    TextureRoot(const TextureRoot&) = delete;
    TextureRoot& operator=(const TextureRoot&) = delete;

    [[nodiscard]] int pixelWidth() const { return pixelWidth_; }
    [[nodiscard]] int pixelHeight() const { return pixelHeight_; }
    /// The size in points.
    [[nodiscard]] float width() const { return static_cast<float>(pixelWidth_) / options_.scale; }
    [[nodiscard]] float height() const { return static_cast<float>(pixelHeight_) / options_.scale; }
    [[nodiscard]] float scale() const { return options_.scale; }
    [[nodiscard]] bool repeat() const { return options_.repeat; }
    [[nodiscard]] bool mipmaps() const { return options_.mipmaps; }
    [[nodiscard]] bool isDisposed() const { return disposed_; }

    /// New pixels for the same texture, of the same size or another (a redrawn text). A root made from pixels keeps
    /// the new ones for restoring; a root made from a source still restores from its source.
    void replacePixels(PixelImage pixels);
    /// Frees the graphics memory and the kept pixels at once; the root draws nothing afterwards.
    void dispose();

    /// The graphics library's name of the texture, uploading it first when needed; 0 when there is nothing to draw.
    /// Needs the current graphics context.
    [[nodiscard]] unsigned glName();
    /// The bytes this root takes on the graphics card now (0 until uploaded).
    [[nodiscard]] std::size_t gpuBytes() const { return gpuBytes_; }

    /// The bytes all roots take on the graphics card.
    [[nodiscard]] static std::size_t totalGpuBytes();
    /// The roots that exist and are not disposed.
    [[nodiscard]] static std::size_t liveCount();
    /// The context is gone with every texture in it: forget the names without deleting them.
    static void forgetAll();
    /// Uploads every root again in the current context, from its kept pixels or its source.
    static void restoreAll();

private:
    TextureRoot(Source source, PixelImage pixels, TextureOptions options);
    void upload();
    void release();

    Source source_;
    /// Kept for roots made from pixels (premultiplied once they have gone up); held only until the upload for roots
    /// made from a source.
    PixelImage pixels_;
    TextureOptions options_;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    unsigned name_ = 0;
    /// The context in which `name_` was made; a name from an earlier context is never used or deleted.
    unsigned epoch_ = 0;
    std::size_t gpuBytes_ = 0;
    bool disposed_ = false;
    bool failed_ = false;
};

} // namespace tovik
