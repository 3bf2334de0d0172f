#pragma once

#include <cstdint>
#include <memory>

namespace tovik {

class Image;
class Sprite;
class Texture;

/// The side borders of the play field: a base strip just outside each edge, and outside it a tinted strip (mirrored
/// on the left), each repeated down the field's height. They show wherever the screen is wider than the field.
class FieldBorders {
public:
    /// The tinted strips, left and right, for whoever retints them.
    struct Tinted {
        std::shared_ptr<Image> left;
        std::shared_ptr<Image> right;
    };

    /// Adds the four strips to `layer` in drawing order: the tinted ones, then the base ones over their inner
    /// edges. A missing texture leaves its strips out.
    static Tinted addTo(Sprite& layer, const std::shared_ptr<Texture>& base, const std::shared_ptr<Texture>& tinted,
                        std::uint32_t tint, float fieldWidth, float fieldHeight);
};

} // namespace tovik
