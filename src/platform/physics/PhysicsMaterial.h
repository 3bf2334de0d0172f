#pragma once

namespace tovik {

/// What a shape is made of: how it bounces, slides and weighs.
struct PhysicsMaterial {
    /// The restitution of a contact is the mean of the two elasticities, at most 1.
    float elasticity = 0;
    /// The friction of a contact is the geometric mean of the two dynamic frictions.
    float dynamicFriction = 1;
    /// Kept for the record: the engine solves all friction with the dynamic coefficient.
    float staticFriction = 1;
    /// Mass per 1000 square field units.
    float density = 1;
    /// Kept for the record: the engine has no rolling resistance.
    float rollingFriction = 0;

    friend bool operator==(const PhysicsMaterial&, const PhysicsMaterial&) = default;
};

} // namespace tovik
