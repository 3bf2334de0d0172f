/*
 * Holds one colour matrix and folds each adjustment into it, so a long chain costs the shader no
 * more per pixel than a single change. The adjusting methods build a matrix of their own and pass
 * it to `concat`, which returns the filter for chaining. When drawing, `setUniforms` splits the
 * result into the 4x4 part and the offsets that the shader reads.
 */
#include "platform/render/ColorMatrixFilter.h"

#include <cmath>
#include <numbers>

namespace tovik {
namespace {
// The eye's weights of the three channels in luminance.
constexpr float lumaR = 0.299f, lumaG = 0.587f, lumaB = 0.114f;

// The picture arrives premultiplied, so colours are divided by alpha first, except where alpha is
// 0. A red of 0.25 at alpha 0.5 is a straight 0.5. After the matrix, colours are multiplied by the
// new alpha, which may differ from the old.
constexpr const char* shader = R"(
uniform sampler2D uTexture;
uniform mat4 uMatrix;
uniform vec4 uOffset;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTexture, vUv);
    if (c.a > 0.0) {
        c.rgb /= c.a;
    }
    c = clamp(uMatrix * c + uOffset, 0.0, 1.0);
    fragColor = vec4(c.rgb * c.a, c.a) * vColor;
}
)";
} // namespace

// Multiplies as if both matrices had a fifth row of 0, 0, 0, 0, 1, so old offsets pass through
// `then` as well. Brightness 0.2 followed by contrast 1 gives an offset of 2 * 51 - 128 = -26; the
// other order gives -128 + 51 = -77.
ColorMatrixFilter& ColorMatrixFilter::concat(const Matrix& then) {
    // A separate result, because every output row still reads the old `matrix_`.
    Matrix out{};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            float sum = col == 4 ? then[row * 5 + 4] : 0;
            for (int k = 0; k < 4; ++k) {
                sum += then[row * 5 + k] * matrix_[k * 5 + col];
            }
            out[row * 5 + col] = sum;
        }
    }
    matrix_ = out;
    return *this;
}

ColorMatrixFilter& ColorMatrixFilter::adjustBrightness(float value) {
    const float v = value * 255;
    return concat({1, 0, 0, 0, v, 0, 1, 0, 0, v, 0, 0, 1, 0, v, 0, 0, 0, 1, 0});
}

ColorMatrixFilter& ColorMatrixFilter::adjustContrast(float value) {
    const float s = value + 1;
    // The offset holds 128 in place. At value 1, 128 stays 128 and 64 falls to 0; at -1 every
    // channel becomes 128.
    const float o = 128 * (1 - s);
    return concat({s, 0, 0, 0, o, 0, s, 0, 0, o, 0, 0, s, 0, o, 0, 0, 0, 1, 0});
}

ColorMatrixFilter& ColorMatrixFilter::adjustHue(float value) {
    // A turn about the grey axis that keeps the luminance.
    const float angle = value * std::numbers::pi_v<float>;
    const float c = std::cos(angle), s = std::sin(angle);
    // The first three values of each colour row add up to 1 at any angle, so greys stay as they
    // are. Angle 0 gives the identity.
    return concat({lumaR + c * (1 - lumaR) - s * lumaR,
                   lumaG - c * lumaG - s * lumaG,
                   lumaB - c * lumaB + s * (1 - lumaB),
                   0,
                   0,
                   lumaR - c * lumaR + s * 0.143f,
                   lumaG + c * (1 - lumaG) + s * 0.140f,
                   lumaB - c * lumaB - s * 0.283f,
                   0,
                   0,
                   lumaR - c * lumaR - s * (1 - lumaR),
                   lumaG - c * lumaG + s * lumaG,
                   lumaB + c * (1 - lumaB) + s * lumaB,
                   0,
                   0,
                   0,
                   0,
                   0,
                   1,
                   0});
}

ColorMatrixFilter& ColorMatrixFilter::adjustSaturation(float value) {
    const float s = value + 1;
    // Each channel becomes `s` parts of itself and `i` parts of luminance. At -1 only luminance is
    // left, so pure red turns to about 76 in all three channels.
    const float i = 1 - s;
    const float r = i * lumaR, g = i * lumaG, b = i * lumaB;
    return concat({r + s, g, b, 0, 0, r, g + s, b, 0, 0, r, g, b + s, 0, 0, 0, 0, 0, 1, 0});
}

ColorMatrixFilter& ColorMatrixFilter::tint(std::uint32_t color, float amount) {
    const float r = static_cast<float>((color >> 16) & 0xFF) / 255 * amount;
    const float g = static_cast<float>((color >> 8) & 0xFF) / 255 * amount;
    const float b = static_cast<float>(color & 0xFF) / 255 * amount;
    // Each channel keeps this share of itself. With amount 1 and 0xFF8000, white becomes 255, 128,
    // 0 and black stays black.
    const float q = 1 - amount;
    return concat({q + r * lumaR,
                   r * lumaG,
                   r * lumaB,
                   0,
                   0,
                   g * lumaR,
                   q + g * lumaG,
                   g * lumaB,
                   0,
                   0,
                   b * lumaR,
                   b * lumaG,
                   q + b * lumaB,
                   0,
                   0,
                   0,
                   0,
                   0,
                   1,
                   0});
}

std::string_view ColorMatrixFilter::fragmentShader() const {
    return shader;
}

void ColorMatrixFilter::setUniforms(FilterUniforms& uniforms) const {
    // Column by column for the shader; the offsets from 0-255 to 0-1.
    float m[16];
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            // Turns rows into columns: `matrix_[1]`, row 0 and column 1, lands in `m[4]`. These
            // factors need no scaling, as input and output share one range.
            m[col * 4 + row] = matrix_[row * 5 + col];
        }
    }
    const float offset[4] = {matrix_[4] / 255, matrix_[9] / 255, matrix_[14] / 255, matrix_[19] / 255};
    uniforms.set("uMatrix", m);
    uniforms.set("uOffset", offset);
}

} // namespace tovik
