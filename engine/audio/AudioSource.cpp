// engine/audio/AudioSource.cpp
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

// Turns play, pause, seek and stop into flags and a clip time; no sound is made here. The
// AudioSystem reads them at the end of the frame through the list of enabled sources that onEnable
// and unregister maintain, then writes back the voice and progress.
void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        Log::warn("AudioSource: " + owner().path() + " cannot play while disabled or inactive");
        return;
    }
    if (!clip) {
        Log::warn("AudioSource: " + owner().path() + " has no clip to play");
        return;
    }
    if (m_playing || m_playingClip != clip) {
        m_time = 0.0f;  // a play while playing starts over; a time set for another clip is moot
    }
    m_playingClip = clip;
    m_playing = true;
    m_paused = false;
    // Makes the AudioSystem issue a new serial, so a source that already holds a voice starts over
    // on it.
    m_restart = true;
}

void AudioSource::stop() {
    m_playing = false;
    m_paused = false;
    m_restart = false;
    m_time = 0.0f;
    m_voice = -1;  // the AudioSystem frees a voice no source claims
}

void AudioSource::pause() {
    if (m_playing) {
        m_paused = true;
    }
}

void AudioSource::unPause() {
    m_paused = false;
}

void AudioSource::setTime(float seconds) {
    // The clip of the last play sets the limit, then the assigned one; with neither, the time
    // stays 0.
    const float length = m_playingClip ? m_playingClip->length() : clip ? clip->length() : 0.0f;
    m_time = std::clamp(seconds, 0.0f, length);
    if (m_playing) {
        m_restart = true;
    }
}

void AudioSource::onEnable() {
    s_enabled.push_back(this);
    if (playOnAwake && clip) {
        play();
    }
}

void AudioSource::onDisable() {
    stop();
    unregister();
}

void AudioSource::onDestroy() {
    // Finds nothing to erase if onDisable has already run.
    unregister();
}

void AudioSource::unregister() {
    std::erase(s_enabled, this);
}

}  // namespace engine
