// engine/audio/SynthNoise.h
// White noise for sounds made by code, from a fixed seed: the same sound on every machine.
#pragma once

#include <cstdint>

#include "engine/audio/SynthBuffer.h"

namespace engine::synth {

/// White noise in [-1, 1) (splitmix64). Inline: drawn once a sample.
class Noise final {
public:
    explicit Noise(std::uint64_t seed) : m_state(seed) {}
    float next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<float>(static_cast<double>(z >> 11) * 0x1.0p-52 - 1.0);
    }
    Buffer fill(std::size_t frames) {
        Buffer b(frames);
        for (float& s : b) {
            s = next();
        }
        return b;
    }

private:
    std::uint64_t m_state;
};

}  // namespace engine::synth
