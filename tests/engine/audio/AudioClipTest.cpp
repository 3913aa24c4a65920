// tests/engine/audio/AudioClipTest.cpp
// A promised clip: its length is there at once, its samples are made once, on first need, and a
// run that never sounds it (the null device) never makes them.
#include "engine/audio/AudioClip.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "tests/support/TestScene.h"

namespace {

using engine::AudioClip;

/// A promised mono clip of `frames` frames that counts how often it is made.
std::shared_ptr<const AudioClip> countedClip(std::int64_t frames, std::atomic<int>& made,
                                             std::size_t samples) {
    // The counter is captured by reference and must outlive any making of the samples; it is
    // atomic because the first need may come from several threads. The sample count is separate
    // from the promised frames so that a test can make the two disagree.
    return AudioClip::promise("Counted", 1, frames, [&made, samples] {
        ++made;
        return std::vector<float>(samples, 0.25f);
    });
}

TEST(AudioClip, APromisedClipHasItsLengthAtOnceAndIsMadeOnceOnFirstNeed) {
    std::atomic<int> made = 0;
    const auto clip = countedClip(480, made, 480);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frames(), 480);
    // 480 frames lasting 0.01 s puts the rate at 48000 frames a second.
    EXPECT_FLOAT_EQ(clip->length(), 0.01f);
    EXPECT_FALSE(clip->hasSamples());
    EXPECT_EQ(made, 0);

    std::vector<std::thread> readers;  // first needs racing on several threads
    for (int i = 0; i < 4; ++i) {
        readers.emplace_back([&clip] { clip->makeSamples(); });
    }
    for (std::thread& t : readers) {
        // The count is read only after each thread has finished, so a second making by a late
        // thread would be seen as 2.
        t.join();
    }
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(clip->hasSamples());
    ASSERT_EQ(clip->samples().size(), 480u);
    EXPECT_EQ(clip->samples()[479], 0.25f);
    EXPECT_EQ(made, 1);
}

TEST(AudioClip, AClipMadeFromSamplesHasThemAlready) {
    // Eight values over two channels make four frames.
    const auto clip = AudioClip::create("Ready", 2, std::vector<float>(8, 0.5f));
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->hasSamples());
    EXPECT_EQ(clip->frames(), 4);
}

TEST(AudioClip, APromiseBrokenOrMisusedIsLogged) {
    struct Case {
        const char* why;
        int channels;
        std::int64_t frames;
        std::size_t madeSamples;
        const char* logged;
    };
    // The promised number of samples is frames times channels, so the stereo row promises 3 * 2 =
    // 6 and has three of its nine cut off.
    const Case cases[] = {
        {"too few samples are padded with silence", 1, 10, 6, "promised 10 samples but made 6"},
        {"too many are cut", 2, 3, 9, "promised 6 samples but made 9"},
        {"three channels are refused", 3, 10, 30, "has 3 channels"},
        {"a negative length is refused", 1, -1, 0, "is promised -1 frames"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine::LogCapture log;
        const auto clip = AudioClip::promise("Broken", c.channels, c.frames, [&c] {
            return std::vector<float>(c.madeSamples, 1.0f);
        });
        // A refused promise can come back null, which leaves only the log to check.
        if (clip) {
            // A wrong count can come to light only once the samples are made, so this call has to
            // precede the log check.
            const auto samples = clip->samples();
            ASSERT_EQ(samples.size(), static_cast<std::size_t>(c.frames * c.channels));
            // The last sample tells the two repairs apart: with 6 made of 10 it is padding, 0, and
            // with 9 cut to 6 it is a made one, 1.
            EXPECT_EQ(samples.back(), c.madeSamples < samples.size() ? 0.0f : 1.0f);
        }
        EXPECT_EQ(log.countContaining(c.logged), 1);
    }
}

TEST(AudioClip, TheNullDevicePlaysAPromisedClipToItsEndWithoutMakingIt) {
    test::TestScene scene;
    engine::AudioSystem audio;
    scene.world().addSystem(audio);
    std::atomic<int> made = 0;
    auto& source = scene.addObject("Jingle").addComponent<engine::AudioSource>(
        [&](engine::AudioSource& s) { s.clip = countedClip(AudioClip::kSampleRate / 4, made, 0); });
    scene.runFrames(5);
    EXPECT_TRUE(source.isPlaying());
    // At 60 frames a second, 5 frames are about 0.08 s and 25 are about 0.42 s, either side of the
    // clip's 0.25 s.
    scene.runFrames(20);  // past its quarter second
    EXPECT_FALSE(source.isPlaying()) << "it ends when its length says";
    EXPECT_EQ(made, 0) << "nothing heard, nothing made";
    // The audio system is declared after the scene and so is destroyed first; it must leave the
    // world before that.
    scene.world().removeSystem(audio);
}

}  // namespace
