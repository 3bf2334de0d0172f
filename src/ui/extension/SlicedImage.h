#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/render/Texture.h"

namespace tovik {

/// What the nine- and three-slice images share: a requested size that is also the hit area, a texture scale, a tint
/// and smoothing for every piece, and a lazy layout. A change only marks the image; it lays its pieces out once,
/// just before it is next drawn. In batch mode the pieces are quads drawn straight from the cut's regions; otherwise
/// each piece is a child image, kept while the textures stay.
class SlicedImage : public DisplayObjectContainer {
public:
    /// One piece as laid out: which region of the cut it shows, stretched over `rect`. A stretching part drawn
    /// smaller than its picture shows only the middle of it (`part`, in the region's untrimmed points; empty for the
    /// whole), one to one with the ends: squeezed, it would be drawn from a coarse mipmap, blurred and lighter than
    /// its ends.
    struct Piece {
        int region = 0;
        Rect rect;
        Rect part{};
    };

    /// The middle `drawn` points of a stretching part `size` points long, as its start and length; all of it when
    /// it is drawn at least that long.
    [[nodiscard]] static std::pair<float, float> middleOf(float size, float drawn);

    [[nodiscard]] float width() const override { return width_; }
    [[nodiscard]] float height() const override { return height_; }
    void setWidth(float width) override;
    void setHeight(float height) override;
    [[nodiscard]] float textureScale() const { return textureScale_; }
    void setTextureScale(float scale);
    /// "none", "bilinear" or "trilinear".
    [[nodiscard]] const std::string& smoothing() const { return smoothing_; }
    void setSmoothing(std::string smoothing);
    [[nodiscard]] std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t color);
    [[nodiscard]] bool useSeparateBatch() const { return useSeparateBatch_; }
    void setUseSeparateBatch(bool batch);
    /// Back to the natural size: the frame's size times the texture scale.
    void readjustSize();

    /// Lays the pieces out when something changed since the last layout.
    void validate();
    /// The pieces of the last layout, in drawing order.
    [[nodiscard]] const std::vector<Piece>& pieces() const { return pieces_; }
    [[nodiscard]] bool isLayoutPending() const { return propertiesChanged_ || layoutChanged_ || renderingChanged_; }
    /// The child images of child-image mode, one per region (none before the first layout).
    [[nodiscard]] const std::vector<std::shared_ptr<Image>>& regionImages() const { return images_; }

    [[nodiscard]] Rect bounds(const DisplayObject* targetSpace) const override;
    [[nodiscard]] DisplayObject* hitTest(Point local) override;
    void render(Painter& painter) override;

    /// One cell of a cut, as a region of `source` in the untrimmed picture's units. A trimmed source lacks part of its
    /// picture: the region then holds what the cell keeps of it, and its frame is the whole cell, so that the piece
    /// draws the kept part where it stood.
    [[nodiscard]] static std::shared_ptr<Texture> cutCell(const std::shared_ptr<Texture>& source, Rect cell);
    /// The untrimmed picture's size.
    [[nodiscard]] static Point untrimmedSize(const Texture& source);

protected:
    SlicedImage() = default;
    /// Takes a new frame from the source texture and marks the layout; the requested size stays.
    void setFrameFrom(const Texture& source);
    [[nodiscard]] const Rect& frame() const { return frame_; }
    [[nodiscard]] virtual int regionCount() const = 0;
    [[nodiscard]] virtual const std::shared_ptr<Texture>& region(int index) const = 0;
    /// The pieces for the current size, each only where it has room.
    [[nodiscard]] virtual std::vector<Piece> layoutPieces() const = 0;
    void texturesChanged() { layoutChanged_ = renderingChanged_ = true; }

private:
    void refreshImages();
    [[nodiscard]] TextureSmoothing smoothingMode() const;

    bool propertiesChanged_ = true;
    bool layoutChanged_ = true;
    bool renderingChanged_ = true;
    Rect frame_;
    float width_ = std::nanf("");
    float height_ = std::nanf("");
    float textureScale_ = 1;
    std::string smoothing_ = "none";
    std::uint32_t color_ = 0xFFFFFF;
    bool useSeparateBatch_ = true;
    std::vector<Piece> pieces_;
    std::vector<std::shared_ptr<Image>> images_;
};

} // namespace tovik
