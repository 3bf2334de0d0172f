#pragma once

#include <span>
#include <string_view>

namespace tovik {

/// Where a filter puts the values its shader reads.
class FilterUniforms {
public:
    virtual ~FilterUniforms() = default;
    /// One to four values set a float or a vector; sixteen set a 4x4 matrix, given column by column.
    virtual void set(const char* name, std::span<const float> values) = 0;
};

/// An effect through which an object and everything below it is drawn. The painter draws the subtree into an
/// offscreen texture at screen resolution and then draws that texture once, through the filter's fragment shader.
///
/// The shader is GLSL ES 3.00 without its version line. It receives `uniform sampler2D uTexture` (the subtree's
/// picture, alpha premultiplied), `in vec2 vUv` and `in vec4 vColor` (the object's opacity, premultiplied), and writes
/// `out vec4 fragColor`, premultiplied.
class Filter {
public:
    virtual ~Filter();

    /// How far the effect reaches beyond the object's bounds, in stage units.
    [[nodiscard]] virtual float padding() const { return 0; }
    /// The fragment shader; the painter compiles each distinct text once.
    [[nodiscard]] virtual std::string_view fragmentShader() const = 0;
    /// Sets the shader's own uniforms before the filtered picture is drawn.
    virtual void setUniforms(FilterUniforms& uniforms) const = 0;
};

} // namespace tovik
