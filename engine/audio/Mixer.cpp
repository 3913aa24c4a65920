// engine/audio/Mixer.cpp
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {

// Mixes the voices of the newest snapshot into a stereo block, or only moves their positions on
// when there is no output buffer. Both mix and advance copy the pending snapshot under the mutex,
// run the voices without it, then publish the new positions under it again. A voice's serial
// decides whether its position carries on or restarts.
constexpr float kKnee = 0.8f;  // below this the soft clip is the identity

// Plays one voice into `out` (nullptr: only moves it on) and returns its new position.
void playVoice(const Mixer::Voice& voice, Mixer::VoiceProgress& state, float* out,
               std::int64_t frames) {
    const AudioClip& clip = *voice.clip;
    const std::int64_t length = clip.frames();
    // Even a looping voice ends here when its clip is empty, since wrapping by a length of zero
    // would give no valid position.
    if (length == 0) {
        state.finished = true;
        return;
    }
    const double step = voice.pitch;
    const double end = static_cast<double>(length);
    double pos = state.frame;
    if (!out) {
        pos += step * static_cast<double>(frames);
        // With 100 clip frames, position 90 and pitch 1.5, 20 output frames lead to 120: a loop
        // goes on from 20, a one-shot stops at 100.
        if (pos >= end) {
            if (voice.loop) {
                pos = std::fmod(pos, end);
            } else {
                state.finished = true;
                pos = end;
            }
        }
        state.frame = pos;
        return;
    }
    const float* s = clip.samples().data();
    const bool stereo = clip.channels() == 2;
    for (std::int64_t i = 0; i < frames; ++i) {
        // Checked before each read, so i0 stays inside the clip. A one-shot whose last step in a
        // block lands on the end is marked finished only by the next call that asks for frames.
        if (pos >= end) {
            if (!voice.loop) {
                state.finished = true;
                pos = end;
                break;
            }
            pos = std::fmod(pos, end);
        }
        const auto i0 = static_cast<std::int64_t>(pos);
        // Position 10.25 gives 0.75 of frame 10 plus 0.25 of frame 11.
        const float f = static_cast<float>(pos - static_cast<double>(i0));
        std::int64_t i1 = i0 + 1;
        // Past the last frame a loop reads on from its start; a one-shot fades into silence.
        const bool wraps = i1 == length;
        if (wraps && voice.loop) {
            i1 = 0;
        }
        float left;
        float right;
        if (stereo) {
            const float l0 = s[2 * i0];
            const float r0 = s[2 * i0 + 1];
            const float l1 = wraps && !voice.loop ? 0.0f : s[2 * i1];
            const float r1 = wraps && !voice.loop ? 0.0f : s[2 * i1 + 1];
            left = l0 + f * (l1 - l0);
            right = r0 + f * (r1 - r0);
        } else {
            const float m0 = s[i0];
            const float m1 = wraps && !voice.loop ? 0.0f : s[i1];
            left = right = m0 + f * (m1 - m0);
        }
        out[2 * i] += left * voice.gainLeft;
        out[2 * i + 1] += right * voice.gainRight;
        pos += step;
    }
    state.frame = pos;
}

}  // namespace

std::uint64_t Mixer::publish(const Snapshot& snapshot) {
    const std::lock_guard lock(m_mutex);
    m_pending = snapshot;
    // The number changes under the same lock as the data, so the two stay paired. Of several
    // snapshots published between two mixes, only the last is taken.
    return ++m_pendingNumber;
}

Mixer::Progress Mixer::progress() const {
    const std::lock_guard lock(m_mutex);
    return m_published;
}

float Mixer::softClip(float x) {
    const float a = std::fabs(x);
    if (a <= kKnee) {
        return x;
    }
    // tanh above the knee meets the line with the same slope, so loud peaks round off smoothly.
    const float bent = kKnee + (1.0f - kKnee) * std::tanh((a - kKnee) / (1.0f - kKnee));
    return std::copysign(bent, x);
}

void Mixer::mix(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    const auto frames = static_cast<std::int64_t>(out.size() / kChannels);
    takeSnapshot();
    run(out.data(), frames);
    const float volume = m_current.volume;
    for (float& sample : out) {
        sample = softClip(sample * volume);
    }
    publishProgress();
}

void Mixer::advance(std::int64_t frames) {
    takeSnapshot();
    run(nullptr, frames);
    publishProgress();
}

void Mixer::takeSnapshot() {
    {
        const std::lock_guard lock(m_mutex);
        if (m_pendingNumber != m_currentNumber) {
            m_current = m_pending;
            m_currentNumber = m_pendingNumber;
        }
    }
    for (int v = 0; v < kVoiceCount; ++v) {
        const Voice& voice = m_current.voices[v];
        VoiceProgress& state = m_state[v];
        // An unchanged serial keeps the position, so new gains, pitch or pause apply without
        // restarting the sound.
        if (voice.serial != state.serial) {
            state = VoiceProgress{voice.serial, voice.startFrame, false};
        }
    }
}

void Mixer::publishProgress() {
    const std::lock_guard lock(m_mutex);
    m_published.voices = m_state;
    m_published.snapshot = m_currentNumber;
}

void Mixer::run(float* out, std::int64_t frames) {
    for (int v = 0; v < kVoiceCount; ++v) {
        const Voice& voice = m_current.voices[v];
        VoiceProgress& state = m_state[v];
        // A finished voice stays skipped, even if loop is later set, until a new serial clears the
        // flag.
        if (voice.clip && !voice.paused && !state.finished) {
            playVoice(voice, state, out, frames);
        }
    }
}

}  // namespace engine
