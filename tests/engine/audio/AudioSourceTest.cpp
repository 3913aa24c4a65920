// tests/engine/audio/AudioSourceTest.cpp
// Sources playing through the null device: how far their clips get, what stops them, and what
// the mix sounds like (levels read straight from the mixer).
#include "engine/audio/AudioSource.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "tests/support/TestScene.h"

namespace {

using engine::AudioClip;
using engine::AudioListener;
using engine::AudioSource;

/// A mono clip holding one value: mixed, its level is exactly the gain it was played at.
std::shared_ptr<const AudioClip> steadyClip(float seconds, float value = 0.5f) {
    // Rounds to the nearest frame, so a product that falls just short of a whole number in float
    // does not lose one.
    const auto frames = static_cast<std::size_t>(std::lround(seconds * AudioClip::kSampleRate));
    return AudioClip::create("Steady", 1, std::vector<float>(frames, value));
}

// Mean left and right output of the mixer. For a steady clip the mean is the clip's value times
// its gain in that ear.
struct Levels {
    float left;
    float right;
};

/// A test scene with the audio system in its frame loop and the global volume at full.
struct AudioScene {
    test::TestScene scene;
    engine::AudioSystem audio;

    AudioScene() {
        // The gains are static and shared by all scenes, so they are reset here as well as on the
        // way out. A test must therefore set its own gains after it has built its AudioScene.
        fullGains();
        scene.world().addSystem(audio);
    }
    ~AudioScene() {
        // The audio member is destroyed before the scene, so it has to be taken out of the world
        // while both still exist.
        scene.world().removeSystem(audio);
        fullGains();
    }
    static void fullGains() {
        AudioListener::setVolume(1.0f);
        AudioListener::setMasterGain(1.0f);
        AudioListener::setBusGain(engine::AudioBus::MUSIC, 1.0f);
        AudioListener::setBusGain(engine::AudioBus::EFFECTS, 1.0f);
    }

    /// A source on a new object, set up before it wakes (so playOnAwake sees the clip).
    AudioSource& addSource(const std::string& name, std::shared_ptr<const AudioClip> clip,
                           bool loop = true, engine::SceneObject* parent = nullptr) {
        return scene.addObject(name, parent).addComponent<AudioSource>([&](AudioSource& s) {
            // This moves out of the captured parameter, so the callback is good for one call only.
            s.clip = std::move(clip);
            s.loop = loop;
        });
    }

    /// Runs a frame so the mixer hears the sources, then averages the next 480 frames.
    Levels levels() {
        // Changes to sources and listeners reach the mixer through a frame, so mixing without one
        // would hear the old state. A playing source also moves on by that frame.
        scene.runFrames(1);
        // The buffer is interleaved left and right: 480 frames take 960 floats.
        std::vector<float> out(2 * 480);
        audio.mix(out);
        double left = 0.0;
        double right = 0.0;
        for (std::size_t i = 0; i < out.size(); i += 2) {
            left += out[i];
            right += out[i + 1];
        }
        return {static_cast<float>(left / 480.0), static_cast<float>(right / 480.0)};
    }
};

// [SECTION] Playback time

TEST(AudioSource, PlaybackFollowsRealTimePitchAndLoop) {
    struct Case {
        const char* why;
        float pitch;
        bool loop;
        float timeScale;
        double seconds;  // of real time played
        bool playing;
        float time;  // s into the clip afterwards
    };
    // The expected time is seconds times pitch: 0.45 s at pitch 2 is 0.9 s, and 1.9 s at pitch 0.5
    // is 0.95 s. A loop wraps, so 2.5 s into a 1 s clip is 0.5, while a clip that is not looped
    // goes back to 0 at its end.
    const Case cases[] = {
        {"halfway through a 1 s clip", 1.0f, false, 1.0f, 0.5, true, 0.5f},
        {"stopped and rewound after its end", 1.0f, false, 1.0f, 1.05, false, 0.0f},
        {"pitch 2 is still playing just before half the length", 2.0f, false, 1.0f, 0.45, true,
         0.9f},
        {"pitch 2 finishes in half the time", 2.0f, false, 1.0f, 0.55, false, 0.0f},
        {"pitch 0.5 lasts twice as long", 0.5f, false, 1.0f, 1.9, true, 0.95f},
        {"a loop goes round", 1.0f, true, 1.0f, 2.5, true, 0.5f},
        {"the pause's time scale does not slow sound", 1.0f, false, 0.001f, 0.5, true, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        AudioScene a;
        a.scene.setTimeScale(c.timeScale);
        AudioSource& source = a.addSource("Engine", steadyClip(1.0f), c.loop);
        // The source already started on waking, but no frame has run yet, so the whole of the
        // advance is played at this pitch.
        source.pitch = c.pitch;
        a.scene.advance(c.seconds);
        EXPECT_EQ(source.isPlaying(), c.playing);
        EXPECT_NEAR(source.time(), c.time, 1e-3f);
    }
}

TEST(AudioSource, PlaysWhenEnabledOnlyIfAskedAndStartsOverEachTime) {
    AudioScene a;
    AudioSource& asked = a.addSource("Music", steadyClip(4.0f));
    // Built by hand because addSource leaves playOnAwake at its default, and here it must be off
    // before the component wakes.
    AudioSource& quiet = a.scene.addObject("Horn").addComponent<AudioSource>([&](AudioSource& s) {
        s.clip = steadyClip(4.0f);
        s.playOnAwake = false;
    });
    EXPECT_TRUE(asked.isPlaying());
    EXPECT_FALSE(quiet.isPlaying());

    a.scene.advance(1.0);
    // The clip is 1 s in at this point, so a time of 0 after the toggle means it started over and
    // did not resume.
    asked.setEnabled(false);
    asked.setEnabled(true);
    EXPECT_TRUE(asked.isPlaying());
    EXPECT_FLOAT_EQ(asked.time(), 0.0f);
    EXPECT_FALSE(quiet.isPlaying());
}

TEST(AudioSource, PauseHoldsTheTimeStopRewindsAndSetTimeSeeks) {
    AudioScene a;
    AudioSource& source = a.addSource("Music", steadyClip(4.0f));
    a.scene.advance(1.0);
    source.pause();
    EXPECT_FALSE(source.isPlaying());
    a.scene.advance(1.0);
    EXPECT_NEAR(source.time(), 1.0f, 1e-3f) << "paused, the clip holds where it was";
    // levels() runs a frame of its own; since the source is paused, that frame does not disturb
    // the 1 s held for the resume below.
    EXPECT_NEAR(a.levels().left, 0.0f, 1e-6f) << "and is silent";

    source.unPause();
    a.scene.advance(0.5);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 1.5f, 1e-3f) << "carries on from where it held";

    source.setTime(3.0f);
    a.scene.advance(0.5);
    // 3 s plus 0.5 s stays inside the 4 s clip; these sources loop, so going past the end would
    // wrap the time.
    EXPECT_NEAR(source.time(), 3.5f, 1e-3f);

    source.stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.0f);
    // Set after stop, which rewinds to 0; in the other order the seek would be lost.
    source.setTime(2.0f);
    source.play();
    a.scene.advance(0.5);
    EXPECT_NEAR(source.time(), 2.5f, 1e-3f) << "a time set while stopped is where play starts";
}

TEST(AudioSource, PlayRefusesADisabledSourceOrAMissingClip) {
    AudioScene a;
    AudioSource& noClip = a.scene.add<AudioSource>("Empty");
    noClip.play();
    EXPECT_FALSE(noClip.isPlaying());
    EXPECT_EQ(a.scene.log().count("AudioSource: Empty has no clip to play"), 1);

    AudioSource& off = a.addSource("Off", steadyClip(1.0f));
    // The source has been playing since it woke. Deactivating its object ends that, and the play
    // that follows is refused with a message naming the object.
    off.owner().setActive(false);
    off.play();
    EXPECT_FALSE(off.isPlaying());
    EXPECT_EQ(a.scene.log().count("AudioSource: Off cannot play while disabled or inactive"), 1);
}

TEST(AudioSource, StopsWhenItsComponentOrObjectGoesAway) {
    enum class Away { DISABLE, DEACTIVATE, DEACTIVATE_PARENT, DESTROY };
    struct Case {
        const char* why;
        Away away;
    };
    const Case cases[] = {
        {"component disabled", Away::DISABLE},
        {"object deactivated", Away::DEACTIVATE},
        {"parent deactivated", Away::DEACTIVATE_PARENT},
        {"object destroyed mid-play", Away::DESTROY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        AudioScene a;
        engine::SceneObject& car = a.scene.addObject("Car");
        // The source hangs under the car so that deactivating the parent can reach it without
        // touching its own object.
        AudioSource& source = a.addSource("Engine", steadyClip(2.0f), true, &car);
        a.scene.advance(0.5);
        // Hearing the clip at its full 0.5 first shows that the silence checked later comes from
        // the source going away.
        ASSERT_NEAR(a.levels().left, 0.5f, 1e-6f);

        switch (c.away) {
            case Away::DISABLE:
                source.setEnabled(false);
                break;
            case Away::DEACTIVATE:
                source.owner().setActive(false);
                break;
            case Away::DEACTIVATE_PARENT:
                car.setActive(false);
                break;
            case Away::DESTROY:
                a.scene.world().destroy(source.owner());
                break;
        }
        // After a destroy the reference may no longer point at a live component, so that case is
        // judged by the mixer alone.
        if (c.away != Away::DESTROY) {
            EXPECT_FALSE(source.isPlaying());
        }
        EXPECT_NEAR(a.levels().left, 0.0f, 1e-6f) << "the mixer no longer plays it";
        // Silence is not enough: the voice must also be given back, or later sources would run
        // short of them.
        EXPECT_EQ(a.audio.voicesInUse(), 0);
        a.scene.advance(0.5);  // and later frames do not touch it
    }
}

// [SECTION] Levels

TEST(AudioMix, VolumeAndDistanceScaleTheLevel) {
    struct Case {
        const char* why;
        float volume, spatialBlend, minDistance, maxDistance;
        float distance;  // m in front of the listener
        float gain;
    };
    // Beyond minDistance the 3D gain is minDistance / distance, so 2 m over 8 m is 0.25. The
    // distance stops counting at maxDistance, so 40 m with a limit of 10 m gives 1 / 10. The blend
    // mixes that with the flat 2D gain of 1: half of 1 plus half of 0.5 is 0.75. Volume multiplies
    // the result.
    const Case cases[] = {
        {"2D ignores the distance", 1.0f, 0.0f, 1.0f, 500.0f, 40.0f, 1.0f},
        {"volume scales linearly", 0.5f, 0.0f, 1.0f, 500.0f, 0.0f, 0.5f},
        {"inside minDistance: full", 1.0f, 1.0f, 2.0f, 500.0f, 1.5f, 1.0f},
        {"at twice minDistance: half", 1.0f, 1.0f, 2.0f, 500.0f, 4.0f, 0.5f},
        {"at four times: a quarter", 1.0f, 1.0f, 2.0f, 500.0f, 8.0f, 0.25f},
        {"past maxDistance it levels off", 1.0f, 1.0f, 1.0f, 10.0f, 40.0f, 0.1f},
        {"half 3D blends the two", 1.0f, 0.5f, 1.0f, 500.0f, 2.0f, 0.75f},
        {"volume and distance multiply", 0.5f, 1.0f, 1.0f, 500.0f, 2.0f, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        AudioScene a;
        a.scene.add<AudioListener>("Camera");
        AudioSource& source = a.addSource("Horn", steadyClip(1.0f));
        source.volume = c.volume;
        source.spatialBlend = c.spatialBlend;
        source.minDistance = c.minDistance;
        source.maxDistance = c.maxDistance;
        // Straight ahead of the listener, so pan favours neither ear and both can be held to the
        // same level.
        source.transform().setPosition({0.0f, 0.0f, c.distance});
        const Levels l = a.levels();
        // The clip's own value is 0.5, hence the factor before the gain.
        EXPECT_NEAR(l.left, 0.5f * c.gain, 1e-5f);
        EXPECT_NEAR(l.right, 0.5f * c.gain, 1e-5f);
    }
}

TEST(AudioMix, PanLeansTowardsTheEarNearerTheSound) {
    AudioScene a;
    AudioListener& ears = a.scene.add<AudioListener>("Camera");
    AudioSource& source = a.addSource("Horn", steadyClip(1.0f));
    source.spatialBlend = 1.0f;
    // The source is 2 m away, inside this distance, so there is no falloff and the difference
    // between the ears is pan alone.
    source.minDistance = 5.0f;
    source.transform().setPosition({2.0f, 0.0f, 0.0f});  // on the listener's right

    const Levels right = a.levels();
    EXPECT_GT(right.right, 2.0f * right.left);
    EXPECT_GT(right.left, 0.0f) << "the far ear still hears it";

    ears.transform().setEulerAngles({0.0f, 180.0f, 0.0f});  // turned round: now on the left
    const Levels left = a.levels();
    // Turning half round mirrors the scene, so the two levels must swap exactly and keep their
    // sizes.
    EXPECT_NEAR(left.left, right.right, 1e-5f);
    EXPECT_NEAR(left.right, right.left, 1e-5f);
}

TEST(AudioMix, TheLastEnabledListenerHearsAndNoneMeansPlain2D) {
    AudioScene a;
    AudioSource& source = a.addSource("Horn", steadyClip(1.0f));
    source.spatialBlend = 1.0f;
    source.transform().setPosition({0.0f, 0.0f, 4.0f});
    // Falloff at 4 m would cut this to a quarter, so full level shows that distance is dropped
    // when nobody listens, even with the source fully 3D.
    EXPECT_NEAR(a.levels().left, 0.5f, 1e-5f) << "no listener: heard as 2D";

    AudioListener& near = a.scene.add<AudioListener>("Near");
    near.transform().setPosition({0.0f, 0.0f, 2.0f});
    // Left at the origin, 4 m from the source, while the other listener is at 2 m. The different
    // distances tell which of them is heard.
    AudioListener& far = a.scene.add<AudioListener>("Far");
    EXPECT_NEAR(a.levels().left, 0.5f / 4.0f, 1e-5f) << "the later one, 4 m away";
    far.setEnabled(false);
    EXPECT_NEAR(a.levels().left, 0.5f / 2.0f, 1e-5f) << "back to the one still enabled";
    a.scene.world().destroy(near.owner());
    // The later listener is still disabled, so with this one destroyed none is left and the source
    // is plain 2D again.
    EXPECT_NEAR(a.levels().left, 0.5f, 1e-5f);
}

TEST(AudioMix, GlobalVolumeScalesTheWholeMix) {
    struct Case {
        const char* why;
        float volume;
        float level;
    };
    const Case cases[] = {
        {"full", 1.0f, 0.5f},
        {"half", 0.5f, 0.25f},
        {"muted", 0.0f, 0.0f},
        {"out of range counts as full", 3.0f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        AudioScene a;
        // Two sources of 0.25 add up to 0.5 at full volume, so the table checks the sum and not
        // one voice.
        a.addSource("Music", steadyClip(1.0f, 0.25f));
        a.addSource("Engine", steadyClip(1.0f, 0.25f));
        // Must follow the AudioScene, whose constructor puts the volume back to full.
        AudioListener::setVolume(c.volume);
        EXPECT_NEAR(a.levels().left, c.level, 1e-6f);
    }
}

TEST(AudioMix, MasterAndBusGainsScaleTheirSourcesAndTheSwitchMutesOverThem) {
    struct Case {
        const char* why;
        float volume, master, music, effects;
        float level;  // of a 0.25 music source plus a 0.25 effects source
    };
    // Each source gives 0.25 * master * its bus gain. With master and effects both at 0.5 that is
    // 0.125 of music plus 0.0625 of effects, 0.1875. Out of range works both ways: 7 is taken as 1
    // and -1 as 0.
    const Case cases[] = {
        {"all at full", 1.0f, 1.0f, 1.0f, 1.0f, 0.5f},
        {"music down leaves the effects", 1.0f, 1.0f, 0.0f, 1.0f, 0.25f},
        {"effects at half leave the music", 1.0f, 1.0f, 1.0f, 0.5f, 0.375f},
        {"master scales both buses", 1.0f, 0.5f, 1.0f, 0.5f, 0.1875f},
        {"the sound switch off mutes whatever the gains", 0.0f, 1.0f, 1.0f, 1.0f, 0.0f},
        {"a gain out of range counts as full", 1.0f, 7.0f, 1.0f, 1.0f, 0.5f},
        {"a negative gain counts as silent", 1.0f, 1.0f, -1.0f, 1.0f, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        AudioScene a;
        a.addSource("Music", steadyClip(1.0f, 0.25f)).bus = engine::AudioBus::MUSIC;
        // Stays on the default bus, which the table relies on being the effects one.
        a.addSource("Engine", steadyClip(1.0f, 0.25f));
        AudioListener::setVolume(c.volume);
        AudioListener::setMasterGain(c.master);
        AudioListener::setBusGain(engine::AudioBus::MUSIC, c.music);
        AudioListener::setBusGain(engine::AudioBus::EFFECTS, c.effects);
        EXPECT_NEAR(a.levels().left, c.level, 1e-6f);
    }
}

TEST(AudioMix, PitchReadsBetweenSamplesAndLoopsReadOnFromTheStart) {
    // A ramp 1, 2, ... 10 (scaled): at pitch 0.5 every other output falls halfway between two,
    // and the one after the last sample halfway back to the first.
    std::vector<float> ramp;
    for (int i = 1; i <= 10; ++i) {
        ramp.push_back(0.01f * static_cast<float>(i));
    }
    AudioScene a;
    AudioSource& source = a.addSource("Ramp", AudioClip::create("Ramp", 1, ramp), true);
    source.pitch = 0.5f;
    // The null device plays 800 frames in the first frame, i.e. 400 clip frames: 40 loops.
    a.scene.runFrames(1);
    // 24 output frames cover one whole loop, 20 at half speed, and the first four of the next.
    std::vector<float> out(2 * 24);
    a.audio.mix(out);
    for (std::size_t i = 0; i < 24; ++i) {
        SCOPED_TRACE(i);
        // Output 0 is 0.01 and output 1 is 0.015, halfway to the second sample. Output 19 lies
        // between the last sample and the first, (0.10 + 0.01) / 2 = 0.055. From 20 on the
        // remainder starts the ramp again.
        const float expected = i == 19 ? 0.055f : 0.01f + 0.005f * static_cast<float>(i % 20);
        // Only the left channel is read; a mono clip in 2D sounds the same in both.
        EXPECT_NEAR(out[2 * i], expected, 1e-6f);
    }
}

TEST(AudioMix, StereoClipsKeepTheirChannelsIn2D) {
    AudioScene a;
    std::vector<float> samples;
    // 4800 stereo frames last 0.1 s, more than the one frame and 480 mixed frames that levels()
    // uses. The channels differ in sign and size, so a swap, or a mix down to 0.125, would be
    // noticed.
    for (int i = 0; i < 4800; ++i) {
        samples.push_back(0.5f);
        samples.push_back(-0.25f);
    }
    a.addSource("Music", AudioClip::create("Wide", 2, samples));
    const Levels l = a.levels();
    EXPECT_NEAR(l.left, 0.5f, 1e-6f);
    EXPECT_NEAR(l.right, -0.25f, 1e-6f);
}

TEST(AudioMix, LoudSumsAreSoftClippedBelowFullScaleAndQuietOnesUntouched) {
    AudioScene a;
    for (int i = 0; i < 8; ++i) {
        a.addSource("Loud" + std::to_string(i), steadyClip(1.0f, 0.5f));  // 4.0 summed
    }
    // Eight voices of 0.5 add up to 4, far beyond full scale, so this reading depends on the
    // clipping curve.
    const float loud = a.levels().left;
    EXPECT_LE(loud, 1.0f) << "never past full scale";
    EXPECT_GT(loud, 0.95f);
    // The curve passes values through unchanged up to at least 0.75 on either side, and is bending
    // by 0.9. It must keep rising there, or different loud levels would flatten into one.
    EXPECT_FLOAT_EQ(engine::Mixer::softClip(0.75f), 0.75f);
    EXPECT_FLOAT_EQ(engine::Mixer::softClip(-0.75f), -0.75f);
    EXPECT_LT(engine::Mixer::softClip(0.9f), 0.9f);
    EXPECT_GT(engine::Mixer::softClip(0.9f), engine::Mixer::softClip(0.85f)) << "still rising";
}

// [SECTION] Voices and the device

TEST(AudioSystem, MoreSourcesThanVoicesPlayWhatFitsAndWarnOnce) {
    AudioScene a;
    std::vector<AudioSource*> sources;
    const auto clip = steadyClip(1.0f, 0.001f);
    // Six sources more than there are voices. They start in order, so the first gets a voice and
    // the last goes without.
    for (int i = 0; i < engine::Mixer::kVoiceCount + 6; ++i) {
        sources.push_back(&a.addSource("Cone" + std::to_string(i), clip));
    }
    // Two frames and six sources left over still have to give a single warning, not one for each.
    a.scene.runFrames(2);
    EXPECT_EQ(a.audio.voicesInUse(), engine::Mixer::kVoiceCount);
    EXPECT_TRUE(sources.front()->isPlaying());
    EXPECT_FALSE(sources.back()->isPlaying());
    EXPECT_EQ(a.scene.log().countContaining("voices are playing"), 1);

    // The stop comes before the play so that a voice is free by the time the last source asks
    // again.
    sources.front()->stop();
    sources.back()->play();
    a.scene.runFrames(1);
    EXPECT_TRUE(sources.back()->isPlaying()) << "a freed voice is taken by the next play";
}

TEST(AudioSystem, OpeningTheDeviceFailsCleanlyAndTheNullDevicePlaysOn) {
    struct Case {
        const char* why;
        const char* driver;  // SDL_AUDIODRIVER
        bool opens;
    };
    const Case cases[] = {
        {"SDL's silent driver opens like a card", "dummy", true},
        {"a missing driver is logged and refused", "no_such_driver", false},
    };
    const char* saved = std::getenv("SDL_AUDIODRIVER");
    // Copied before the variable is changed, because setenv may invalidate the text getenv
    // returned. After that the pointer only tells whether the variable was set at all.
    const std::string previous = saved ? saved : "";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ::setenv("SDL_AUDIODRIVER", c.driver, 1);
        AudioScene a;
        AudioSource& source = a.addSource("Music", steadyClip(2.0f), false);
        // SDL picks its driver from the environment as audio starts, so the variable has to be set
        // before this call.
        EXPECT_EQ(a.audio.openDevice(), c.opens);
        EXPECT_EQ(a.audio.deviceOpen(), c.opens);
        a.scene.runFrames(30);  // the device thread mixes while the frames publish
        // The exact time is checked only without a device, where the test's own frames move
        // playback on: 30 frames at 60 a second are 0.5 s.
        if (!c.opens) {
            EXPECT_TRUE(a.scene.log().contains("AudioDevice: SDL audio did not start"));
            EXPECT_NEAR(source.time(), 0.5f, 1e-3f) << "the null device carried on";
        }
        // Runs for the refused driver too, so closing must cope with a device that never opened.
        a.audio.closeDevice();
        EXPECT_FALSE(a.audio.deviceOpen());
    }
    // Put back so that later tests in the same process find the environment as it was; a variable
    // that was not set is removed, not left empty.
    if (saved) {
        ::setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
    } else {
        ::unsetenv("SDL_AUDIODRIVER");
    }
}

TEST(AudioSystem, ADeviceOpenedLateMakesTheClipsAlreadyPlayingAndPlaysThemOn) {
    const char* saved = std::getenv("SDL_AUDIODRIVER");
    const std::string previous = saved ? saved : "";
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        // The inner block ends the scene and its audio before the driver variable is restored.
        AudioScene a;
        const auto playing = AudioClip::promise("Playing", 1, 2 * AudioClip::kSampleRate, [] {
            return std::vector<float>(2 * AudioClip::kSampleRate, 0.5f);
        });
        const auto idle = AudioClip::promise("Idle", 1, AudioClip::kSampleRate, [] {
            return std::vector<float>(AudioClip::kSampleRate, 0.5f);
        });
        AudioSource& source = a.addSource("Music", playing, false);
        // Waking has already started this source; it is stopped before any frame runs, so it is
        // not among the playing ones when the device opens.
        a.addSource("Quiet", idle, false).stop();  // set up, never played
        a.scene.runFrames(30);                     // half a second on the null device
        ASSERT_FALSE(playing->hasSamples()) << "nothing is made for the null device";
        // Until now the clip got by on its length alone. A device reads samples, so those of a
        // clip in mid-play must be ready before its thread starts.
        ASSERT_TRUE(a.audio.openDevice());
        EXPECT_TRUE(playing->hasSamples()) << "made before the device thread could read it";
        EXPECT_FALSE(idle->hasSamples()) << "a clip nobody plays waits";
        a.scene.runFrames(1);
        // A lower bound, because the device thread may have moved the clip on by an amount the
        // test does not control.
        EXPECT_GE(source.time(), 0.5f) << "it plays on from where the null device had it";
        a.audio.closeDevice();
    }
    if (saved) {
        ::setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
    } else {
        ::unsetenv("SDL_AUDIODRIVER");
    }
}

}  // namespace
