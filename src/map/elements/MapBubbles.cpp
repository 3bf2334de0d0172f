/*
 * Puts an invisible box of fixed size and a running particle system into one sprite. The particles
 * need both the configuration, parsed once per run, and a texture; without either, only the box
 * remains. The system is driven by the shared clock from created() until dispose().
 */
#include "map/elements/MapBubbles.h"

#include <optional>

#include "assets/store/Assets.h"
#include "assets/store/EmbeddedFiles.h"
#include "platform/core/Log.h"
#include "platform/display/Quad.h"
#include "platform/motion/AnimationClock.h"
#include "platform/particles/ParticleSystem.h"

namespace tovik {
namespace {

/// The play field's bubble configuration, read once for the whole run.
const std::optional<ParticleConfig>& bubbleConfig() {
    // A failed read is kept as well, so the warning is logged once and not for each column.
    static const std::optional<ParticleConfig> config = [] {
        std::string error;
        const auto text = EmbeddedFiles::text("BubbleConfig", &error);
        auto read = text ? readParticleConfig(*text, "BubbleConfig", &error) : std::nullopt;
        if (!read) {
            log::warn("the map's rising bubbles have no configuration: {}", error);
        }
        return read;
    }();
    return config;
}

} // namespace

MapBubbles::MapBubbles() {
    setTouchable(false);
}

void MapBubbles::created() {
    Sprite::created();
    auto area = make<Quad>(COLUMN_WIDTH, COLUMN_HEIGHT);
    // The pivot at the middle of the bottom edge makes the box span -100 to 100 across and -800 to
    // 0 down.
    area->setPivot(COLUMN_WIDTH / 2, COLUMN_HEIGHT);
    area->setVisible(false);
    addChild(area);

    const auto& config = bubbleConfig();
    auto texture = Assets::hasInstance() ? Assets::instance().getTexture("particle_bubble") : nullptr;
    if (!config || !texture) {
        return;
    }
    particles_ = make<ParticleSystem>(*config, std::move(texture));
    particles_->setScale(PARTICLE_SCALE);
    addChild(particles_);
    AnimationClock::shared().add(particles_);
    particles_->start();
}

void MapBubbles::dispose() {
    // There is nothing to take off the clock when created() stopped short of making the particles.
    if (particles_) {
        AnimationClock::shared().remove(particles_.get());
        particles_.reset();
    }
    Sprite::dispose();
}

} // namespace tovik
