/*
 * Spreads a 64-bit seed over four state words, which each draw then advances; fractions and
 * bounded integers use a draw's upper bits.
 */
#include "platform/core/Random.h"

namespace tovik {
namespace {
std::uint64_t splitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
} // namespace

void Random::reseed(std::uint64_t seed) {
    for (auto& word : state_) {
        // Each step mixes a different input reversibly, so at most one word can be 0. An all-zero
        // state would yield zeros forever.
        word = splitMix(seed);
    }
}

// xoshiro256**
std::uint64_t Random::nextBits() {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

double Random::next() {
    // Keeps 53 bits, as many as a double holds exactly; the largest result is 1 - 2^-53.
    return static_cast<double>(nextBits() >> 11) * 0x1.0p-53;
}

std::uint32_t Random::below(std::uint32_t bound) {
    return bound == 0 ? 0 : static_cast<std::uint32_t>((nextBits() >> 32) % bound);
}

Random& Random::shared() {
    static Random random(1);
    return random;
}

} // namespace tovik
