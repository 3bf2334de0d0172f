#pragma once

#include <array>
#include <cstdint>

#include "platform/render/Filter.h"

namespace tovik {

/// Recolours what it filters by a 4x5 colour matrix on straight (not premultiplied) colours: each output channel of
/// red, green, blue and alpha is the dot product of one row with (r, g, b, a) in 0 to 255, plus the row's fifth value,
/// which is also in 0 to 255. The adjustments below each apply after what the matrix already does.
class ColorMatrixFilter : public Filter {
public:
    using Matrix = std::array<float, 20>;
    static constexpr Matrix identity{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    explicit ColorMatrixFilter(const Matrix& matrix = identity) : matrix_(matrix) {}

    [[nodiscard]] const Matrix& matrix() const { return matrix_; }
    void setMatrix(const Matrix& matrix) { matrix_ = matrix; }
    void reset() { matrix_ = identity; }
    /// Applies `then` after the current matrix.
    ColorMatrixFilter& concat(const Matrix& then);

    /// -1 to 1: adds up to the full range to every channel.
    ColorMatrixFilter& adjustBrightness(float value);
    /// -1 to 1: spreads or gathers the channels round the middle grey.
    ColorMatrixFilter& adjustContrast(float value);
    /// -1 to 1: turns the hue by up to half a circle either way.
    ColorMatrixFilter& adjustHue(float value);
    /// -1 to 1: -1 is grey, 0 unchanged, 1 doubly saturated.
    ColorMatrixFilter& adjustSaturation(float value);
    /// Shades of grey by luminance.
    ColorMatrixFilter& greyscale() { return adjustSaturation(-1); }
    /// Mixes in a colour (0xRRGGBB) by the luminance, by `amount` from 0 to 1.
    ColorMatrixFilter& tint(std::uint32_t color, float amount = 1);

    [[nodiscard]] std::string_view fragmentShader() const override;
    void setUniforms(FilterUniforms& uniforms) const override;

private:
    Matrix matrix_;
};

} // namespace tovik
