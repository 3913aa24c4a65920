// engine/audio/AudioClip.cpp
#include "engine/audio/AudioClip.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::create(std::string name, int channels,
                                                   std::vector<float> samples) {
    if (channels != 1 && channels != 2) {
        Log::error("AudioClip: \"" + name + "\" has " + std::to_string(channels) +
                   " channels; a clip is mono or stereo");
        return nullptr;
    }
    if (samples.size() % static_cast<std::size_t>(channels) != 0) {
        Log::error("AudioClip: \"" + name + "\" is stereo but has an odd number of samples");
        return nullptr;
    }
    return std::shared_ptr<const AudioClip>(
        new AudioClip(std::move(name), channels, std::move(samples)));
}

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : m_name(std::move(name)),
      m_channels(channels),
      m_frames(static_cast<std::int64_t>(samples.size()) / channels),
      m_samples(std::move(samples)) {}

}  // namespace engine
