// engine/audio/AudioClip.cpp
#include "engine/audio/AudioClip.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Builds audio clips either from ready samples or from a maker function run on first need. Both
// factories check their arguments, and log and return null on misuse, before they reach the
// private constructor. Readers go through samples, which calls makeSamples first; the once flag
// lets one thread run the maker while others wait, and an atomic flag lets hasSamples answer
// without waiting.
bool channelsFit(const std::string& name, int channels) {
    if (channels == 1 || channels == 2) {
        return true;
    }
    Log::error("AudioClip: \"" + name + "\" has " + std::to_string(channels) +
               " channels; a clip is mono or stereo");
    return false;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::create(std::string name, int channels,
                                                   std::vector<float> samples) {
    if (!channelsFit(name, channels)) {
        return nullptr;
    }
    // The channel check has to come first: it keeps the divisor at 1 or 2. Mono can't fail here,
    // hence the wording of the message.
    if (samples.size() % static_cast<std::size_t>(channels) != 0) {
        Log::error("AudioClip: \"" + name + "\" is stereo but has an odd number of samples");
        return nullptr;
    }
    const auto frames = static_cast<std::int64_t>(samples.size()) / channels;
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<const AudioClip>(
        new AudioClip(std::move(name), channels, frames, std::move(samples), nullptr));
}

std::shared_ptr<const AudioClip> AudioClip::promise(std::string name, int channels,
                                                    std::int64_t frames, SampleMaker make) {
    if (!channelsFit(name, channels)) {
        return nullptr;
    }
    if (frames < 0) {
        Log::error("AudioClip: \"" + name + "\" is promised " + std::to_string(frames) +
                   " frames; a clip has none or more");
        return nullptr;
    }
    return std::shared_ptr<const AudioClip>(
        new AudioClip(std::move(name), channels, frames, {}, std::move(make)));
}

AudioClip::AudioClip(std::string name, int channels, std::int64_t frames,
                     std::vector<float> samples, SampleMaker make)
    : m_name(std::move(name)),
      m_channels(channels),
      m_frames(frames),
      m_samples(std::move(samples)),
      m_make(std::move(make)),
      m_hasSamples(!m_make) {}

std::span<const float> AudioClip::samples() const {
    makeSamples();
    return m_samples;
}

void AudioClip::makeSamples() const {
    std::call_once(m_made, [this] {
        if (!m_make) {
            return;  // made from samples
        }
        // If the maker throws, the once flag stays unset and m_make is still there, so the next
        // call tries again.
        m_samples = m_make();
        // Frees whatever the maker captured.
        m_make = nullptr;
        const auto expected = static_cast<std::size_t>(m_frames * m_channels);
        if (m_samples.size() != expected) {
            Log::error("AudioClip: \"" + m_name + "\" was promised " + std::to_string(expected) +
                       " samples but made " + std::to_string(m_samples.size()));
            // Keeps the samples in step with m_frames, which callers may already have read: 100
            // stereo frames expect 200 samples, so 190 gain 10 zeros.
            m_samples.resize(expected, 0.0f);
        }
        // Pairs with the acquire in hasSamples: a thread that reads true also sees the finished
        // samples.
        m_hasSamples.store(true, std::memory_order_release);
    });
}

bool AudioClip::hasSamples() const {
    return m_hasSamples.load(std::memory_order_acquire);
}

}  // namespace engine
