// engine/audio/Mixer.h
// Sums the playing voices into the interleaved stereo stream the device plays: resampling by pitch
// with linear interpolation, looping, per-voice left and right gains, the global volume and a soft
// clip. The main thread describes the voices in a snapshot; the device thread mixes from it.
//
// Sharing: one mutex guards the pending snapshot and the published progress, and it is held only
// to copy those fixed-size blocks (no allocation, no freeing, no mixing under it). The mixer
// keeps raw clip pointers: whoever publishes must keep a clip alive until `progress()` reports a
// snapshot at least as new as the first one that no longer names it (AudioSystem does).
#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <span>

namespace engine {

class AudioClip;

class Mixer {
public:
    static constexpr int kVoiceCount = 64;
    static constexpr int kChannels = 2;  ///< the output is interleaved left, right

    /// One voice as the main thread wants it.
    struct Voice {
        const AudioClip* clip = nullptr;  ///< nullptr: the voice is free and silent
        /// A new value (re)starts the voice at `startFrame`: a play or seek request.
        std::uint32_t serial = 0;
        double startFrame = 0.0;  ///< clip frames
        float gainLeft = 1.0f;
        float gainRight = 1.0f;
        float pitch = 1.0f;  ///< clip frames per output frame, > 0
        bool loop = false;
        bool paused = false;
    };
    struct Snapshot {
        std::array<Voice, kVoiceCount> voices{};
        float volume = 1.0f;  ///< global gain applied before the soft clip
    };

    /// Where the device thread has got to with one voice.
    struct VoiceProgress {
        std::uint32_t serial = 0;  ///< the play request this progress belongs to
        double frame = 0.0;        ///< clip frames from the start
        bool finished = false;     ///< a voice without loop ran past its last frame
    };
    struct Progress {
        std::array<VoiceProgress, kVoiceCount> voices{};
        std::uint64_t snapshot = 0;  ///< number of the newest snapshot the device has taken
    };

    /// Main thread. Returns the snapshot's number (1, 2, ...).
    std::uint64_t publish(const Snapshot& snapshot);
    /// Main thread: the state after the device's latest mix.
    Progress progress() const;

    /// Fills `out` (interleaved stereo, whole frames) with the next stretch of sound. Called by
    /// one thread at a time: the device thread, or the main thread while no device runs.
    void mix(std::span<float> out);
    /// As mix, for `frames` output frames, without producing sound: the null device's playback.
    void advance(std::int64_t frames);

    /// The gentle limiter at the end of the chain: exact below 0.8, then bending towards 1.
    static float softClip(float x);

private:
    void takeSnapshot();
    void publishProgress();
    void run(float* out, std::int64_t frames);

    mutable std::mutex m_mutex;
    // Guarded by m_mutex.
    Snapshot m_pending;
    std::uint64_t m_pendingNumber = 0;
    Progress m_published;

    // Owned by the mixing thread.
    Snapshot m_current;
    std::uint64_t m_currentNumber = 0;
    std::array<VoiceProgress, kVoiceCount> m_state{};
};

}  // namespace engine
