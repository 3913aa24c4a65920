// engine/audio/SynthClips.cpp
// [SECTION] Building blocks: noise, filters, envelopes, tones
// [SECTION] Driving: engine loop, tyre skid
// [SECTION] Impacts: crash, hit
// [SECTION] Interface: coin, click, success jingle
// [SECTION] Level music
// [SECTION] Catalogue
//
// Loops are made periodic by construction rather than cross-faded: every tone in a loop completes
// a whole number of cycles in the loop's length, filtered noise is filtered round the loop (the
// filter runs over the buffer once to settle, then again for real, so its state at the end is its
// state at the start), and notes that ring past the loop's end are written over its start, as
// they sound when the loop comes round.
#include "engine/audio/SynthClips.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {

// [SECTION] Building blocks: noise, filters, envelopes, tones

constexpr double kRate = AudioClip::kSampleRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

using Buffer = std::vector<float>;

/// s from the start of a sound to its `frame`th frame.
double secondsAt(std::size_t frame) {
    return static_cast<double>(frame) * (1.0 / kRate);
}

std::size_t framesFor(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}

double midiToHz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

/// White noise in [-1, 1) from a fixed seed (splitmix64): the same sound on every machine.
class Noise {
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

/// First-order low-pass, -3 dB at `cutoff` Hz.
class LowPass {
public:
    explicit LowPass(double cutoff)
        : m_a(static_cast<float>(1.0 - std::exp(-kTwoPi * cutoff / kRate))) {}
    float operator()(float x) { return m_y += m_a * (x - m_y); }

private:
    float m_a;
    float m_y = 0.0f;
};

/// First-order high-pass: what the matching low-pass takes away.
class HighPass {
public:
    explicit HighPass(double cutoff) : m_low(cutoff) {}
    float operator()(float x) { return x - m_low(x); }

private:
    LowPass m_low;
};

/// Two-pole band-pass with unit gain at its centre (the cookbook biquad).
class BandPass {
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

double rms(const Buffer& b) {
    double sum = 0.0;
    for (const float s : b) {
        sum += static_cast<double>(s) * s;
    }
    return b.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(b.size()));
}

/// Scales to the given RMS, so parts of a sound can be mixed by their loudness.
void setRms(Buffer& b, double target) {
    const double now = rms(b);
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

/// Takes out any DC of a loop (per channel): a constant removed keeps the loop seamless.
void removeMean(Buffer& b, int channels) {
    for (int c = 0; c < channels; ++c) {
        double sum = 0.0;
        for (std::size_t i = c; i < b.size(); i += channels) {
            sum += b[i];
        }
        const auto mean = static_cast<float>(sum / static_cast<double>(b.size() / channels));
        for (std::size_t i = c; i < b.size(); i += channels) {
            b[i] -= mean;
        }
    }
}

void normalise(Buffer& b) {
    float peak = 0.0f;
    for (const float s : b) {
        peak = std::max(peak, std::fabs(s));
    }
    if (peak > 0.0f) {
        const float k = SynthClips::kPeak / peak;
        for (float& s : b) {
            s *= k;
        }
    }
}

/// 0 to 1 along a raised cosine over `length` s: a fade with no corner at either end.
double riseOver(double t, double length) {
    if (t <= 0.0) {
        return 0.0;
    }
    return t >= length ? 1.0 : 0.5 - 0.5 * std::cos(std::numbers::pi * t / length);
}

/// A struck sound: a quick smooth rise, then an exponential decay with time constant `tau` s.
double strike(double t, double attack, double tau) {
    if (t < 0.0) {
        return 0.0;
    }
    return riseOver(t, attack) * std::exp(-std::max(0.0, t - attack) / tau);
}

/// Fades a one-shot's last `seconds` to exact silence at its final sample.
void fadeOutEnd(Buffer& b, double seconds) {
    const std::size_t n = std::min(b.size(), framesFor(seconds));
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const double left = static_cast<double>(n - 1 - i);  // frames to the end
        b[b.size() - n + i] *= static_cast<float>(riseOver(left, static_cast<double>(n - 1)));
    }
    if (!b.empty()) {
        b.back() = 0.0f;
    }
}

/// A sine oscillator kept as a turning unit vector: one complex multiply a sample instead of a
/// sine and a cosine, renormalised now and then so rounding never drifts its amplitude.
class Phasor {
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

/// sin and cos of |x| <= 1.5 by their series, within 1e-6: no argument reduction needed.
double smallSin(double x) {
    constexpr double k3 = -1.0 / 6, k5 = 1.0 / 120, k7 = -1.0 / 5040, k9 = 1.0 / 362880,
                     k11 = -1.0 / 39916800;
    const double x2 = x * x;
    return x * (1.0 + x2 * (k3 + x2 * (k5 + x2 * (k7 + x2 * (k9 + x2 * k11)))));
}
double smallCos(double x) {
    constexpr double k2 = -1.0 / 2, k4 = 1.0 / 24, k6 = -1.0 / 720, k8 = 1.0 / 40320,
                     k10 = -1.0 / 3628800, k12 = 1.0 / 479001600;
    const double x2 = x * x;
    return 1.0 + x2 * (k2 + x2 * (k4 + x2 * (k6 + x2 * (k8 + x2 * (k10 + x2 * k12)))));
}

/// A warm tone of three harmonics from the oscillator's sine and cosine; `brightness` (0 to
/// about 1) scales the upper two, and fading it over a note mellows it as a struck bar does.
double warmTone(const Phasor& osc, double brightness) {
    const double s1 = osc.sin();
    const double s2 = 2.0 * s1 * osc.cos();        // sin 2x
    const double s3 = s1 * (3.0 - 4.0 * s1 * s1);  // sin 3x
    return s1 + brightness * (0.30 * s2 + 0.10 * s3);
}

/// exp(-t / tau), one multiply a sample.
class Decay {
public:
    explicit Decay(double tau) : m_step(std::exp(-1.0 / (tau * kRate))) {}
    double value() const { return m_value; }
    void advance() { m_value *= m_step; }

private:
    double m_step;
    double m_value = 1.0;
};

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

// [SECTION] Driving: engine loop, tyre skid

// A four-stroke's firing tone: harmonics of 55 Hz shaped by two body resonances, half orders for
// the uneven beat of the cylinders, and combustion noise pulsing with each firing. 55 Hz at pitch
// 1 puts idle (pitch 0.5) near 27 Hz and the redline (2.5) near 140 Hz, with the harmonics up
// to 2 kHz carrying the sound on small speakers.
Buffer engineLoop() {
    constexpr double kLength = 2.0;   // s: a whole number of cycles of every part below
    constexpr double kFiring = 55.0;  // Hz
    const std::size_t n = framesFor(kLength);
    Noise noise(0xE9E1);

    Buffer tone(n, 0.0f);
    struct Partial {
        Phasor osc;
        double amp;
    };
    std::vector<Partial> partials;
    for (int k = 1; k <= 16; ++k) {
        // Phases nearly aligned: each firing is a pulse, the putter of an idling engine.
        const double hz = k * kFiring;
        const double body = 1.0 + 1.4 * std::exp(-std::pow((hz - 170.0) / 90.0, 2.0)) +
                            0.6 * std::exp(-std::pow((hz - 520.0) / 180.0, 2.0));
        partials.push_back({Phasor(hz, 0.8 * noise.next()), body * std::pow(k, -1.15)});
    }
    for (const double half : {0.5, 1.5, 2.5, 3.5}) {  // the cylinders' unevenness
        partials.push_back({Phasor(half * kFiring, kTwoPi * noise.next()), 0.28 / (half + 0.5)});
    }
    for (std::size_t i = 0; i < n; ++i) {
        const double t = secondsAt(i);
        double s = 0.0;
        for (Partial& p : partials) {
            s += p.amp * p.osc.cos();
            p.osc.advance();
        }
        // A slow, slight unevenness in the revs: 3 and 7 cycles per loop.
        const double sway =
            1.0 + 0.05 * std::sin(kTwoPi * 1.5 * t) + 0.03 * std::sin(kTwoPi * 3.5 * t + 1.3);
        tone[i] = static_cast<float>(s * sway);
    }
    setRms(tone, 1.0);

    Buffer combustion = noise.fill(n);
    filterAround(combustion, HighPass(250.0));
    filterAround(combustion, LowPass(1400.0));
    for (std::size_t i = 0; i < n; ++i) {
        const double t = secondsAt(i);
        combustion[i] *=
            static_cast<float>(std::pow(0.5 + 0.5 * std::cos(kTwoPi * kFiring * t), 3.0));
    }
    setRms(combustion, 0.20);

    Buffer rumble = noise.fill(n);
    filterAround(rumble, LowPass(90.0));
    filterAround(rumble, LowPass(90.0));
    setRms(rumble, 0.12);

    addScaled(tone, combustion, 1.0f);
    addScaled(tone, rumble, 1.0f);
    filterAround(tone, LowPass(2800.0));
    removeMean(tone, 1);
    normalise(tone);
    return tone;
}

// Rubber squeal: noise through two narrow resonances of the tread, a breath of broadband hiss,
// and a faint wavering whistle, all swelling gently as the tyre grips and slips.
Buffer tyreSkid() {
    constexpr double kLength = 1.5;  // s; the whistle and the swell complete whole cycles in it
    const std::size_t n = framesFor(kLength);
    Noise noise(0x5C1D);
    const Buffer white = noise.fill(n);

    Buffer squeal = white;
    filterAround(squeal, BandPass(1150.0, 9.0));
    setRms(squeal, 1.0);
    Buffer upper = white;
    filterAround(upper, BandPass(2350.0, 7.0));
    setRms(upper, 0.45);
    Buffer hiss = white;
    filterAround(hiss, HighPass(500.0));
    filterAround(hiss, LowPass(5000.0));
    setRms(hiss, 0.35);

    Buffer skid(n, 0.0f);
    addScaled(skid, squeal, 1.0f);
    addScaled(skid, upper, 1.0f);
    addScaled(skid, hiss, 1.0f);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = secondsAt(i);
        // 1000 Hz and its 8/3 Hz waver are whole cycles in 1.5 s.
        const double whistle =
            0.32 * std::sin(kTwoPi * 1000.0 * t + 6.0 * std::sin(kTwoPi * (4.0 / kLength) * t));
        const double swell = 1.0 + 0.2 * std::sin(kTwoPi * (3.0 / kLength) * t) +
                             0.12 * std::sin(kTwoPi * (11.0 / kLength) * t + 0.7);
        skid[i] = static_cast<float>((skid[i] + whistle) * swell);
    }
    removeMean(skid, 1);
    normalise(skid);
    return skid;
}

// [SECTION] Impacts: crash, hit

// A car hitting something hard: a low thump falling in pitch, a burst of crunch, a few bits of
// debris rattling after it and a faint metallic ring.
Buffer crash() {
    const std::size_t n = framesFor(1.4);
    Noise noise(0xC2A5);
    Buffer out(n, 0.0f);

    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = secondsAt(i);
        phase += kTwoPi * (45.0 + 65.0 * std::exp(-t / 0.05)) / kRate;
        out[i] = static_cast<float>(std::sin(phase) * strike(t, 0.003, 0.18));
    }

    Buffer crunch = noise.fill(n);
    filterOnce(crunch, LowPass(2500.0));
    filterOnce(crunch, LowPass(2500.0));
    setRms(crunch, 1.0);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = secondsAt(i);
        out[i] += static_cast<float>(0.9 * crunch[i] * strike(t, 0.0015, 0.12));
    }

    for (int piece = 0; piece < 7; ++piece) {
        const double at = 0.04 + 0.5 * (0.5 + 0.5 * noise.next()) * (piece + 1) / 7.0;
        const double amp = 0.45 * (1.0 - 0.1 * piece);
        BandPass ring(1500.0 + 1200.0 * (1.0 + noise.next()), 3.0);
        addNote(out, at, 0.15, false,
                [&](double t) { return amp * 3.0 * ring(noise.next()) * strike(t, 0.001, 0.025); });
    }

    addNote(out, 0.0, 1.4, false, [](double t) {
        return 0.07 * (std::sin(kTwoPi * 430.0 * t) + 0.6 * std::sin(kTwoPi * 1170.0 * t)) *
               strike(t, 0.002, 0.3);
    });
    fadeOutEnd(out, 0.08);
    normalise(out);
    return out;
}

// A short wooden-sounding knock: a damped body tone dropping slightly in pitch, a second mode
// above it and a tap of noise at the moment of contact.
Buffer hit() {
    const std::size_t n = framesFor(0.35);
    Noise noise(0x4177);
    Buffer tap = noise.fill(n);
    filterOnce(tap, LowPass(1800.0));
    setRms(tap, 1.0);
    Buffer out(n, 0.0f);
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = secondsAt(i);
        phase += kTwoPi * 140.0 * (1.0 + 0.35 * std::exp(-t / 0.012)) / kRate;
        const double body = std::sin(phase) * strike(t, 0.001, 0.06);
        const double mode = 0.45 * std::sin(kTwoPi * 330.0 * t) * strike(t, 0.001, 0.035);
        out[i] = static_cast<float>(body + mode + 0.35 * tap[i] * strike(t, 0.0005, 0.01));
    }
    fadeOutEnd(out, 0.04);
    normalise(out);
    return out;
}

// [SECTION] Interface: coin, click, success jingle

// A small bell: four partials, the upper ones dying away sooner. Call once per frame.
class Chime {
public:
    Chime(double hz, double tau) {
        static constexpr double kRatio[] = {1.0, 2.0, 3.0, 4.16};  // the last one inharmonic
        static constexpr double kAmp[] = {1.0, 0.30, 0.12, 0.08};
        static constexpr double kLife[] = {1.0, 0.6, 0.4, 0.25};
        for (int k = 0; k < 4; ++k) {
            m_partials.push_back({Phasor(hz * kRatio[k]), Decay(tau * kLife[k]), kAmp[k]});
        }
    }
    double operator()(double t) {
        double s = 0.0;
        for (Partial& p : m_partials) {
            s += p.amp * p.osc.sin() * p.decay.value();
            p.osc.advance();
            p.decay.advance();
        }
        return s * riseOver(t, 0.0015);
    }

private:
    struct Partial {
        Phasor osc;
        Decay decay;
        double amp;
    };
    std::vector<Partial> m_partials;
};

// Two notes a fourth apart (B5 then E6), the first damped as the second rings out.
Buffer coin() {
    Buffer out(framesFor(0.7), 0.0f);
    constexpr double kSecond = 0.075;  // s until the upper note
    addNote(out, 0.0, 0.7, false, [low = Chime(midiToHz(83), 0.08)](double t) mutable {
        const double damp = t < kSecond ? 1.0 : std::exp(-(t - kSecond) / 0.015);
        return low(t) * damp;
    });
    addNote(out, kSecond, 0.7, false,
            [high = Chime(midiToHz(88), 0.3)](double t) mutable { return high(t); });
    fadeOutEnd(out, 0.05);
    normalise(out);
    return out;
}

// A soft tick: two damped tones an octave apart with a breath of noise, over in 60 ms.
Buffer click() {
    Buffer out(framesFor(0.06), 0.0f);
    Noise noise(0xC11C);
    LowPass soften(6000.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = secondsAt(i);
        const double s = std::sin(kTwoPi * 1700.0 * t) * strike(t, 0.0004, 0.005) +
                         0.5 * std::sin(kTwoPi * 850.0 * t) * strike(t, 0.0004, 0.009) +
                         0.15 * noise.next() * strike(t, 0.0004, 0.002);
        out[i] = soften(static_cast<float>(s));
    }
    fadeOutEnd(out, 0.01);
    normalise(out);
    return out;
}

// C5 E5 G5 C6 rising on a warm struck tone, the C major chord swelling softly under the last
// note, and a short echo to round it off.
Buffer successJingle() {
    constexpr double kLength = 2.0;
    Buffer dry(framesFor(kLength), 0.0f);
    const int notes[] = {72, 76, 79, 84};
    for (int k = 0; k < 4; ++k) {
        const double hz = midiToHz(notes[k]);
        const bool last = k == 3;
        addNote(dry, 0.1 * k, kLength, false,
                [osc = Phasor(hz), bright = Decay(0.15), body = Decay(last ? 0.8 : 0.35),
                 last](double t) mutable {
                    const double v = (last ? 0.6 : 0.5) * warmTone(osc, bright.value()) *
                                     riseOver(t, 0.006) * body.value();
                    osc.advance();
                    bright.advance();
                    body.advance();
                    return v;
                });
    }
    for (const int note : {60, 64, 67}) {
        const double hz = midiToHz(note);
        addNote(dry, 0.3, kLength, false, [osc = Phasor(hz), fade = Decay(0.6)](double t) mutable {
            const double v = 0.12 * warmTone(osc, 0.5) * riseOver(t, 0.08) * fade.value();
            osc.advance();
            fade.advance();
            return v;
        });
    }
    addNote(dry, 0.3, 1.0, false, [osc = Phasor(midiToHz(96))](double t) mutable {  // sparkle
        const double v = 0.05 * osc.sin() * strike(t, 0.004, 0.2);
        osc.advance();
        return v;
    });

    Buffer out = dry;
    const std::size_t delay = framesFor(0.12);
    for (int echo = 1; echo <= 3; ++echo) {
        const float gain = static_cast<float>(std::pow(0.3, echo));
        for (std::size_t i = delay * echo; i < out.size(); ++i) {
            out[i] += gain * dry[i - delay * echo];
        }
    }
    fadeOutEnd(out, 0.25);
    normalise(out);
    return out;
}

// [SECTION] Level music

// Four bars at 90 beats per minute: C, A minor, F, G. A soft detuned pad holds the chords, a
// round bass walks root and fifth, an electric-piano melody sings over them with an echo
// bouncing between the ears, and a quiet kick and hi-hat keep time.
Buffer levelMusic() {
    constexpr double kBeat = 60.0 / 90.0;  // s
    constexpr int kBeats = 16;
    const std::size_t n = framesFor(kBeat * kBeats);  // 512 000 frames: 10.67 s
    Buffer left(n, 0.0f);
    Buffer right(n, 0.0f);
    Buffer centre(n, 0.0f);
    Buffer melody(n, 0.0f);
    Noise noise(0x3051C);

    struct Bar {
        int bass;  // MIDI note of the root
        int chord[3];
    };
    const Bar bars[] = {
        {48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {53, 57, 60}}, {43, {55, 59, 62}}};

    for (int b = 0; b < 4; ++b) {
        const double barStart = 4.0 * kBeat * b;
        const double barLength = 4.0 * kBeat;
        // Pad: two oscillators per note, a few cents apart, one in each ear.
        for (const int note : bars[b].chord) {
            const double hz = midiToHz(note);
            for (const double detune : {0.9988, 1.0012}) {
                Buffer& ear = detune < 1.0 ? left : right;
                addNote(
                    ear, barStart, barLength + 1.5, true,
                    [barLength, osc = Phasor(hz * detune), fade = Decay(0.35)](double t) mutable {
                        const double v =
                            0.05 * warmTone(osc, 0.6) * riseOver(t, 0.35) * fade.value();
                        osc.advance();
                        if (t >= barLength) {  // released at the end of its bar
                            fade.advance();
                        }
                        return v;
                    });
            }
        }
        // Bass: beat, the and of two, then the fifth and the octave.
        struct Step {
            double beat, length;
            int interval;
        };
        for (const Step& s :
             {Step{0.0, 1.5, 0}, Step{1.5, 0.5, 0}, Step{2.0, 1.5, 7}, Step{3.5, 0.5, 12}}) {
            const double hz = midiToHz(bars[b].bass + s.interval);
            const double length = s.length * kBeat;
            addNote(centre, barStart + s.beat * kBeat, length + 0.1, true,
                    [osc = Phasor(hz), body = Decay(0.6), length](double t) mutable {
                        const double release = t < length ? 1.0 : std::exp(-(t - length) / 0.02);
                        const double v =
                            0.26 * warmTone(osc, 1.2) * riseOver(t, 0.008) * body.value() * release;
                        osc.advance();
                        body.advance();
                        return v;
                    });
        }
        // Kick on one and three, hi-hat on every eighth.
        for (const double beat : {0.0, 2.0}) {
            addNote(centre, barStart + beat * kBeat, 0.5, true,
                    [glide = Decay(0.03), body = Decay(0.14)](double t) mutable {
                        // Falls from 110 Hz to 50 Hz: the phase is the integral of that glide.
                        const double cycles = 50.0 * t + 60.0 * 0.03 * (1.0 - glide.value());
                        const double v =
                            0.3 * std::sin(kTwoPi * cycles) * riseOver(t, 0.002) * body.value();
                        glide.advance();
                        body.advance();
                        return v;
                    });
        }
        for (int eighth = 0; eighth < 8; ++eighth) {
            HighPass airy(7000.0);
            const double amp = eighth % 2 == 0 ? 0.05 : 0.035;
            addNote(right, barStart + eighth * kBeat / 2.0, 0.12, true,
                    [&, tick = Decay(0.02)](double t) mutable {
                        const double v =
                            amp * 2.0 * airy(noise.next()) * riseOver(t, 0.001) * tick.value();
                        tick.advance();
                        return v;
                    });
        }
    }

    struct Note {
        double beat, length;
        int note;
    };
    const Note tune[] = {
        {0.0, 1.0, 76},  {1.0, 0.5, 79},  {1.5, 0.5, 81},  {2.0, 1.5, 79},   // C
        {4.0, 1.0, 76},  {5.0, 0.5, 74},  {5.5, 0.5, 72},  {6.0, 1.5, 74},   // Am
        {8.0, 1.0, 72},  {9.0, 0.5, 74},  {9.5, 0.5, 76},  {10.0, 1.5, 81},  // F
        {12.0, 1.5, 79}, {13.5, 0.5, 76}, {14.0, 2.0, 74},                   // G, back to C
    };
    for (const Note& note : tune) {
        const double hz = midiToHz(note.note);
        const double length = note.length * kBeat;
        addNote(
            melody, note.beat * kBeat, length + 0.6, true,
            [length, mod = Phasor(hz), bright = Decay(0.25), body = Decay(0.9)](double t) mutable {
                // A sine bell brightened at the strike by frequency modulation that fades.
                // sin(a + b) with b = index * sin a: a from the oscillator, b small.
                const double b = (1.2 * bright.value() + 0.15) * mod.sin();
                const double s = mod.sin() * smallCos(b) + mod.cos() * smallSin(b);
                const double release = t < length ? 1.0 : std::exp(-(t - length) / 0.12);
                const double v = 0.22 * s * riseOver(t, 0.005) * body.value() * release;
                mod.advance();
                bright.advance();
                body.advance();
                return v;
            });
    }
    // The echo a dotted eighth behind, fed back round the loop; left and right hear it offset.
    const std::size_t delay = framesFor(0.75 * kBeat);
    Buffer echo(n, 0.0f);
    for (int pass = 0; pass < 2; ++pass) {  // the second pass sees the tail of the first
        for (std::size_t i = 0, from = n - delay; i < n; ++i, from = from + 1 == n ? 0 : from + 1) {
            echo[i] = melody[from] + 0.35f * echo[from];
        }
    }

    Buffer out(2 * n);
    for (std::size_t i = 0, offset = n - delay / 2; i < n;
         ++i, offset = offset + 1 == n ? 0 : offset + 1) {
        const float echoLeft = echo[i];
        const float echoRight = echo[offset];
        out[2 * i] = left[i] + centre[i] + melody[i] + 0.22f * echoLeft;
        out[2 * i + 1] = right[i] + centre[i] + melody[i] + 0.22f * echoRight;
    }
    removeMean(out, 2);
    normalise(out);
    return out;
}

}  // namespace

// [SECTION] Catalogue

std::shared_ptr<const AudioClip> SynthClips::render(SynthSound sound) {
    Buffer samples;
    int channels = 1;
    switch (sound) {
        case SynthSound::ENGINE_LOOP:
            samples = engineLoop();
            break;
        case SynthSound::TYRE_SKID:
            samples = tyreSkid();
            break;
        case SynthSound::CRASH:
            samples = crash();
            break;
        case SynthSound::HIT:
            samples = hit();
            break;
        case SynthSound::COIN:
            samples = coin();
            break;
        case SynthSound::CLICK:
            samples = click();
            break;
        case SynthSound::SUCCESS_JINGLE:
            samples = successJingle();
            break;
        case SynthSound::LEVEL_MUSIC:
            samples = levelMusic();
            channels = 2;
            break;
    }
    return AudioClip::create(std::string(name(sound)), channels, std::move(samples));
}

std::shared_ptr<const AudioClip> SynthClips::get(SynthSound sound) {
    static std::array<std::shared_ptr<const AudioClip>, kAll.size()> made;
    std::shared_ptr<const AudioClip>& clip = made[static_cast<std::size_t>(sound)];
    if (!clip) {
        clip = render(sound);
    }
    return clip;
}

bool SynthClips::loops(SynthSound sound) {
    return sound == SynthSound::ENGINE_LOOP || sound == SynthSound::TYRE_SKID ||
           sound == SynthSound::LEVEL_MUSIC;
}

std::string_view SynthClips::name(SynthSound sound) {
    switch (sound) {
        case SynthSound::ENGINE_LOOP:
            return "EngineLoop";
        case SynthSound::TYRE_SKID:
            return "TyreSkid";
        case SynthSound::CRASH:
            return "Crash";
        case SynthSound::HIT:
            return "Hit";
        case SynthSound::COIN:
            return "Coin";
        case SynthSound::CLICK:
            return "Click";
        case SynthSound::SUCCESS_JINGLE:
            return "SuccessJingle";
        case SynthSound::LEVEL_MUSIC:
            return "LevelMusic";
    }
    return "?";
}

}  // namespace engine
