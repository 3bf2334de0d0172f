#pragma once

namespace tovik {

/// Something that an animation clock moves on: a clip, a particle system, a tween, another clock.
class Animatable {
public:
    virtual ~Animatable() = default;
    /// `seconds` of animation time have passed since the last call.
    virtual void advanceTime(double seconds) = 0;

protected:
    Animatable() = default;
    Animatable(const Animatable&) = default;
    Animatable& operator=(const Animatable&) = default;
};

} // namespace tovik
