#pragma once

#include <cstdint>

namespace tovik {

/// Which shapes meet which. Groups and masks are 24-bit; higher bits are ignored.
struct InteractionFilter {
    static constexpr std::uint32_t kAllBits = 0xFFFFFF;

    std::uint32_t collisionGroup = 1;
    std::uint32_t collisionMask = kAllBits;
    std::uint32_t sensorGroup = 1;
    std::uint32_t sensorMask = kAllBits;

    /// Each one's collision group shares a bit with the other's collision mask. Ray casts and queries use this test.
    [[nodiscard]] constexpr bool collisionMatches(const InteractionFilter& other) const {
        return (collisionGroup & other.collisionMask & kAllBits) != 0 &&
               (other.collisionGroup & collisionMask & kAllBits) != 0;
    }
    [[nodiscard]] constexpr bool sensorMatches(const InteractionFilter& other) const {
        return (sensorGroup & other.sensorMask & kAllBits) != 0 && (other.sensorGroup & sensorMask & kAllBits) != 0;
    }

    friend bool operator==(const InteractionFilter&, const InteractionFilter&) = default;
};

enum class InteractionKind { None, Collision, Sensor };

/// One side of a possible interaction: its shape's filter and sensor flag, and whether its body is dynamic.
struct InteractionSide {
    InteractionFilter filter;
    bool sensor = false;
    bool dynamic = false;
};

/// Two shapes sense each other when at least one is a sensor and their sensor filters match both ways. Otherwise they
/// collide when their collision filters match both ways and at least one body is dynamic; else they pass. A sensor
/// whose sensor filter does not match therefore still collides.
[[nodiscard]] constexpr InteractionKind interactionKind(const InteractionSide& a, const InteractionSide& b) {
    if ((a.sensor || b.sensor) && a.filter.sensorMatches(b.filter)) {
        return InteractionKind::Sensor;
    }
    if ((a.dynamic || b.dynamic) && a.filter.collisionMatches(b.filter)) {
        return InteractionKind::Collision;
    }
    return InteractionKind::None;
}

} // namespace tovik
