// tests/content/SoundClipsTest.cpp
// The synthesised sounds are clean: finite, peaking at -3 dBFS, centred on zero, the right
// length, loops joining without a click, one-shots starting and ending in silence, and the
// same samples on every run, whether made ahead, on first need or afresh.
#include "content/SoundClips.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"

namespace {

using content::Sound;
using content::SoundClips;

// One row of the table below: what a sound must be, written by hand and not taken from the code
// under test.
struct Expected {
    Sound sound;
    int channels;
    // Both bounds are allowed values. They are wide enough for a sound to be retuned without
    // touching the table.
    float minLength, maxLength;  // s
};

// The music is the one stereo sound. A new sound needs a row here to have its length and level
// checked, while the tests that walk kAll pick it up by themselves.
const Expected kExpected[] = {
    {Sound::ENGINE_LOOP, 1, 1.0f, 4.0f},
    {Sound::TYRE_SKID, 1, 1.0f, 4.0f},
    {Sound::CRASH, 1, 0.8f, 2.0f},
    {Sound::HIT, 1, 0.1f, 0.5f},
    {Sound::COIN, 1, 0.3f, 1.0f},
    {Sound::CLICK, 1, 0.02f, 0.1f},
    {Sound::SUCCESS_JINGLE, 1, 1.0f, 3.0f},
    {Sound::LEVEL_MUSIC, 2, 8.0f, 16.0f},
    {Sound::RIVAL_ENGINE_LOOP, 1, 1.0f, 4.0f},
    {Sound::RIVAL_TYRE_SKID, 1, 0.5f, 4.0f},
    {Sound::SCRAPE, 1, 0.5f, 1.5f},
};

TEST(SoundClips, EverySoundIsFiniteNormalisedCentredAndOfItsLength) {
    for (const Expected& e : kExpected) {
        const auto clip = SoundClips::get(e.sound);
        ASSERT_TRUE(clip);
        SCOPED_TRACE(clip->name());
        EXPECT_EQ(clip->name(), SoundClips::name(e.sound));
        EXPECT_EQ(clip->channels(), e.channels);
        EXPECT_GE(clip->length(), e.minLength);
        EXPECT_LE(clip->length(), e.maxLength);

        float peak = 0.0f;
        double sum = 0.0;
        // Kept apart from the peak because std::max(peak, s) returns the old peak when s is not a
        // number, so the peak alone would hide such a sample.
        bool finite = true;
        for (const float s : clip->samples()) {
            finite = finite && std::isfinite(s);
            peak = std::max(peak, std::fabs(s));
            // Summed as double, since rounding over so many float samples could blur a mean that
            // is compared with 0.005.
            sum += s;
        }
        EXPECT_TRUE(finite);
        // -3 dBFS is a peak of about 0.708, and the tolerance allows roughly 0.704 to 0.712. A
        // silent clip fails too, as the logarithm of 0 is minus infinity.
        EXPECT_NEAR(20.0f * std::log10(peak), -3.0f, 0.05f) << "peak in dBFS";
        EXPECT_LT(std::fabs(sum / static_cast<double>(clip->samples().size())), 0.005)
            << "no DC offset";
    }
}

TEST(SoundClips, LoopsJoinSmoothlyAndOneShotsStartAndEndInSilence) {
    for (const Sound sound : SoundClips::kAll) {
        const auto clip = SoundClips::get(sound);
        SCOPED_TRACE(clip->name());
        const auto s = clip->samples();
        const int ch = clip->channels();
        const auto n = static_cast<std::size_t>(clip->frames());
        for (int c = 0; c < ch; ++c) {
            SCOPED_TRACE("channel " + std::to_string(c));
            // Samples of the channels are interleaved: in stereo, frame 10 of channel 1 is sample
            // 10 * 2 + 1 = 21.
            const auto at = [&](std::size_t i) { return s[i * ch + c]; };
            // A one-shot must begin and end near zero or it would click against the silence around
            // it. The loop check below does not apply to it, so the next channel follows.
            if (!SoundClips::loops(sound)) {
                EXPECT_LT(std::fabs(at(0)), 1e-4f) << "starts in silence";
                EXPECT_LT(std::fabs(at(n - 1)), 1e-4f) << "ends in silence";
                continue;
            }
            // Carrying the last two samples' slope on should land near the first sample, as
            // it does anywhere inside the loop: measured against the typical such error.
            double squares = 0.0;
            for (std::size_t i = 2; i < n; ++i) {
                // How far a sample lies from the straight line through the two before it: 0.1,
                // 0.2, 0.4 gives 0.4 - 0.4 + 0.1 = 0.1, and an even slope gives 0.
                const double bend = at(i) - 2.0 * at(i - 1) + at(i - 2);
                squares += bend * bend;
            }
            // The root mean square over the n - 2 samples that have two before them.
            const double typical = std::sqrt(squares / static_cast<double>(n - 2));
            // The same measure across the join: a loop ending in 0.2, 0.1 leads to 0.0, so a first
            // sample of 0.3 is off by 0.3.
            const double seam = at(0) - (2.0 * at(n - 1) - at(n - 2));
            // The limit scales with the sound itself, so a noisy loop may jump more at its join
            // than a smooth one.
            EXPECT_LT(std::fabs(seam), 3.0 * typical) << "a click where the loop comes round";
        }
    }
}

TEST(SoundClips, RenderTheSameSamplesEveryTime) {
    for (const Sound sound : {Sound::ENGINE_LOOP, Sound::CRASH}) {  // noisy ones
        const auto first = SoundClips::render(sound);
        const auto second = SoundClips::render(sound);
        SCOPED_TRACE(first->name());
        // With both ends given, std::equal also compares the lengths, so a shorter second clip
        // fails instead of being read past its end.
        EXPECT_TRUE(std::equal(first->samples().begin(), first->samples().end(),
                               second->samples().begin(), second->samples().end()));
    }
}

TEST(SoundClips, ASharedSoundIsPromisedAtItsLengthAndMadeAsTheEagerOneBitForBit) {
    for (const Sound sound : SoundClips::kAll) {
        const auto shared = SoundClips::get(sound);
        const auto eager = SoundClips::render(sound);
        SCOPED_TRACE(eager->name());
        // Compared before makeSamples is called, because the length of a shared clip must be right
        // before its samples are needed.
        EXPECT_EQ(shared->frames(), eager->frames()) << "the promised length is the made one";
        EXPECT_EQ(shared->channels(), eager->channels());
        // An earlier test may have filled this shared clip already, so the test does not claim
        // that it starts out empty.
        shared->makeSamples();
        ASSERT_TRUE(shared->hasSamples());
        EXPECT_TRUE(std::equal(shared->samples().begin(), shared->samples().end(),
                               eager->samples().begin(), eager->samples().end()));
    }
}

TEST(SoundClips, MakingAheadFillsEverySharedSoundOffTheMainThread) {
    // Called twice to show that a repeated call does no harm. The loop below then waits for each
    // clip, so the result does not depend on how far the worker has got.
    SoundClips::makeAhead();
    SoundClips::makeAhead();  // once per run
    for (const Sound sound : SoundClips::kAll) {
        const auto clip = SoundClips::get(sound);
        clip->makeSamples();  // waits for the worker if it is still on this one
        EXPECT_TRUE(clip->hasSamples()) << SoundClips::name(sound);
    }
}

}  // namespace
