// content/SoundClips.h
// The game's sounds, made by code when first needed (the game ships no sound files): engine loops,
// tyre skids, crash, hit, scrape, coin, click, success jingle and the level music. Every sound is
// the same on every run (its noise is seeded), peaks at -3 dBFS, and the loops join without a
// click.
#pragma once

#include <array>
#include <memory>
#include <string_view>

namespace engine {
class AudioClip;
}  // namespace engine

namespace content {

enum class Sound {
    ENGINE_LOOP,        ///< 2 s loop; AudioSource pitch 0.5 is idle, 2.5 is the redline
    TYRE_SKID,          ///< 1.5 s loop of squealing, hissing rubber
    CRASH,              ///< a heavy impact: crunch and debris over a low thump
    HIT,                ///< a short knock, for bumping a cone or a barrier
    COIN,               ///< two bright rising notes
    CLICK,              ///< a soft tick for buttons
    SUCCESS_JINGLE,     ///< a rising major arpeggio with a gentle chord under its last note
    LEVEL_MUSIC,        ///< stereo, four calm bars at 90 beats per minute (10.7 s), looping
    RIVAL_ENGINE_LOOP,  ///< a computer car's engine, 2 s loop; pitch 1 is idle, 2 the redline
    RIVAL_TYRE_SKID,    ///< a computer car's tyres, 1 s loop of a higher chirp
    SCRAPE,             ///< bodywork dragged along a wall: a grinding scrape, 0.9 s
};

class SoundClips {
public:
    static constexpr std::array<Sound, 11> kAll = {Sound::ENGINE_LOOP,
                                                   Sound::TYRE_SKID,
                                                   Sound::CRASH,
                                                   Sound::HIT,
                                                   Sound::COIN,
                                                   Sound::CLICK,
                                                   Sound::SUCCESS_JINGLE,
                                                   Sound::LEVEL_MUSIC,
                                                   Sound::RIVAL_ENGINE_LOOP,
                                                   Sound::RIVAL_TYRE_SKID,
                                                   Sound::SCRAPE};
    static constexpr float kPeak = 0.70794578f;  ///< -3 dBFS, every sound's highest sample

    /// Synthesises the sound afresh: milliseconds for most, about 0.1 s for the music
    /// (bench/AudioBench.cpp). Any thread.
    static std::shared_ptr<const engine::AudioClip> render(Sound sound);
    /// The sound shared by every source that plays it, promised: its length is known at once and
    /// its samples are made when first needed (a headless run never makes them). Main thread.
    static std::shared_ptr<const engine::AudioClip> get(Sound sound);
    /// Starts making every shared sound on a worker thread, so none is made in a frame that
    /// first plays it. Once per run; later calls do nothing. Main thread.
    static void makeAhead();
    /// Made to play with loop on: its end runs smoothly into its start.
    static bool loops(Sound sound);
    /// The clip's name: "EngineLoop", "TyreSkid", ...
    static std::string_view name(Sound sound);
};

}  // namespace content
