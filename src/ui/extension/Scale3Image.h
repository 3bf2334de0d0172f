#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/render/Texture.h"
#include "ui/extension/SlicedImage.h"

namespace tovik {

/// One texture cut along one direction into a first cap, a stretching middle and a third cap.
class Scale3Textures final {
public:
    static constexpr const char* DIRECTION_HORIZONTAL = "horizontal";
    static constexpr const char* DIRECTION_VERTICAL = "vertical";

    /// Any direction but "vertical" cuts across.
    Scale3Textures(std::shared_ptr<Texture> texture, float firstRegionSize, float secondRegionSize,
                   std::string direction = DIRECTION_HORIZONTAL);

    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return texture_; }
    [[nodiscard]] float firstRegionSize() const { return first_; }
    [[nodiscard]] float secondRegionSize() const { return second_; }
    [[nodiscard]] const std::string& direction() const { return direction_; }
    [[nodiscard]] bool isVertical() const { return direction_ == DIRECTION_VERTICAL; }
    [[nodiscard]] const std::shared_ptr<Texture>& region(int index) const { return regions_[index]; }

private:
    std::shared_ptr<Texture> texture_;
    float first_;
    float second_;
    std::string direction_;
    std::array<std::shared_ptr<Texture>, 3> regions_;
};

/// A picture drawn at any length from a three-slice cut. Across, the whole picture is scaled to the cross size and
/// the caps keep their proportion to it (the texture scale plays no part there); along, the middle stretches. Too
/// short for its caps, both caps give up half the shortfall and the middle is left out.
class Scale3Image : public SlicedImage {
public:
    /// Throws for null textures.
    explicit Scale3Image(std::shared_ptr<Scale3Textures> textures, float textureScale = 1);

    [[nodiscard]] const std::shared_ptr<Scale3Textures>& textures() const { return textures_; }
    void setTextures(std::shared_ptr<Scale3Textures> textures);

protected:
    void created() override;
    [[nodiscard]] int regionCount() const override { return 3; }
    [[nodiscard]] const std::shared_ptr<Texture>& region(int index) const override { return textures_->region(index); }
    [[nodiscard]] std::vector<Piece> layoutPieces() const override;

private:
    std::shared_ptr<Scale3Textures> textures_;
};

} // namespace tovik
