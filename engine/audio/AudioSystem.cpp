// engine/audio/AudioSystem.cpp
// [SECTION] Device
// [SECTION] Frame: voices, snapshot, progress
// [SECTION] Null device
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// How far a sound straight to one side leans into that ear: 1 would silence the other ear,
// which sounds unnatural on headphones.
constexpr float kPanWidth = 0.8f;
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 16.0f;

float clamp01(float x) {
    return x >= 0.0f ? std::min(x, 1.0f) : 0.0f;
}  // NaN counts as 0

struct Gains {
    float left;
    float right;
};

// The source's left and right gains as heard by `listener` (none: plain 2D).
Gains gainsFor(const AudioSource& source, const AudioListener* listener) {
    float gain = clamp01(source.volume) * AudioListener::busGain(source.bus);
    const float blend = clamp01(source.spatialBlend);
    if (!listener || blend == 0.0f) {
        return {gain, gain};
    }
    const Transform& ears = listener->transform();
    const glm::vec3 toSource = source.transform().position() - ears.position();
    const float distance = glm::length(toSource);
    const float nearest = std::max(source.minDistance, 0.01f);
    const float farthest = std::max(source.maxDistance, nearest);
    const float attenuation = nearest / std::clamp(distance, nearest, farthest);
    gain *= 1.0f - blend + blend * attenuation;

    // Constant-power pan, scaled so a centred sound keeps its full gain in both ears.
    const float side = distance > 1e-4f ? glm::dot(toSource, ears.right()) / distance : 0.0f;
    const float pan = std::clamp(side, -1.0f, 1.0f) * blend * kPanWidth;
    const float angle = (pan + 1.0f) * std::numbers::pi_v<float> / 4.0f;
    const float sqrt2 = std::numbers::sqrt2_v<float>;
    return {gain * sqrt2 * std::cos(angle), gain * sqrt2 * std::sin(angle)};
}

}  // namespace

AudioSystem::AudioSystem() : m_device(m_mixer) {}

AudioSystem::~AudioSystem() {
    m_device.close();
}

// [SECTION] Device

bool AudioSystem::openDevice() {
    if (m_device.isOpen()) {
        return true;
    }
    if (!m_device.open()) {
        return false;
    }
    // What the null device played before the card opened plays on from where it stands; its
    // promised clips were never made, and the device thread must not make them.
    for (const std::shared_ptr<const AudioClip>& clip : m_voiceClips) {
        if (clip) {
            clip->makeSamples();
        }
    }
    m_device.start();
    return true;
}

void AudioSystem::closeDevice() {
    m_device.close();
}

void AudioSystem::mix(std::span<float> out) {
    if (m_device.isOpen()) {
        std::fill(out.begin(), out.end(), 0.0f);
        Log::warn("AudioSystem: mix() called while the device plays; the device owns the stream");
        return;
    }
    m_mixer.mix(out);
}

int AudioSystem::voicesInUse() const {
    return static_cast<int>(std::count_if(m_owners.begin(), m_owners.end(),
                                          [](const AudioSource* s) { return s != nullptr; }));
}

// [SECTION] Frame: voices, snapshot, progress

void AudioSystem::endOfFrame() {
    assignVoices();
    publishSnapshot();
    // Real time, like a sound card: the pause's time scale does not slow the music down.
    const double now = Time::realtimeSinceStartup();
    double delta = now - m_lastRealtime;
    if (m_lastRealtime < 0.0 || delta < 0.0) {  // first frame, or a new World's clock
        delta = Time::unscaledDeltaTime();
    }
    m_lastRealtime = now;
    if (!m_device.isOpen()) {
        playNull(delta);
    }
    readProgress();
}

void AudioSystem::assignVoices() {
    // Rebuilt from the enabled sources every frame: a source stopped, disabled or destroyed since
    // the last frame simply claims nothing, and its voice falls silent in this snapshot.
    m_owners.fill(nullptr);
    const std::vector<AudioSource*>& sources = AudioSource::s_enabled;
    for (AudioSource* source : sources) {
        if (source->m_playing && source->m_voice >= 0) {
            m_owners[static_cast<std::size_t>(source->m_voice)] = source;
        }
    }
    for (AudioSource* source : sources) {
        if (!source->m_playing || source->m_voice >= 0) {
            continue;
        }
        const auto free = std::find(m_owners.begin(), m_owners.end(), nullptr);
        if (free == m_owners.end()) {
            if (!m_warnedVoicesFull) {
                Log::warn("AudioSystem: all " + std::to_string(Mixer::kVoiceCount) +
                          " voices are playing; " + source->owner().path() + " stays silent");
                m_warnedVoicesFull = true;
            }
            source->stop();
            continue;
        }
        *free = source;
        source->m_voice = static_cast<int>(free - m_owners.begin());
        source->m_restart = true;  // a fresh voice starts at the source's time
    }
}

void AudioSystem::publishSnapshot() {
    Mixer::Snapshot snapshot;
    snapshot.volume = AudioListener::volume() * AudioListener::masterGain();
    const AudioListener* listener = AudioListener::current();
    const std::size_t firstRetired = m_retired.size();
    for (std::size_t v = 0; v < m_owners.size(); ++v) {
        AudioSource* source = m_owners[v];
        std::shared_ptr<const AudioClip> clip = source ? source->m_playingClip : nullptr;
        if (m_voiceClips[v] != clip) {
            if (m_voiceClips[v]) {
                m_retired.push_back({std::move(m_voiceClips[v]), 0});
            }
            if (clip && m_device.isOpen()) {
                clip->makeSamples();  // here, so the device thread never makes a promised clip
            }
            m_voiceClips[v] = clip;
        }
        if (!source) {
            continue;
        }
        Mixer::Voice& voice = snapshot.voices[v];
        voice.clip = clip.get();
        if (source->m_restart) {
            source->m_restart = false;
            if (++m_nextSerial == 0) {  // 0 marks a free voice
                ++m_nextSerial;
            }
            source->m_serial = m_nextSerial;
            source->m_startTime = source->m_time;
        }
        // Sent in every snapshot, not only the first: the device may skip one it never saw.
        voice.serial = source->m_serial;
        voice.startFrame = static_cast<double>(source->m_startTime) * AudioClip::kSampleRate;
        const Gains gains = gainsFor(*source, listener);
        voice.gainLeft = gains.left;
        voice.gainRight = gains.right;
        voice.pitch = source->pitch >= kMinPitch ? std::min(source->pitch, kMaxPitch) : kMinPitch;
        voice.loop = source->loop;
        voice.paused = source->m_paused;
    }
    const std::uint64_t number = m_mixer.publish(snapshot);
    for (std::size_t i = firstRetired; i < m_retired.size(); ++i) {
        m_retired[i].freeAfter = number;
    }
}

void AudioSystem::readProgress() {
    const Mixer::Progress progress = m_mixer.progress();
    for (std::size_t v = 0; v < m_owners.size(); ++v) {
        AudioSource* source = m_owners[v];
        const Mixer::VoiceProgress& p = progress.voices[v];
        if (!source || p.serial != source->m_serial) {
            continue;  // the device has not taken this play request yet
        }
        if (p.finished) {
            source->stop();
            m_owners[v] = nullptr;
            continue;
        }
        source->m_time = static_cast<float>(p.frame / AudioClip::kSampleRate);
    }
    // Clips the device thread can no longer be reading are released here, on the main thread.
    std::erase_if(m_retired,
                  [&progress](const Retired& r) { return progress.snapshot >= r.freeAfter; });
}

// [SECTION] Null device

void AudioSystem::playNull(double seconds) {
    m_nullFrames += seconds * AudioClip::kSampleRate;
    const double whole = std::floor(m_nullFrames + 1e-6);
    m_nullFrames -= whole;
    m_mixer.advance(static_cast<std::int64_t>(whole));
}

}  // namespace engine
