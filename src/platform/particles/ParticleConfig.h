#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/DisplayObject.h"
#include "platform/display/Geometry.h"

namespace tovik {

/// How particles move: pushed out and pulled by gravity, or circling the emitter.
enum class EmitterType : unsigned char { Gravity, Radial };

/// A colour with opacity, each channel from 0 to 1.
struct ParticleColor {
    float red = 1;
    float green = 1;
    float blue = 1;
    float alpha = 1;

    /// A colour given as 0xRRGGBB.
    [[nodiscard]] static constexpr ParticleColor fromRgb(std::uint32_t rgb, float alpha = 1) {
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255, static_cast<float>((rgb >> 8) & 0xFF) / 255,
                static_cast<float>(rgb & 0xFF) / 255, alpha};
    }
    friend bool operator==(const ParticleColor&, const ParticleColor&) = default;
};

/// How a particle system emits and moves its particles. Every value has a variance: each particle draws its own
/// value uniformly from value - variance to value + variance. Distances in points, times in seconds, angles in
/// degrees, measured clockwise from the x axis (the y axis points down: 270 is straight up).
struct ParticleConfig {
    EmitterType emitterType = EmitterType::Gravity;
    /// The name of the particle picture that the file mentions; the owner supplies the texture.
    std::string textureName;
    /// How far from the emitter a particle may start.
    Point sourceVariance;
    int maxParticles = 100;
    float lifespan = 1;
    float lifespanVariance = 0;
    /// Particle sizes: the width that the picture is drawn at.
    float startSize = 10;
    float startSizeVariance = 0;
    float finishSize = 10;
    float finishSizeVariance = 0;
    float emitAngle = 0;
    float emitAngleVariance = 0;
    /// The picture's own turn, at birth and at death.
    float rotationStart = 0;
    float rotationStartVariance = 0;
    float rotationEnd = 0;
    float rotationEndVariance = 0;

    // Gravity emitters.
    /// Points a second.
    float speed = 0;
    float speedVariance = 0;
    /// Points a second squared.
    Point gravity;
    /// Away from the emitter, and across that direction; points a second squared.
    float radialAcceleration = 0;
    float radialAccelerationVariance = 0;
    float tangentialAcceleration = 0;
    float tangentialAccelerationVariance = 0;

    // Radial emitters: a particle starts at the outer radius and ends at the inner one, turning about the emitter.
    float maxRadius = 0;
    float maxRadiusVariance = 0;
    float minRadius = 0;
    float minRadiusVariance = 0;
    /// Degrees a second.
    float rotatePerSecond = 0;
    float rotatePerSecondVariance = 0;

    ParticleColor startColor;
    ParticleColor startColorVariance{0, 0, 0, 0};
    ParticleColor finishColor{1, 1, 1, 0};
    ParticleColor finishColorVariance{0, 0, 0, 0};

    /// The file's blend factors (OpenGL's numbers) and the blend mode they amount to.
    int blendSource = 0x302;
    int blendDestination = 0x303;
    BlendMode blendMode = BlendMode::Normal;
    /// How long a start emits, in seconds; 0 or less: until stopped.
    float duration = -1;

    friend bool operator==(const ParticleConfig&, const ParticleConfig&) = default;
};

/// Reads a particle configuration, an XML file of this layout:
///
///     <particleEmitterConfig>
///       <emitterType value="0"/>                  0 gravity, 1 radial
///       <texture name="particle.png"/>
///       <sourcePositionVariance x="40" y="0"/>    the emitter's spread (its position is the owner's)
///       <maxParticles value="100"/>
///       <particleLifeSpan value="1.2"/>           <particleLifespanVariance value="0.3"/>
///       <startParticleSize value="20"/>           <startParticleSizeVariance value="5"/>
///       <finishParticleSize value="4"/>           <FinishParticleSizeVariance value="2"/>
///       <angle value="270"/>                      <angleVariance value="20"/>
///       <rotationStart value="0"/>                and rotationStartVariance, rotationEnd, rotationEndVariance
///       <speed value="120"/>                      <speedVariance value="30"/>
///       <gravity x="0" y="200"/>
///       <radialAcceleration value="0"/>           <radialAccelVariance value="0"/>
///       <tangentialAcceleration value="0"/>       <tangentialAccelVariance value="0"/>
///       <maxRadius value="100"/>                  and maxRadiusVariance, minRadius, minRadiusVariance,
///       <rotatePerSecond value="90"/>             rotatePerSecondVariance (radial emitters)
///       <startColor red="1" green="0.5" blue="0" alpha="1"/>   and startColorVariance, finishColor,
///                                                               finishColorVariance
///       <blendFuncSource value="770"/>            <blendFuncDestination value="1"/>   OpenGL's blend factors
///       <duration value="-1"/>                    seconds; -1 until stopped
///     </particleEmitterConfig>
///
/// Element names are matched without regard to case; an element left out keeps the default of `ParticleConfig`, and
/// elements of other names are passed over. Units, angles and axes are those of `ParticleConfig`. On failure gives
/// none, and a message in `error` that begins with `fileName`.
[[nodiscard]] std::optional<ParticleConfig> readParticleConfig(std::string_view xml, std::string_view fileName,
                                                               std::string* error);

/// The blend mode that a pair of OpenGL blend factors amounts to: additive when the destination factor is one,
/// multiplying when the source is the destination's colour, screen for one and one minus the source colour, and
/// normal blending otherwise.
[[nodiscard]] BlendMode blendModeOf(int source, int destination);

} // namespace tovik
