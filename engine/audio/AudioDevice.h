// engine/audio/AudioDevice.h
// The sound card, through SDL: opens the default output as 48 kHz stereo float and lets SDL's
// device thread pull each buffer from the mixer. The only audio file that knows SDL.
#pragma once

#include <cstdint>

namespace engine {

class Mixer;

class AudioDevice {
public:
    explicit AudioDevice(Mixer& mixer) : m_mixer(mixer) {}
    ~AudioDevice() { close(); }
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Starts SDL audio and opens the device, paused: its thread pulls nothing before start().
    /// False, with the reason logged, if either fails (no sound card, no sound server, an
    /// unknown SDL_AUDIODRIVER). Main thread.
    bool open();
    /// Lets the device thread pull from the mixer. Main thread, once open.
    void start();
    /// Stops the device thread (waiting for a buffer in progress) and SDL audio. Main thread.
    void close();
    bool isOpen() const { return m_device != 0; }

private:
    Mixer& m_mixer;
    std::uint32_t m_device = 0;  // SDL_AudioDeviceID; 0 while closed
};

}  // namespace engine
