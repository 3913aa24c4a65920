// engine/core/Random.cpp
#include "engine/core/Random.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

namespace engine {

namespace {

struct GeneratorState {
    std::array<std::uint64_t, 4> words{};
    bool seeded = false;
};

GeneratorState s_state;

std::uint64_t splitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

std::uint64_t nextXoshiro256StarStar(std::array<std::uint64_t, 4>& s) {
    const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
}

void seedState(std::uint64_t seed) {
    std::uint64_t x = seed;
    for (std::uint64_t& word : s_state.words) {
        word = splitMix64(x);  // never all zero: splitmix64 is a bijection of a running counter
    }
    s_state.seeded = true;
}

}  // namespace

void Random::seed(std::uint64_t seed) {
    seedState(seed);
}

std::uint32_t Random::next32() {
    if (!s_state.seeded) {
        // Two clocks, so two runs started within one tick of one clock still differ.
        const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
        const auto steady = std::chrono::steady_clock::now().time_since_epoch().count();
        seedState(static_cast<std::uint64_t>(wall) ^ rotl(static_cast<std::uint64_t>(steady), 32));
    }
    return static_cast<std::uint32_t>(nextXoshiro256StarStar(s_state.words) >> 32);
}

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    // Lemire's multiply-and-reject: unbiased, and a division only on the rare rejection path.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    std::uint64_t product = static_cast<std::uint64_t>(next32()) * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(next32()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(min) +
                            static_cast<std::int64_t>(product >> 32));
}

float Random::range(float min, float maxInclusive) {
    if (!(maxInclusive > min)) {  // also catches a NaN on either side
        return min;
    }
    const float t = value();
    // Weighted this way both ends come out exact and no difference (max - min) can overflow;
    // rounding can still step one ulp past an end, so the result is clamped.
    const float mixed = (1.0f - t) * min + t * maxInclusive;
    return std::clamp(mixed, min, maxInclusive);
}

float Random::value() {
    return unitFloatFromBits(next32());
}

}  // namespace engine
