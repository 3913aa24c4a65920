// engine/audio/AudioSystem.h
// The game's sound: owns the mixer and the output device. At the end of every frame it reads
// the enabled sources and the listener, hands the mixer a snapshot of what should sound and how
// loud, and reads back how far each clip has played. Without an open device a null device plays
// instead: clips advance with real time, as they would on a sound card, and nothing is heard.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class AudioClip;
class AudioListener;
class AudioSource;

class AudioSystem final : public EngineSystem {
public:
    AudioSystem();
    /// Closes the device. Remove the system from its World first (or destroy the World).
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// Opens the default sound output; false (logged) when SDL audio cannot start, and the
    /// null device carries on. May come late: the sounds already playing go on from where the
    /// null device had them, their clips made before the device thread reads them. Main thread.
    bool openDevice();
    void closeDevice();
    bool deviceOpen() const { return m_device.isOpen(); }

    /// Null device only: mixes the next `out.size() / 2` frames (interleaved left, right) and
    /// moves playback on by as much, so tests can hear what a sound card would. With a device
    /// open it writes silence and logs: the device thread owns the stream.
    void mix(std::span<float> out);

    /// Mixer voices in use after the last frame.
    int voicesInUse() const;

private:
    void endOfFrame() override;
    void assignVoices();
    void publishSnapshot();
    void readProgress();
    void playNull(double seconds);

    Mixer m_mixer;
    AudioDevice m_device;
    // What the published snapshot plays: the owning sources (this frame) and the clips kept
    // alive for the device thread, which holds only raw pointers.
    std::array<AudioSource*, Mixer::kVoiceCount> m_owners{};
    std::array<std::shared_ptr<const AudioClip>, Mixer::kVoiceCount> m_voiceClips{};
    struct Retired {
        std::shared_ptr<const AudioClip> clip;
        std::uint64_t freeAfter;  // the first snapshot that no longer plays it
    };
    std::vector<Retired> m_retired;
    std::uint32_t m_nextSerial = 0;
    double m_nullFrames = 0.0;     // output frames the null device owes, fraction included
    double m_lastRealtime = -1.0;  // s, the clock's real time at the last frame
    bool m_warnedVoicesFull = false;
};

}  // namespace engine
