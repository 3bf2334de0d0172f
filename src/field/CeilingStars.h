#pragma once

#include "platform/display/Sprite.h"

#include <functional>
#include <memory>

namespace tovik {

class Texture;

/// The pulsing row of stars along the ceiling that marks the line to clear. One pulse takes 126 frames; the row of
/// 19 stars reaches past the field's right edge.
class CeilingStars : public Sprite {
public:
    static constexpr int COUNT = 19;

    /// Without a texture the row keeps its pulse and draws nothing.
    explicit CeilingStars(std::shared_ptr<Texture> star = nullptr) : star_(std::move(star)) {}

    /// One frame of the pulse; the elapsed time is not used.
    void advanceFrame();
    [[nodiscard]] float starScale() const { return scale_; }
    [[nodiscard]] double phase() const { return phase_; }

protected:
    void created() override;

private:
    std::shared_ptr<Texture> star_;
    double phase_ = 0;
    float scale_ = 1.1f;
};

} // namespace tovik
