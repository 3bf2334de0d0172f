#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/motion/Animatable.h"
#include "platform/particles/ParticleConfig.h"
#include "platform/render/Painter.h"
#include "platform/render/Texture.h"

namespace tovik {

class Random;

/// Particles from a configuration, drawn as one batch of textured quads in the system's own space. Particles are
/// born at the emitter, live their lifespan and fade from their start to their finish colour and size; once born
/// they move on their own, so moving the emitter moves only the particles to come. The system moves only while a
/// clock advances it; it does not join one by itself. The same seed gives the same particles.
///
/// "complete" comes when the emission has ended and the last particle has died.
class ParticleSystem : public DisplayObject, public Animatable {
public:
    static constexpr const char* COMPLETE = "complete";

    /// Chance comes from `random`, which must outlive the system.
    ParticleSystem(ParticleConfig config, std::shared_ptr<Texture> texture, Random* random = nullptr);

    /// Emits for `duration` seconds, or for the configuration's duration, or, when that is 0 or less, until stopped.
    void start(std::optional<double> duration = std::nullopt);
    /// Emits no more; the living particles live on unless `clear`.
    void stop(bool clear = false);
    [[nodiscard]] bool isEmitting() const { return emitting_ > 0; }
    [[nodiscard]] int numParticles() const { return static_cast<int>(particles_.size()); }

    /// Where particles are born, in the system's space; the spread comes from the configuration.
    [[nodiscard]] float emitterX() const { return emitterX_; }
    [[nodiscard]] float emitterY() const { return emitterY_; }
    void setEmitterX(float x) { emitterX_ = x; }
    void setEmitterY(float y) { emitterY_ = y; }
    [[nodiscard]] float emitterXVariance() const { return config_.sourceVariance.x; }
    [[nodiscard]] float emitterYVariance() const { return config_.sourceVariance.y; }
    void setEmitterXVariance(float spread) { config_.sourceVariance.x = spread; }
    void setEmitterYVariance(float spread) { config_.sourceVariance.y = spread; }

    /// The living particles beyond the new limit die at once.
    void setMaxParticles(int count);
    [[nodiscard]] int maxParticles() const { return config_.maxParticles; }
    void setStartColor(ParticleColor color) { config_.startColor = color; }
    void setFinishColor(ParticleColor color) { config_.finishColor = color; }
    /// The configuration, for any other change; a change holds for the particles born after it.
    [[nodiscard]] const ParticleConfig& config() const { return config_; }
    [[nodiscard]] ParticleConfig& config() { return config_; }
    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    void setSmoothing(TextureSmoothing smoothing) { smoothing_ = smoothing; }

    void advanceTime(double seconds) override;
    /// The bounds of the living particles.
    [[nodiscard]] Rect bounds(const DisplayObject* targetSpace) const override;
    void render(Painter& painter) override;
    void dispose() override;

private:
    struct Particle {
        float x = 0, y = 0;
        float startX = 0, startY = 0;
        float velocityX = 0, velocityY = 0;
        float radialAcceleration = 0, tangentialAcceleration = 0;
        float emitRadius = 0, emitRadiusDelta = 0;
        float emitRotation = 0, emitRotationDelta = 0;
        float rotation = 0, rotationDelta = 0;
        float size = 0, sizeDelta = 0;
        ParticleColor color, colorDelta;
        float age = 0, lifespan = 0;
    };

    /// A value drawn from value - variance to value + variance.
    [[nodiscard]] float vary(float value, float variance);
    void emit(float age);
    void move(Particle& p, float seconds) const;

    ParticleConfig config_;
    std::shared_ptr<Texture> texture_;
    Random* random_;
    std::vector<Particle> particles_;
    float emitterX_ = 0, emitterY_ = 0;
    /// Seconds of emission left; infinite until stopped.
    double emitting_ = 0;
    /// Emission time not yet spent on particles.
    double emissionDebt_ = 0;
    bool completePending_ = false;
    TextureSmoothing smoothing_ = TextureSmoothing::Bilinear;
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
};

} // namespace tovik
