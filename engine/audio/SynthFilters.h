// engine/audio/SynthFilters.h
// The filters sounds made by code are shaped with, one sample in and one out, and the two ways
// to run one over a buffer: once, or round a loop so its end joins its start without a click.
// Inline: each runs once a sample.
#pragma once

#include <cmath>

#include "engine/audio/SynthBuffer.h"

namespace engine::synth {

/// First-order low-pass, -3 dB at `cutoff` Hz.
class LowPass final {
public:
    explicit LowPass(double cutoff)
        : m_a(static_cast<float>(1.0 - std::exp(-kTwoPi * cutoff / kRate))) {}
    float operator()(float x) { return m_y += m_a * (x - m_y); }

private:
    float m_a;
    float m_y = 0.0f;
};

/// First-order high-pass: what the matching low-pass takes away.
class HighPass final {
public:
    explicit HighPass(double cutoff) : m_low(cutoff) {}
    float operator()(float x) { return x - m_low(x); }

private:
    LowPass m_low;
};

/// Two-pole band-pass with unit gain at its centre (the cookbook biquad).
class BandPass final {
public:
    BandPass(double centre, double q) {
        const double w = kTwoPi * centre / kRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        m_b0 = alpha / a0;
        m_a1 = -2.0 * std::cos(w) / a0;
        m_a2 = (1.0 - alpha) / a0;
    }
    float operator()(float x) {
        const double y = m_b0 * (x - m_x2) - m_a1 * m_y1 - m_a2 * m_y2;
        m_x2 = m_x1;
        m_x1 = x;
        m_y2 = m_y1;
        m_y1 = y;
        return static_cast<float>(y);
    }

private:
    double m_b0, m_a1, m_a2;
    double m_x1 = 0.0, m_x2 = 0.0, m_y1 = 0.0, m_y2 = 0.0;
};

/// Filters a loop round itself: one pass settles the filter, the second writes the result.
template <class Filter>
void filterAround(Buffer& loop, Filter filter) {
    for (const float s : loop) {
        filter(s);
    }
    for (float& s : loop) {
        s = filter(s);
    }
}

template <class Filter>
void filterOnce(Buffer& sound, Filter filter) {
    for (float& s : sound) {
        s = filter(s);
    }
}

}  // namespace engine::synth
