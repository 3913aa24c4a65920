// engine/audio/AudioSource.h
// Plays a clip from a scene object: volume, pitch, loop, play when enabled, and in 3D a gain that
// falls with the distance to the listener and a pan towards the ear nearer the sound. The
// AudioSystem hands the playing sources to the mixer once per frame; without one nothing plays.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

class AudioSource final : public Component {
public:
    std::shared_ptr<const AudioClip>
        clip;                          ///< read by play(): a new clip sounds from the next play
    float volume = 1.0f;               ///< linear gain, 0 to 1
    float pitch = 1.0f;                ///< playback rate, > 0: 2 plays twice as fast, an octave up
    AudioBus bus = AudioBus::EFFECTS;  ///< whose gain also scales it
    bool loop = false;
    bool playOnAwake = true;  ///< plays from the start whenever the component is enabled
    /// 0: a 2D sound, same gain everywhere, centred; 1: attenuated and panned by its position.
    float spatialBlend = 0.0f;
    float minDistance = 1.0f;  ///< m: full volume inside this distance from the listener
    /// m: beyond minDistance the gain is minDistance / distance; past maxDistance it stays at
    /// minDistance / maxDistance (it levels off rather than cutting out, so nothing pops).
    float maxDistance = 500.0f;

    /// Starts the clip from the beginning (or from the time set while stopped). A disabled or
    /// inactive source cannot play (logged), nor one without a clip (logged).
    void play();
    /// Stops and rewinds to the start.
    void stop();
    /// Holds the clip where it is; unPause carries on from there.
    void pause();
    void unPause();
    /// Playing and not paused. Updated once per frame from the mixer.
    bool isPlaying() const { return m_playing && !m_paused; }
    /// s into the clip, as of this frame's audio.
    float time() const { return m_time; }
    /// Seeks while playing; while stopped, sets where the next play starts.
    void setTime(float seconds);

private:
    friend class AudioSystem;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void unregister();

    /// Every enabled source, in the order it was enabled; main thread, read by the AudioSystem.
    static inline std::vector<AudioSource*> s_enabled;

    std::shared_ptr<const AudioClip> m_playingClip;  // the clip the last play took
    float m_time = 0.0f;                             // s into m_playingClip
    bool m_playing = false;
    bool m_paused = false;
    bool m_restart = false;      // a play or seek the mixer has not been told of yet
    int m_voice = -1;            // the mixer voice, or -1
    std::uint32_t m_serial = 0;  // the play request that voice is playing
    float m_startTime = 0.0f;    // s into the clip where that request starts
};

}  // namespace engine
