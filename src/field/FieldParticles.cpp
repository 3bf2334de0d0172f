/*
 * Builds the field's emitters through a maker passed in, then steers them by position, colour,
 * start and stop. The maker may return none for an effect, so each later call tests its pointer
 * and does nothing for one left out. All the emitters draw from the one generator held here, and
 * they move on only when `advance` is called.
 */
#include "field/FieldParticles.h"

#include "platform/display/Sprite.h"
#include "platform/particles/ParticleSystem.h"

namespace tovik {
namespace {

struct BasketEmitter {
    Point at;
    float spread = 0;
};

// Over each basket's mouth; the wider outer baskets spread their sparks wider.
constexpr std::array<BasketEmitter, 5> kBaskets{{
    {{67, 890}, 40},
    {{194, 920}, 30},
    {{320, 930}, 20},
    {{446, 920}, 30},
    {{573, 890}, 40},
}};

// The finish colour keeps the alpha already in the configuration, so a recoloured effect still
// fades as configured; only its red, green and blue change.
void colour(ParticleSystem& system, std::uint32_t rgb) {
    system.setStartColor(ParticleColor::fromRgb(rgb));
    system.setFinishColor(ParticleColor::fromRgb(rgb, system.config().finishColor.alpha));
}

// Trail and pop share this recipe but are separate systems, so one can be stopped or recoloured
// while the other runs.
std::shared_ptr<ParticleSystem> bubbleEmitter(const FieldParticles::Maker& maker, Random* random) {
    auto system = maker("BubbleConfig", "bubble_1", random);
    if (system) {
        system->setMaxParticles(FieldParticles::TRAIL_MAX_PARTICLES);
        system->config().tangentialAcceleration = FieldParticles::TRAIL_TANGENTIAL_ACCELERATION;
        system->setTouchable(false);
    }
    return system;
}

} // namespace

void FieldParticles::build(const Maker& maker, Sprite& layer) {
    if (!maker) {
        return;
    }
    trail_ = bubbleEmitter(maker, &random_);
    pop_ = bubbleEmitter(maker, &random_);
    for (std::size_t i = 0; i < kBaskets.size(); ++i) {
        auto system = maker("BubbleFireConfig", "bubble_2", &random_);
        if (!system) {
            // The slot stays empty rather than closing up, so the index still names the same
            // basket: without number 2, number 3 is still the one at x 446.
            continue;
        }
        system->setTouchable(false);
        system->setEmitterX(kBaskets[i].at.x);
        system->setEmitterY(kBaskets[i].at.y);
        system->setEmitterXVariance(kBaskets[i].spread);
        layer.addChild(system);
        // Moved last, since the lines above still use the pointer; the layer and the slot then
        // both own the system.
        baskets_[i] = std::move(system);
    }
    // Added after the baskets, which puts the pops above them in the layer's order.
    if (pop_) {
        layer.addChild(pop_);
    }
}

void FieldParticles::addTrail(Sprite& layer, Point at) {
    if (!trail_) {
        return;
    }
    trail_->setEmitterX(at.x);
    trail_->setEmitterY(at.y);
    // A trail already on this layer keeps its place among the children; only its emitter moves.
    if (trail_->parent() != &layer) {
        layer.addChild(trail_);
    }
}

void FieldParticles::startTrail(std::uint32_t rgb) {
    if (trail_) {
        // Coloured before the start, so that the first sparks already have the new shot's colour.
        colour(*trail_, rgb);
        trail_->start();
    }
}

void FieldParticles::moveTrail(Point at) {
    if (trail_) {
        trail_->setEmitterX(at.x);
        trail_->setEmitterY(at.y);
    }
}

void FieldParticles::stopTrail() {
    if (trail_) {
        trail_->stop();
    }
}

void FieldParticles::startPops() {
    if (pop_) {
        pop_->start();
    }
}

void FieldParticles::movePop(Point at, std::uint32_t rgb) {
    if (pop_) {
        pop_->setEmitterX(at.x);
        pop_->setEmitterY(at.y);
        colour(*pop_, rgb);
    }
}

void FieldParticles::stopPops() {
    if (pop_) {
        pop_->stop();
    }
}

void FieldParticles::burstBasket(int basket, std::uint32_t rgb) {
    if (auto* system = this->basket(basket)) {
        colour(*system, rgb);
        system->start(BASKET_BURST_SECONDS);
    }
}

// An index outside 0 to 4 gives null, which `burstBasket` takes as nothing to do. The signed check
// comes before the cast, as -1 would otherwise turn into a huge index.
ParticleSystem* FieldParticles::basket(int index) const {
    return index >= 0 && index < static_cast<int>(baskets_.size()) ? baskets_[static_cast<std::size_t>(index)].get()
                                                                   : nullptr;
}

// Runs the trail whether or not it has been put on a layer.
void FieldParticles::advance(double seconds) {
    for (auto* system : {trail_.get(), pop_.get()}) {
        if (system) {
            system->advanceTime(seconds);
        }
    }
    for (const auto& system : baskets_) {
        if (system) {
            system->advanceTime(seconds);
        }
    }
}

void FieldParticles::dispose() {
    for (auto* system : {trail_.get(), pop_.get()}) {
        if (system) {
            system->removeFromParent();
            system->dispose();
        }
    }
    for (const auto& system : baskets_) {
        if (system) {
            system->removeFromParent();
            system->dispose();
        }
    }
    // With the pointers gone, later calls to start, move or advance do nothing, and a second
    // `dispose` finds nothing to release.
    trail_.reset();
    pop_.reset();
    baskets_ = {};
}

} // namespace tovik
