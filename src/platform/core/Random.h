#pragma once

#include <cstdint>

namespace tovik {

/// The one seeded source of chance. The same seed gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);

    /// A uniform fraction in [0, 1).
    [[nodiscard]] double next();
    /// A uniform integer in [0, bound); 0 when bound is 0.
    [[nodiscard]] std::uint32_t below(std::uint32_t bound);
    [[nodiscard]] std::uint64_t nextBits();

    /// The source that the whole game draws from.
    [[nodiscard]] static Random& shared();

private:
    std::uint64_t state_[4]{};
};

} // namespace tovik
