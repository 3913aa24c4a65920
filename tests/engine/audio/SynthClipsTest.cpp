// tests/engine/audio/SynthClipsTest.cpp
// The synthesised sounds are clean: finite, peaking at -3 dBFS, centred on zero, the right
// length, loops joining without a click, one-shots starting and ending in silence, and the
// same samples on every run.
#include "engine/audio/SynthClips.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"

namespace {

using engine::SynthClips;
using engine::SynthSound;

// Measures the samples of the synthesised sounds instead of listening to them. A table gives the
// channels and length range for each sound listed, and one pass over the samples finds peak,
// offset and bad values. A second test walks SynthClips::kAll and checks the ends, with one rule
// for loops and another for one-shots. The last renders two noisy sounds twice and compares the
// results.
struct Expected {
    SynthSound sound;
    int channels;
    float minLength, maxLength;  // s
};

// Kept by hand, while the test of the ends walks SynthClips::kAll, so a new sound needs a row here
// to have its level and length checked.
const Expected kExpected[] = {
    {SynthSound::ENGINE_LOOP, 1, 1.0f, 4.0f},    {SynthSound::TYRE_SKID, 1, 1.0f, 4.0f},
    {SynthSound::CRASH, 1, 0.8f, 2.0f},          {SynthSound::HIT, 1, 0.1f, 0.5f},
    {SynthSound::COIN, 1, 0.3f, 1.0f},           {SynthSound::CLICK, 1, 0.02f, 0.1f},
    {SynthSound::SUCCESS_JINGLE, 1, 1.0f, 3.0f}, {SynthSound::LEVEL_MUSIC, 2, 8.0f, 16.0f},
};

TEST(SynthClips, EverySoundIsFiniteNormalisedCentredAndOfItsLength) {
    for (const Expected& e : kExpected) {
        const auto clip = SynthClips::get(e.sound);
        ASSERT_TRUE(clip);
        SCOPED_TRACE(clip->name());
        EXPECT_EQ(clip->name(), SynthClips::name(e.sound));
        EXPECT_EQ(clip->channels(), e.channels);
        EXPECT_GE(clip->length(), e.minLength);
        EXPECT_LE(clip->length(), e.maxLength);

        float peak = 0.0f;
        double sum = 0.0;
        bool finite = true;
        for (const float s : clip->samples()) {
            // Tracked apart from the peak because std::max keeps the old peak when it meets a NaN,
            // which would otherwise slip by there.
            finite = finite && std::isfinite(s);
            peak = std::max(peak, std::fabs(s));
            sum += s;
        }
        EXPECT_TRUE(finite);
        // -3 dBFS is a peak of about 0.708, and the tolerance lets it lie between roughly 0.704
        // and 0.712. A silent clip fails, as the logarithm of 0 is minus infinity.
        EXPECT_NEAR(20.0f * std::log10(peak), -3.0f, 0.05f) << "peak in dBFS";
        EXPECT_LT(std::fabs(sum / static_cast<double>(clip->samples().size())), 0.005)
            << "no DC offset";
    }
}

TEST(SynthClips, LoopsJoinSmoothlyAndOneShotsStartAndEndInSilence) {
    for (const SynthSound sound : SynthClips::kAll) {
        const auto clip = SynthClips::get(sound);
        SCOPED_TRACE(clip->name());
        const auto s = clip->samples();
        const int ch = clip->channels();
        const auto n = static_cast<std::size_t>(clip->frames());
        for (int c = 0; c < ch; ++c) {
            SCOPED_TRACE("channel " + std::to_string(c));
            // Samples are interleaved, so frame i of channel c is at i * ch + c.
            const auto at = [&](std::size_t i) { return s[i * ch + c]; };
            if (!SynthClips::loops(sound)) {
                EXPECT_LT(std::fabs(at(0)), 1e-4f) << "starts in silence";
                EXPECT_LT(std::fabs(at(n - 1)), 1e-4f) << "ends in silence";
                // A one-shot never joins its end to its start, so the seam check below does not
                // apply to it.
                continue;
            }
            // Carrying the last two samples' slope on should land near the first sample, as
            // it does anywhere inside the loop: measured against the typical such error.
            double squares = 0.0;
            for (std::size_t i = 2; i < n; ++i) {
                // How far a sample lies off the straight line through the two before it: 0.1, 0.2,
                // 0.35 gives 0.05.
                const double bend = at(i) - 2.0 * at(i - 1) + at(i - 2);
                squares += bend * bend;
            }
            // The root mean square over the n - 2 samples that have two before them, so a loop
            // needs at least three frames.
            const double typical = std::sqrt(squares / static_cast<double>(n - 2));
            // The same error taken across the join: if the last two samples are 0.1 and 0.2, the
            // line leads to 0.3, and a first sample of 0.35 is off by 0.05.
            const double seam = at(0) - (2.0 * at(n - 1) - at(n - 2));
            EXPECT_LT(std::fabs(seam), 3.0 * typical) << "a click where the loop comes round";
        }
    }
}

TEST(SynthClips, RenderTheSameSamplesEveryTime) {
    // Noise has to start from the same state at each render for these two to come out alike.
    for (const SynthSound sound : {SynthSound::ENGINE_LOOP, SynthSound::CRASH}) {  // noisy ones
        const auto first = SynthClips::render(sound);
        const auto second = SynthClips::render(sound);
        SCOPED_TRACE(first->name());
        // Given both ends of both ranges, std::equal also fails when the lengths differ.
        EXPECT_TRUE(std::equal(first->samples().begin(), first->samples().end(),
                               second->samples().begin(), second->samples().end()));
    }
}

}  // namespace
