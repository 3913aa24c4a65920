// engine/audio/SynthBuffer.h
// Sounds made by code are worked on as plain buffers of float samples at the mixer's rate:
// frames and seconds, notes and their pitch, loudness, mixing, fades and the envelopes of struck
// and swelling notes. Everything here is deterministic: the same calls give the same samples.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::synth {

constexpr double kRate = AudioClip::kSampleRate;  ///< Hz
constexpr double kTwoPi = 2.0 * std::numbers::pi;

/// Mono samples, or stereo ones interleaved left, right.
using Buffer = std::vector<float>;

/// s from the start of a sound to its `frame`th frame.
inline double secondsAt(std::size_t frame) {
    return static_cast<double>(frame) * (1.0 / kRate);
}
inline std::size_t framesFor(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}
/// Hz of a MIDI note number (69 is A4, 440 Hz).
double midiToHz(int note);

double rms(const Buffer& b);
/// Scales to the given RMS, so parts of a sound can be mixed by their loudness.
void setRms(Buffer& b, double target);
void addScaled(Buffer& into, const Buffer& from, float gain);
/// Takes out any DC of a loop (per channel): a constant removed keeps the loop seamless.
void removeMean(Buffer& b, int channels);
/// Scales so the highest sample's magnitude is `peak`.
void normalise(Buffer& b, float peak);

// Inline, as the two below are asked for once a sample of most notes.

/// 0 to 1 along a raised cosine over `length` s: a fade with no corner at either end.
inline double riseOver(double t, double length) {
    if (t <= 0.0) {
        return 0.0;
    }
    return t >= length ? 1.0 : 0.5 - 0.5 * std::cos(std::numbers::pi * t / length);
}
/// A struck sound: a quick smooth rise, then an exponential decay with time constant `tau` s.
inline double strike(double t, double attack, double tau) {
    if (t < 0.0) {
        return 0.0;
    }
    return riseOver(t, attack) * std::exp(-std::max(0.0, t - attack) / tau);
}
/// Fades a one-shot's last `seconds` to exact silence at its final sample.
void fadeOutEnd(Buffer& b, double seconds);

/// Writes `render(t)` for t in [0, seconds) from `start` s into a mono buffer; a loop wraps it
/// round to the start, a one-shot drops what falls past the end.
template <class Render>
void addNote(Buffer& into, double start, double seconds, bool wrap, Render render) {
    const std::size_t size = into.size();
    const std::size_t count = framesFor(seconds);
    std::size_t at = framesFor(start);
    if (at >= size) {
        if (!wrap) {
            return;
        }
        at %= size;
    }
    for (std::size_t i = 0; i < count; ++i, ++at) {
        if (at == size) {
            if (!wrap) {
                break;
            }
            at = 0;
        }
        into[at] += static_cast<float>(render(secondsAt(i)));
    }
}

}  // namespace engine::synth
