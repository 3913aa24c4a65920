// engine/audio/AudioClip.h
// A sound ready to play: mono or stereo float samples at the mixer's rate. Clips never change once
// made, so sources, the mixer and the device thread share one copy.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kSampleRate = 48000;  ///< Hz: every clip and the mixer run at this rate

    /// `samples` are interleaved left, right for a stereo clip. Logs the misuse and returns
    /// nullptr when `channels` is not 1 or 2 or the samples do not fill whole frames.
    static std::shared_ptr<const AudioClip> create(std::string name, int channels,
                                                   std::vector<float> samples);

    const std::string& name() const { return m_name; }
    int channels() const { return m_channels; }
    std::int64_t frames() const { return m_frames; }  ///< samples per channel
    float length() const { return static_cast<float>(m_frames) / kSampleRate; }  ///< s
    /// Interleaved when stereo. Any thread: a clip is immutable.
    std::span<const float> samples() const { return m_samples; }

private:
    AudioClip(std::string name, int channels, std::vector<float> samples);

    std::string m_name;
    int m_channels;
    std::int64_t m_frames;
    std::vector<float> m_samples;
};

}  // namespace engine
