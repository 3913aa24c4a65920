// engine/audio/SynthOscillators.h
// Tones for sounds made by code: a sine oscillator cheap enough to run dozens of at once, an
// exponential decay to shape its notes, and a warm tone of three harmonics built from it.
// Inline: each steps once a sample.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/audio/SynthBuffer.h"

namespace engine::synth {

/// A sine oscillator kept as a turning unit vector: one complex multiply a sample instead of a
/// sine and a cosine, renormalised now and then so rounding never drifts its amplitude.
class Phasor final {
public:
    explicit Phasor(double hz, double phase = 0.0)
        : m_stepCos(std::cos(kTwoPi * hz / kRate)),
          m_stepSin(std::sin(kTwoPi * hz / kRate)),
          m_sin(std::sin(phase)),
          m_cos(std::cos(phase)) {}
    double sin() const { return m_sin; }
    double cos() const { return m_cos; }
    void advance() {
        const double c = m_cos * m_stepCos - m_sin * m_stepSin;
        m_sin = m_sin * m_stepCos + m_cos * m_stepSin;
        m_cos = c;
        if (++m_count % 4096 == 0) {
            const double k = 1.0 / std::sqrt(m_sin * m_sin + m_cos * m_cos);
            m_sin *= k;
            m_cos *= k;
        }
    }

private:
    double m_stepCos, m_stepSin;
    double m_sin, m_cos;
    std::uint32_t m_count = 0;
};

/// exp(-t / tau), one multiply a sample.
class Decay final {
public:
    explicit Decay(double tau) : m_step(std::exp(-1.0 / (tau * kRate))) {}
    double value() const { return m_value; }
    void advance() { m_value *= m_step; }

private:
    double m_step;
    double m_value = 1.0;
};

/// sin and cos of |x| <= 1.5 by their series, within 1e-6: no argument reduction needed.
inline double smallSin(double x) {
    constexpr double k3 = -1.0 / 6, k5 = 1.0 / 120, k7 = -1.0 / 5040, k9 = 1.0 / 362880,
                     k11 = -1.0 / 39916800;
    const double x2 = x * x;
    return x * (1.0 + x2 * (k3 + x2 * (k5 + x2 * (k7 + x2 * (k9 + x2 * k11)))));
}
inline double smallCos(double x) {
    constexpr double k2 = -1.0 / 2, k4 = 1.0 / 24, k6 = -1.0 / 720, k8 = 1.0 / 40320,
                     k10 = -1.0 / 3628800, k12 = 1.0 / 479001600;
    const double x2 = x * x;
    return 1.0 + x2 * (k2 + x2 * (k4 + x2 * (k6 + x2 * (k8 + x2 * (k10 + x2 * k12)))));
}

/// A warm tone of three harmonics from the oscillator's sine and cosine; `brightness` (0 to
/// about 1) scales the upper two, and fading it over a note mellows it as a struck bar does.
inline double warmTone(const Phasor& osc, double brightness) {
    const double s1 = osc.sin();
    const double s2 = 2.0 * s1 * osc.cos();        // sin 2x
    const double s3 = s1 * (3.0 - 4.0 * s1 * s1);  // sin 3x
    return s1 + brightness * (0.30 * s2 + 0.10 * s3);
}

}  // namespace engine::synth
