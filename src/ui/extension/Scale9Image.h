#pragma once

#include <array>
#include <memory>

#include "platform/display/Geometry.h"
#include "platform/render/Texture.h"
#include "ui/extension/SlicedImage.h"

namespace tovik {

/// One texture cut by a grid into nine regions, which any number of nine-slice images may share. The grid is the
/// centre cell in texture units: x is the left column's width, y the top row's height, then the centre's size.
class Scale9Textures final {
public:
    enum Region {
        TopLeft,
        TopCenter,
        TopRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        BottomLeft,
        BottomCenter,
        BottomRight
    };

    Scale9Textures(std::shared_ptr<Texture> texture, Rect scale9Grid);

    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return texture_; }
    [[nodiscard]] const Rect& scale9Grid() const { return grid_; }
    [[nodiscard]] const std::shared_ptr<Texture>& region(Region region) const { return regions_[region]; }
    /// Frees the nine regions and the source: the cut owns its source.
    void dispose();

private:
    std::shared_ptr<Texture> texture_;
    Rect grid_;
    std::array<std::shared_ptr<Texture>, 9> regions_;
};

/// A picture drawn at any size from a nine-slice cut: the corners keep their size (times the texture scale), the
/// edges stretch along, the centre both ways. Too small for its ends, both ends of an axis give up half the
/// shortfall each and the centre is left out.
class Scale9Image : public SlicedImage {
public:
    /// Throws for null textures.
    explicit Scale9Image(std::shared_ptr<Scale9Textures> textures, float textureScale = 1);

    [[nodiscard]] const std::shared_ptr<Scale9Textures>& textures() const { return textures_; }
    /// Throws for null textures and keeps the old ones; the requested size stays.
    void setTextures(std::shared_ptr<Scale9Textures> textures);

protected:
    void created() override;
    [[nodiscard]] int regionCount() const override { return 9; }
    [[nodiscard]] const std::shared_ptr<Texture>& region(int index) const override;
    [[nodiscard]] std::vector<Piece> layoutPieces() const override;

private:
    std::shared_ptr<Scale9Textures> textures_;
};

} // namespace tovik
