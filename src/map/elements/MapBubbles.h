#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace tovik {

class ParticleSystem;

/// A column of bubbles rising from its origin, drawn by a particle system with the play field's bubble
/// configuration. Its bounds are fixed, 100 units to either side and 800 units up, so that the culling layer sees the
/// column whatever its particles do.
class MapBubbles : public Sprite {
public:
    static constexpr float COLUMN_WIDTH = 200;
    static constexpr float COLUMN_HEIGHT = 800;
    static constexpr float PARTICLE_SCALE = 3;

    MapBubbles();

    /// None when the configuration or the texture is missing.
    [[nodiscard]] const std::shared_ptr<ParticleSystem>& particles() const { return particles_; }

    void dispose() override;

protected:
    void created() override;

private:
    std::shared_ptr<ParticleSystem> particles_;
};

} // namespace tovik
