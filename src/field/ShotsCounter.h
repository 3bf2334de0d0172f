#pragma once

#include "platform/display/Sprite.h"

#include <memory>

namespace tovik {

class Image;
class Texture;
class TextSprite;

/// The disc beside the cannon that shows the shots left, 61 units across and centred on its position.
class ShotsCounter : public Sprite {
public:
    static constexpr float SIZE = 61;
    /// The face of the game's layouts.
    static constexpr const char* FONT = "Marvin";

    /// Without a disc picture only the number shows.
    explicit ShotsCounter(std::shared_ptr<Texture> disc) : disc_(std::move(disc)) {}

    void setShots(int shots);
    [[nodiscard]] int shots() const { return shots_; }

protected:
    void created() override;

private:
    std::shared_ptr<Texture> disc_;
    std::shared_ptr<TextSprite> number_;
    int shots_ = -1;
};

} // namespace tovik
