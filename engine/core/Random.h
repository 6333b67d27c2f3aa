#pragma once

#include <cstdint>

namespace engine {

// Seedable pseudo-random source (xoshiro256**). The same seed gives the same draws on every
// machine, so a seeded headless run repeats exactly.
class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }

    void Seed(uint64_t seed);
    uint64_t NextU64();
    // Uniform in [0, 1).
    float Value();
    // Uniform in [min, max] for floats.
    float Range(float min, float max);
    // Uniform in [min, maxExclusive) for integers; min when the range is empty.
    int Range(int min, int maxExclusive);
    bool Chance(float probability) { return Value() < probability; }

private:
    uint64_t _state[4];
};

}  // namespace engine
