// content/SoundClips.cpp
// [SECTION] Driving: engine loops, tyre skids
// [SECTION] Impacts: crash, hit, scrape
// [SECTION] Interface: coin, click, success jingle
// [SECTION] Level music
// [SECTION] Catalogue
//
// Loops are made periodic by construction rather than cross-faded: every tone in a loop completes
// a whole number of cycles in the loop's length, filtered noise is filtered round the loop (the
// filter runs over the buffer once to settle, then again for real, so its state at the end is its
// state at the start), and notes that ring past the loop's end are written over its start, as
// they sound when the loop comes round.
#include "content/SoundClips.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthBuffer.h"
#include "engine/audio/SynthFilters.h"
#include "engine/audio/SynthNoise.h"
#include "engine/audio/SynthOscillators.h"

namespace content {

namespace {

using namespace engine::synth;

// Each sound's length, known before it is made: a clip promised ahead has exactly this many frames.
constexpr double kEngineLoopSeconds = 2.0;  // a whole number of cycles of every part of it
constexpr double kTyreSkidSeconds = 1.5;    // the whistle and the swell complete whole cycles in it
constexpr double kRivalSkidSeconds = 1.0;   // likewise
constexpr double kCrashSeconds = 1.4;
constexpr double kScrapeSeconds = 0.9;
constexpr double kHitSeconds = 0.35;
constexpr double kCoinSeconds = 0.7;
constexpr double kClickSeconds = 0.06;
constexpr double kJingleSeconds = 2.0;
constexpr double kMusicBeat = 60.0 / 90.0;  // s
constexpr int kMusicBeats = 16;
constexpr double kMusicSeconds = kMusicBeat * kMusicBeats;  // 512 000 frames: 10.67 s

// [SECTION] Driving: engine loops, tyre skids

/// What sets one engine's note apart: its firing rate at pitch 1, the two resonances of its body
/// and exhaust, how bright its upper harmonics stay, how much combustion rasp it has.
struct EngineVoice {
    double firing;             // Hz
    double lowBody, highBody;  // Hz, the two resonances
    double brightness;         // the harmonics fall as k to the minus this
    double rasp;               // rms of the combustion noise beside a tone of 1
    std::uint32_t seed;
};

// A four-stroke's firing tone: harmonics of the firing rate shaped by two body resonances, half
// orders for the uneven beat of the cylinders, and combustion noise pulsing with each firing.
// Every part completes whole cycles in the loop's 2 s.
Buffer engineTone(const EngineVoice& v) {
    constexpr double kLength = kEngineLoopSeconds;
    const std::size_t n = framesFor(kLength);
    Noise noise(v.seed);

    Buffer tone(n, 0.0f);
    struct Partial {
        Phasor osc;
        double amp;
    };
    std::vector<Partial> partials;
    for (int k = 1; k <= 16; ++k) {
        // Phases nearly aligned: each firing is a pulse, the putter of an idling engine.
        const double hz = k * v.firing;
        const double body = 1.0 + 1.4 * std::exp(-std::pow((hz - v.lowBody) / 90.0, 2.0)) +
                            0.6 * std::exp(-std::pow((hz - v.highBody) / 180.0, 2.0));
        partials.push_back({Phasor(hz, 0.8 * noise.next()), body * std::pow(k, -v.brightness)});
    }
    for (const double half : {0.5, 1.5, 2.5, 3.5}) {  // the cylinders' unevenness
        partials.push_back({Phasor(half * v.firing, kTwoPi * noise.next()), 0.28 / (half + 0.5)});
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
            static_cast<float>(std::pow(0.5 + 0.5 * std::cos(kTwoPi * v.firing * t), 3.0));
    }
    setRms(combustion, v.rasp);

    Buffer rumble = noise.fill(n);
    filterAround(rumble, LowPass(90.0));
    filterAround(rumble, LowPass(90.0));
    setRms(rumble, 0.12);

    addScaled(tone, combustion, 1.0f);
    addScaled(tone, rumble, 1.0f);
    filterAround(tone, LowPass(2800.0));
    removeMean(tone, 1);
    normalise(tone, SoundClips::kPeak);
    return tone;
}

// The player's engine: 55 Hz at pitch 1 puts idle (pitch 0.5) near 27 Hz and the redline (2.5)
// near 140 Hz, with the harmonics up to 2 kHz carrying the sound on small speakers.
Buffer engineLoop() {
    return engineTone({55.0, 170.0, 520.0, 1.15, 0.20, 0xE9E1});
}

// A computer car's engine, brighter and rasping more so it is told from the player's: idle at
// pitch 1 (36 Hz firing), the redline at pitch 2.
Buffer rivalEngineLoop() {
    return engineTone({36.0, 210.0, 760.0, 0.95, 0.34, 0x41C4});
}

/// What sets one tyre's squeal apart: the tread's two resonances and the whistle.
struct SkidVoice {
    double length;             // s; the whistle and the swell complete whole cycles in it
    double tread, upperTread;  // Hz
    double whistle;            // Hz
    std::uint32_t seed;
};

// Rubber squeal: noise through two narrow resonances of the tread, a breath of broadband hiss,
// and a faint wavering whistle, all swelling gently as the tyre grips and slips.
Buffer skidTone(const SkidVoice& v) {
    const std::size_t n = framesFor(v.length);
    Noise noise(v.seed);
    const Buffer white = noise.fill(n);

    Buffer squeal = white;
    filterAround(squeal, BandPass(v.tread, 9.0));
    setRms(squeal, 1.0);
    Buffer upper = white;
    filterAround(upper, BandPass(v.upperTread, 7.0));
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
        const double whistle =
            0.32 * std::sin(kTwoPi * v.whistle * t + 6.0 * std::sin(kTwoPi * (4.0 / v.length) * t));
        const double swell = 1.0 + 0.2 * std::sin(kTwoPi * (3.0 / v.length) * t) +
                             0.12 * std::sin(kTwoPi * (11.0 / v.length) * t + 0.7);
        skid[i] = static_cast<float>((skid[i] + whistle) * swell);
    }
    removeMean(skid, 1);
    normalise(skid, SoundClips::kPeak);
    return skid;
}

// 1000 Hz and its 8/3 Hz waver are whole cycles in 1.5 s.
Buffer tyreSkid() {
    return skidTone({kTyreSkidSeconds, 1150.0, 2350.0, 1000.0, 0x5C1D});
}

// A computer car's tyres: a shorter, higher chirp of harder rubber; 1300 Hz whole in 1 s.
Buffer rivalTyreSkid() {
    return skidTone({kRivalSkidSeconds, 1500.0, 3100.0, 1300.0, 0x7A3B});
}

// [SECTION] Impacts: crash, hit, scrape

// A car hitting something hard: a low thump falling in pitch, a burst of crunch, a few bits of
// debris rattling after it and a faint metallic ring.
Buffer crash() {
    const std::size_t n = framesFor(kCrashSeconds);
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
    normalise(out, SoundClips::kPeak);
    return out;
}

// A short wooden-sounding knock: a damped body tone dropping slightly in pitch, a second mode
// above it and a tap of noise at the moment of contact.
Buffer hit() {
    const std::size_t n = framesFor(kHitSeconds);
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
    normalise(out, SoundClips::kPeak);
    return out;
}

// Bodywork dragged along a wall: a grinding scrape of noise through a resonance that slides
// down as the car slows, with a clank where it starts and a rattle where it lets go.
Buffer scrape() {
    const std::size_t n = framesFor(kScrapeSeconds);
    Noise noise(0x5C2A);
    Buffer grind = noise.fill(n);
    filterOnce(grind, BandPass(1700.0, 2.5));
    filterOnce(grind, HighPass(400.0));
    setRms(grind, 1.0);
    Buffer out(n, 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = secondsAt(i);
        const double judder = 0.7 + 0.3 * std::sin(kTwoPi * (23.0 - 9.0 * t) * t);
        out[i] = static_cast<float>(grind[i] * judder * strike(t, 0.01, 0.4));
    }
    addNote(out, 0.0, 0.4, false, [](double t) {
        return 0.6 * (std::sin(kTwoPi * 310.0 * t) + 0.5 * std::sin(kTwoPi * 870.0 * t)) *
               strike(t, 0.001, 0.08);
    });
    for (int piece = 0; piece < 4; ++piece) {
        BandPass ring(2600.0 + 500.0 * piece, 3.0);
        addNote(out, 0.5 + 0.07 * piece, 0.12, false,
                [&](double t) { return 2.4 * ring(noise.next()) * strike(t, 0.001, 0.02); });
    }
    fadeOutEnd(out, 0.06);
    normalise(out, SoundClips::kPeak);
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
    Buffer out(framesFor(kCoinSeconds), 0.0f);
    constexpr double kSecond = 0.075;  // s until the upper note
    addNote(out, 0.0, kCoinSeconds, false, [low = Chime(midiToHz(83), 0.08)](double t) mutable {
        const double damp = t < kSecond ? 1.0 : std::exp(-(t - kSecond) / 0.015);
        return low(t) * damp;
    });
    addNote(out, kSecond, kCoinSeconds, false,
            [high = Chime(midiToHz(88), 0.3)](double t) mutable { return high(t); });
    fadeOutEnd(out, 0.05);
    normalise(out, SoundClips::kPeak);
    return out;
}

// A soft tick: two damped tones an octave apart with a breath of noise, over in 60 ms.
Buffer click() {
    Buffer out(framesFor(kClickSeconds), 0.0f);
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
    normalise(out, SoundClips::kPeak);
    return out;
}

// C5 E5 G5 C6 rising on a warm struck tone, the C major chord swelling softly under the last
// note, and a short echo to round it off.
Buffer successJingle() {
    constexpr double kLength = kJingleSeconds;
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
    normalise(out, SoundClips::kPeak);
    return out;
}

// [SECTION] Level music

// Four bars at 90 beats per minute: C, A minor, F, G. A soft detuned pad holds the chords, a
// round bass walks root and fifth, an electric-piano melody sings over them with an echo
// bouncing between the ears, and a quiet kick and hi-hat keep time.
Buffer levelMusic() {
    constexpr double kBeat = kMusicBeat;
    const std::size_t n = framesFor(kMusicSeconds);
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
    normalise(out, SoundClips::kPeak);
    return out;
}

}  // namespace

// [SECTION] Catalogue

namespace {

/// How each sound is made, in the order of `Sound`.
struct Recipe {
    std::string_view name;
    double seconds;
    int channels;
    Buffer (*make)();
};

constexpr std::array<Recipe, SoundClips::kAll.size()> kRecipes = {{
    {"EngineLoop", kEngineLoopSeconds, 1, engineLoop},
    {"TyreSkid", kTyreSkidSeconds, 1, tyreSkid},
    {"Crash", kCrashSeconds, 1, crash},
    {"Hit", kHitSeconds, 1, hit},
    {"Coin", kCoinSeconds, 1, coin},
    {"Click", kClickSeconds, 1, click},
    {"SuccessJingle", kJingleSeconds, 1, successJingle},
    {"LevelMusic", kMusicSeconds, 2, levelMusic},
    {"RivalEngineLoop", kEngineLoopSeconds, 1, rivalEngineLoop},
    {"RivalTyreSkid", kRivalSkidSeconds, 1, rivalTyreSkid},
    {"Scrape", kScrapeSeconds, 1, scrape},
}};

const Recipe& recipe(Sound sound) {
    return kRecipes[static_cast<std::size_t>(sound)];
}

using SharedClips = std::array<std::shared_ptr<const engine::AudioClip>, SoundClips::kAll.size()>;

SharedClips& sharedClips() {
    static SharedClips clips;
    return clips;
}

/// Makes the promised clips on a thread of its own; joined when the program ends.
std::jthread& aheadWorker() {
    static std::jthread worker;
    return worker;
}

}  // namespace

std::shared_ptr<const engine::AudioClip> SoundClips::render(Sound sound) {
    const Recipe& r = recipe(sound);
    return engine::AudioClip::create(std::string(r.name), r.channels, r.make());
}

std::shared_ptr<const engine::AudioClip> SoundClips::get(Sound sound) {
    std::shared_ptr<const engine::AudioClip>& clip = sharedClips()[static_cast<std::size_t>(sound)];
    if (!clip) {
        const Recipe& r = recipe(sound);
        clip = engine::AudioClip::promise(std::string(r.name), r.channels,
                                          static_cast<std::int64_t>(framesFor(r.seconds)), r.make);
    }
    return clip;
}

void SoundClips::makeAhead() {
    if (aheadWorker().joinable()) {
        return;
    }
    std::vector<std::shared_ptr<const engine::AudioClip>> clips;
    for (const Sound sound : kAll) {
        clips.push_back(get(sound));
    }
    aheadWorker() = std::jthread([clips = std::move(clips)] {
        for (const std::shared_ptr<const engine::AudioClip>& clip : clips) {
            clip->makeSamples();
        }
    });
}

bool SoundClips::loops(Sound sound) {
    return sound == Sound::ENGINE_LOOP || sound == Sound::TYRE_SKID ||
           sound == Sound::LEVEL_MUSIC || sound == Sound::RIVAL_ENGINE_LOOP ||
           sound == Sound::RIVAL_TYRE_SKID;
}

std::string_view SoundClips::name(Sound sound) {
    return recipe(sound).name;
}

}  // namespace content
