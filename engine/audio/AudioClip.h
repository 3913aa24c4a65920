// engine/audio/AudioClip.h
// A sound ready to play: mono or stereo float samples at the mixer's rate. Clips never change once
// made, so sources, the mixer and the device thread share one copy. A clip may also be promised:
// its length is known at once and its samples are made on first need, so a run that never sounds
// it (a headless one) never pays for it.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kSampleRate = 48000;  ///< Hz: every clip and the mixer run at this rate

    /// Makes the interleaved samples of a promised clip; run once, on whichever thread needs them.
    using SampleMaker = std::function<std::vector<float>()>;

    /// `samples` are interleaved left, right for a stereo clip. Logs the misuse and returns
    /// nullptr when `channels` is not 1 or 2 or the samples do not fill whole frames.
    static std::shared_ptr<const AudioClip> create(std::string name, int channels,
                                                   std::vector<float> samples);
    /// A clip of `frames` frames whose samples `make` produces on first need. Logs the misuse and
    /// returns nullptr when `channels` is not 1 or 2 or `frames` is negative; samples that do not
    /// come to `frames` frames are logged when made and cut or padded with silence to fit.
    static std::shared_ptr<const AudioClip> promise(std::string name, int channels,
                                                    std::int64_t frames, SampleMaker make);

    const std::string& name() const { return m_name; }
    int channels() const { return m_channels; }
    std::int64_t frames() const { return m_frames; }  ///< samples per channel
    float length() const { return static_cast<float>(m_frames) / kSampleRate; }  ///< s
    /// Interleaved when stereo. Any thread: a clip is immutable once made. A promised clip is made
    /// here on first call, so the device thread should only read clips made beforehand
    /// (`makeSamples()` on the main thread or a worker).
    std::span<const float> samples() const;
    /// Makes a promised clip's samples now, if nobody has yet; waits while another thread makes
    /// them. Any thread.
    void makeSamples() const;
    /// Its samples exist: a clip made from samples, or a promised one somebody has needed.
    bool hasSamples() const;

private:
    AudioClip(std::string name, int channels, std::int64_t frames, std::vector<float> samples,
              SampleMaker make);

    std::string m_name;
    int m_channels;
    std::int64_t m_frames;
    mutable std::once_flag m_made;
    mutable std::vector<float> m_samples;  // written once, under m_made
    mutable SampleMaker m_make;            // empty once run, or for a clip made from samples
    mutable std::atomic<bool> m_hasSamples;
};

}  // namespace engine
