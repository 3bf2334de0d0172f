/*
 * Simulates particles from a ParticleConfig and draws them as textured quads. start grants
 * emission time; advanceTime ages and moves the living, then spends the time on births through
 * emit; render turns what is left into triangles. emit makes a particle's random draws once, at
 * birth, and move applies the resulting rates, while gravity, emitter type and emitter position
 * are read afresh at each step. The time left and the emission debt carry over between frames, and
 * the complete event leaves from advanceTime.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/core/Random.h"

namespace tovik {
namespace {

constexpr float degrees = std::numbers::pi_v<float> / 180;
// Four corners a particle, and 16-bit indices.
constexpr std::size_t particlesPerBatch = 65536 / 4;

// Variance and the drift over a lifetime can push a channel outside 0 to 1, hence the clamp.
// Adding 0.5 rounds to the nearest: 0.5 becomes 127.5, then 128. Opacity is not packed; render
// passes it on its own.
std::uint32_t packed(const ParticleColor& c) {
    const auto channel = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    return channel(c.red) << 16 | channel(c.green) << 8 | channel(c.blue);
}

// A braced list is evaluated from left to right, so the channels take their random numbers in a
// fixed order and a seed repeats its colours.
ParticleColor varied(const ParticleColor& value, const ParticleColor& variance, auto&& vary) {
    return {vary(value.red, variance.red), vary(value.green, variance.green), vary(value.blue, variance.blue),
            vary(value.alpha, variance.alpha)};
}

} // namespace

ParticleSystem::ParticleSystem(ParticleConfig config, std::shared_ptr<Texture> texture, Random* random)
    : config_(std::move(config)), texture_(std::move(texture)),
      random_(random != nullptr ? random : &Random::shared()) {
    // A negative limit would turn into a huge number in the casts to size_t.
    config_.maxParticles = std::max(0, config_.maxParticles);
    setBlendMode(config_.blendMode);
}

// A second start replaces the time left and does not add to it. Infinity stays infinite when
// advanceTime subtracts from it, so such an emission ends only through stop or dispose.
void ParticleSystem::start(std::optional<double> duration) {
    const double seconds = duration.value_or(config_.duration);
    emitting_ = seconds > 0 ? seconds : std::numeric_limits<double>::infinity();
    completePending_ = true;
}

// Sends no event itself: completePending_ stays set, and the next advanceTime that finds no
// particles dispatches it. The debt is dropped so that a later start does not begin with old
// births.
void ParticleSystem::stop(bool clear) {
    emitting_ = 0;
    emissionDebt_ = 0;
    if (clear) {
        particles_.clear();
        setRequiresRedraw();
    }
}

void ParticleSystem::setMaxParticles(int count) {
    config_.maxParticles = std::max(0, count);
    if (particles_.size() > static_cast<std::size_t>(config_.maxParticles)) {
        // Cuts from the end of the list, which is not strictly by age, since advanceTime fills
        // gaps with the last particle.
        particles_.resize(static_cast<std::size_t>(config_.maxParticles));
    }
}

// Value 10 with variance 5 and a draw of 0.75 gives 10 + 5 * 0.5 = 12.5. A variance of 0 takes no
// random number, so changing one from or to 0 shifts all later draws of the same seed.
float ParticleSystem::vary(float value, float variance) {
    return variance == 0 ? value : value + variance * static_cast<float>(random_->next() * 2 - 1);
}

// Here age is how long ago, within the current frame, the particle was due. The order of the draws
// decides which random number goes to which property, so reordering them changes the picture for a
// given seed.
void ParticleSystem::emit(float age) {
    Particle p;
    p.lifespan = std::max(0.0f, vary(config_.lifespan, config_.lifespanVariance));
    // Such a particle would already be dead. The test also keeps a lifespan of 0 away from the
    // divisions below.
    if (p.lifespan <= age) {
        return;
    }
    p.x = vary(emitterX_, config_.sourceVariance.x);
    p.y = vary(emitterY_, config_.sourceVariance.y);
    p.startX = emitterX_;
    p.startY = emitterY_;
    const float angle = vary(config_.emitAngle, config_.emitAngleVariance) * degrees;
    const float speed = vary(config_.speed, config_.speedVariance);
    p.velocityX = speed * std::cos(angle);
    p.velocityY = speed * std::sin(angle);
    p.radialAcceleration = vary(config_.radialAcceleration, config_.radialAccelerationVariance);
    p.tangentialAcceleration = vary(config_.tangentialAcceleration, config_.tangentialAccelerationVariance);
    p.emitRadius = vary(config_.maxRadius, config_.maxRadiusVariance);
    // Rates are per second over the drawn lifespan: from radius 100 to 20 in 2 seconds is -40.
    p.emitRadiusDelta = (vary(config_.minRadius, config_.minRadiusVariance) - p.emitRadius) / p.lifespan;
    p.emitRotation = angle;
    p.emitRotationDelta = vary(config_.rotatePerSecond, config_.rotatePerSecondVariance) * degrees;
    const float startSize = std::max(0.1f, vary(config_.startSize, config_.startSizeVariance));
    const float finishSize = std::max(0.1f, vary(config_.finishSize, config_.finishSizeVariance));
    p.size = startSize;
    p.sizeDelta = (finishSize - startSize) / p.lifespan;
    const float startRotation = vary(config_.rotationStart, config_.rotationStartVariance) * degrees;
    const float endRotation = vary(config_.rotationEnd, config_.rotationEndVariance) * degrees;
    p.rotation = startRotation;
    p.rotationDelta = (endRotation - startRotation) / p.lifespan;
    const auto draw = [this](float value, float variance) { return vary(value, variance); };
    p.color = varied(config_.startColor, config_.startColorVariance, draw);
    const ParticleColor finish = varied(config_.finishColor, config_.finishColorVariance, draw);
    p.colorDelta = {(finish.red - p.color.red) / p.lifespan, (finish.green - p.color.green) / p.lifespan,
                    (finish.blue - p.color.blue) / p.lifespan, (finish.alpha - p.color.alpha) / p.lifespan};
    // Catches the particle up to the present, so that births of one frame are spread along their
    // paths instead of leaving in a clump.
    move(p, age);
    particles_.push_back(p);
}

// Callers have checked that the particle outlives the step.
void ParticleSystem::move(Particle& p, float seconds) const {
    p.age += seconds;
    if (config_.emitterType == EmitterType::Radial) {
        p.emitRotation += p.emitRotationDelta * seconds;
        p.emitRadius += p.emitRadiusDelta * seconds;
        // Computed afresh from angle and radius, which overwrites the start position drawn in
        // emit. At angle 0 the particle sits one radius to the left of the emitter.
        p.x = emitterX_ - std::cos(p.emitRotation) * p.emitRadius;
        p.y = emitterY_ - std::sin(p.emitRotation) * p.emitRadius;
    } else {
        const float dx = p.x - p.startX;
        const float dy = p.y - p.startY;
        // The lower limit avoids a division by zero at the birthplace. There dx and dy are 0, so
        // radial and tangential acceleration have no effect.
        const float distance = std::max(0.01f, std::hypot(dx, dy));
        const float radialX = dx / distance;
        const float radialY = dy / distance;
        // The tangent is the radial direction turned by a quarter: for a particle straight to the
        // right, (1, 0), it is (0, 1), which is downwards.
        const float ax = config_.gravity.x + radialX * p.radialAcceleration - radialY * p.tangentialAcceleration;
        const float ay = config_.gravity.y + radialY * p.radialAcceleration + radialX * p.tangentialAcceleration;
        p.velocityX += ax * seconds;
        p.velocityY += ay * seconds;
        p.x += p.velocityX * seconds;
        p.y += p.velocityY * seconds;
    }
    p.size += p.sizeDelta * seconds;
    p.rotation += p.rotationDelta * seconds;
    p.color.red += p.colorDelta.red * seconds;
    p.color.green += p.colorDelta.green * seconds;
    p.color.blue += p.colorDelta.blue * seconds;
    p.color.alpha += p.colorDelta.alpha * seconds;
}

void ParticleSystem::advanceTime(double seconds) {
    // Written as a negation so that NaN is refused too.
    if (!(seconds > 0) || isDisposed()) {
        return;
    }
    const auto dt = static_cast<float>(seconds);
    const bool hadParticles = !particles_.empty();
    // The dead make room by swapping with the last; the order stays the same for the same seed.
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        if (p.age + dt >= p.lifespan) {
            // The particle moved in from the end has not been advanced yet, so i stays where it
            // is.
            p = particles_.back();
            particles_.pop_back();
        } else {
            move(p, dt);
            ++i;
        }
    }
    if (emitting_ > 0 && config_.maxParticles > 0 && config_.lifespan > 0) {
        const double interval = static_cast<double>(config_.lifespan) / config_.maxParticles;
        const double emitted = std::min(seconds, emitting_);
        // After a long pause no more than a full set is born at once.
        emissionDebt_ = std::min(emissionDebt_ + emitted, interval * config_.maxParticles);
        // With an interval of 0.02 and a debt of 0.05, births get the ages 0.05, 0.03 and 0.01,
        // and -0.01 remains: the next is due 0.01 seconds after this frame.
        while (emissionDebt_ > 0) {
            if (particles_.size() < static_cast<std::size_t>(config_.maxParticles)) {
                emit(static_cast<float>(emissionDebt_));
            }
            // Paid even when the set is full or emit yields nothing; missed births are not made up
            // for, and the loop ends.
            emissionDebt_ -= interval;
        }
        emitting_ -= emitted;
        // Sums of frame times miss a stated duration by a hair.
        if (emitting_ <= 1e-9) {
            emitting_ = 0;
            emissionDebt_ = 0;
        }
    }
    // The frame in which the last particle dies needs a redraw as well, to wipe it off.
    if (hadParticles || !particles_.empty()) {
        setRequiresRedraw();
    }
    if (completePending_ && emitting_ <= 0 && particles_.empty()) {
        // Cleared before the dispatch, so a handler that calls start can set it again for the next
        // run.
        completePending_ = false;
        dispatchEventWith(COMPLETE);
    }
}

Rect ParticleSystem::bounds(const DisplayObject* targetSpace) const {
    const Matrix m = transformationMatrixTo(targetSpace);
    const float aspect = texture_ ? texture_->regionHeight() / std::max(texture_->regionWidth(), 0.001f) : 1;
    std::optional<Rect> united;
    for (const Particle& p : particles_) {
        // However the particle turns, it stays within the circle through its corners.
        const float half = std::hypot(p.size, p.size * aspect) / 2;
        const Rect r = m.applyToRect({p.x - half, p.y - half, half * 2, half * 2});
        united = united ? united->united(r) : r;
    }
    if (united) {
        return *united;
    }
    // Without particles the result is an empty rectangle at the emitter.
    const Point origin = m.apply({emitterX_, emitterY_});
    return {origin.x, origin.y, 0, 0};
}

void ParticleSystem::render(Painter& painter) {
    if (particles_.empty() || !texture_) {
        return;
    }
    const float tw = texture_->regionWidth();
    const float th = texture_->regionHeight();
    const Point uv[4] = {texture_->uvOf({0, 0}), texture_->uvOf({tw, 0}), texture_->uvOf({0, th}),
                         texture_->uvOf({tw, th})};
    for (std::size_t begin = 0; begin < particles_.size(); begin += particlesPerBatch) {
        const std::size_t count = std::min(particlesPerBatch, particles_.size() - begin);
        vertices_.clear();
        indices_.clear();
        for (std::size_t i = 0; i < count; ++i) {
            const Particle& p = particles_[begin + i];
            // Size is the drawn width, and the height keeps the picture's proportions: 64 by 32 at
            // size 16 gives a scale of 0.25 and half sides of 8 and 4.
            const float scale = p.size / std::max(tw, 0.001f);
            const float hw = tw * scale / 2;
            const float hh = th * scale / 2;
            const float cos = std::cos(p.rotation);
            const float sin = std::sin(p.rotation);
            const std::uint32_t color = packed(p.color);
            const float alpha = std::clamp(p.color.alpha, 0.0f, 1.0f);
            const Point corners[4] = {{-hw, -hh}, {hw, -hh}, {-hw, hh}, {hw, hh}};
            for (int k = 0; k < 4; ++k) {
                const Point c = corners[k];
                vertices_.push_back({{p.x + c.x * cos - c.y * sin, p.y + c.x * sin + c.y * cos}, uv[k], color, alpha});
            }
            // Counts from the start of the batch. The last particle of a full batch has base 16383
            // * 4 = 65532, so its highest index is 65535, the largest that fits.
            const auto base = static_cast<std::uint16_t>(i * 4);
            // Two triangles that share the diagonal from the top right corner, 1, to the bottom
            // left, 2.
            for (const int k : {0, 1, 2, 1, 3, 2}) {
                indices_.push_back(static_cast<std::uint16_t>(base + k));
            }
        }
        painter.drawTriangles(texture_.get(), vertices_, indices_, smoothing_);
    }
}

void ParticleSystem::dispose() {
    particles_.clear();
    emitting_ = 0;
    // A disposed system no longer announces completion.
    completePending_ = false;
    DisplayObject::dispose();
}

} // namespace tovik
