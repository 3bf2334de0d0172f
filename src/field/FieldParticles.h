#pragma once

#include "platform/core/Random.h"
#include "platform/display/Geometry.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace tovik {

class ParticleSystem;
class Sprite;

/// The field's particle effects: the trail behind the flying bubble, the burst where matched bubbles pop, and a burst
/// over each of the five baskets as a bubble lands. They move with the field's frame step and draw from a source of
/// chance of their own, so that the game plays the same with or without them. An effect whose configuration or
/// texture is missing is simply left out.
class FieldParticles {
public:
    /// Makes a particle system from an embedded configuration and a particle texture key, drawing from `random`; none
    /// when either is missing.
    using Maker = std::function<std::shared_ptr<ParticleSystem>(const std::string& config, const std::string& texture,
                                                                Random* random)>;

    static constexpr int TRAIL_MAX_PARTICLES = 100;
    static constexpr float TRAIL_TANGENTIAL_ACCELERATION = 100;
    /// Seconds that a basket burst emits.
    static constexpr double BASKET_BURST_SECONDS = 1;

    /// Builds every effect and puts all but the trail on `layer`; the trail waits for `addTrail`.
    void build(const Maker& maker, Sprite& layer);
    /// Puts the trail on `layer` (again) with its emitter at `at`; it starts only when a shot is fired.
    void addTrail(Sprite& layer, Point at);

    void startTrail(std::uint32_t rgb);
    void moveTrail(Point at);
    void stopTrail();

    void startPops();
    void movePop(Point at, std::uint32_t rgb);
    void stopPops();

    /// Basket 0 to 4 from the left bursts in the landed bubble's colour.
    void burstBasket(int basket, std::uint32_t rgb);

    void advance(double seconds);
    void dispose();

    [[nodiscard]] ParticleSystem* trail() const { return trail_.get(); }
    [[nodiscard]] ParticleSystem* pop() const { return pop_.get(); }
    [[nodiscard]] ParticleSystem* basket(int index) const;

private:
    Random random_{0x6669656C64};
    std::shared_ptr<ParticleSystem> trail_;
    std::shared_ptr<ParticleSystem> pop_;
    std::array<std::shared_ptr<ParticleSystem>, 5> baskets_;
};

} // namespace tovik
