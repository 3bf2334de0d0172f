#pragma once

#include <string>
#include <string_view>

namespace tovik {

/// A linked vertex and fragment shader pair of the batching renderer. Every program takes the same vertex layout:
/// `aPosition` (stage units), `aUv` and `aColor` (premultiplied), with `uProjection` from stage units to clip space.
class ShaderProgram {
public:
    /// Compiles and links; throws `std::runtime_error` with the compiler's log when that fails.
    ShaderProgram(std::string_view fragmentSource, std::string_view what);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    [[nodiscard]] unsigned name() const { return program_; }
    /// -1 when the program has no such uniform.
    [[nodiscard]] int uniform(const char* name) const;
    /// The context is gone: drop the name without deleting it.
    void forget() { program_ = 0; }

    static constexpr int positionAttribute = 0;
    static constexpr int uvAttribute = 1;
    static constexpr int colorAttribute = 2;

private:
    unsigned program_ = 0;
};

} // namespace tovik
