// engine/audio/SynthBuffer.cpp
#include "engine/audio/SynthBuffer.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

// Scales, mixes and fades whole sample buffers in place, measures their loudness and converts
// notes to Hz. The functions share no state, and setRms builds on rms. Twelve notes double the
// frequency, so note 81 gives 880 Hz.
double midiToHz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

double rms(const Buffer& b) {
    double sum = 0.0;
    for (const float s : b) {
        sum += static_cast<double>(s) * s;
    }
    return b.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(b.size()));
}

void setRms(Buffer& b, double target) {
    const double now = rms(b);
    // A silent buffer stays as it is, as no factor could raise it to the target.
    if (now > 0.0) {
        const auto k = static_cast<float>(target / now);
        for (float& s : b) {
            s *= k;
        }
    }
}

void addScaled(Buffer& into, const Buffer& from, float gain) {
    for (std::size_t i = 0; i < into.size() && i < from.size(); ++i) {
        into[i] += gain * from[i];
    }
}

void removeMean(Buffer& b, int channels) {
    for (int c = 0; c < channels; ++c) {
        double sum = 0.0;
        for (std::size_t i = c; i < b.size(); i += channels) {
            sum += b[i];
        }
        // Dividing by channels counts frames, so the buffer must hold whole frames.
        const auto mean = static_cast<float>(sum / static_cast<double>(b.size() / channels));
        for (std::size_t i = c; i < b.size(); i += channels) {
            b[i] -= mean;
        }
    }
}

void normalise(Buffer& b, float peak) {
    float highest = 0.0f;
    for (const float s : b) {
        highest = std::max(highest, std::fabs(s));
    }
    if (highest > 0.0f) {
        const float k = peak / highest;
        for (float& s : b) {
            s *= k;
        }
    }
}

void fadeOutEnd(Buffer& b, double seconds) {
    const std::size_t n = std::min(b.size(), framesFor(seconds));
    // For n = 5 the factors are 1, 0.854, 0.5 and 0.146, and the last sample is zeroed below.
    // Writing i + 1 < n keeps n = 0 from wrapping round.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const double left = static_cast<double>(n - 1 - i);  // frames to the end
        b[b.size() - n + i] *= static_cast<float>(riseOver(left, static_cast<double>(n - 1)));
    }
    if (!b.empty()) {
        b.back() = 0.0f;
    }
}

}  // namespace engine::synth
