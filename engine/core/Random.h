// engine/core/Random.h
// The engine's one seeded random source. Every random draw of the game goes through it, so a run
// started with `--seed N` repeats bit for bit. The generator (xoshiro256** seeded through
// splitmix64) and the mappings to ranges are our own, never the standard library's, so a seed
// gives the same sequence whichever standard library the game was built with.
#pragma once

#include <cstdint>

namespace engine {

/// Main thread only: the state is one process-wide sequence, unguarded.
class Random {
public:
    /// Restarts the sequence. Without a call the first draw seeds from the clock.
    static void seed(std::uint64_t seed);

    /// An integer in [min, maxExclusive), every value equally likely. When maxExclusive <= min it
    /// returns min and draws nothing.
    static int range(int min, int maxExclusive);

    /// A float in [min, maxInclusive], both ends reachable. When maxInclusive <= min (or either is
    /// not a number) it returns min and draws nothing.
    static float range(float min, float maxInclusive);

    /// A float in [0, 1], both ends reachable: 2^24 evenly spaced values.
    static float value();

    /// The mapping behind value(): the top 24 bits of `bits`, scaled so 0 gives exactly 0.0f and
    /// 0xFFFFFF gives exactly 1.0f. Pure, so tests can reach both ends without a lucky seed.
    [[nodiscard]] static constexpr float unitFloatFromBits(std::uint32_t bits) {
        return static_cast<float>(bits >> 8) / static_cast<float>(kUnitSteps);
    }

private:
    static constexpr std::uint32_t kUnitSteps = (1u << 24) - 1;

    static std::uint32_t next32();
};

}  // namespace engine
