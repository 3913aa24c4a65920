// engine/audio/AudioDevice.cpp
#include "engine/audio/AudioDevice.h"

#include <span>
#include <string>

#include <SDL.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Connects SDL's audio output to a mixer. open starts the SDL audio subsystem and then a device
// that begins paused; start unpauses it, and from then on SDL's thread calls pull for each buffer
// until close. m_device doubles as the open flag: non-zero makes a second open return early, and
// zero makes start and close do nothing.
constexpr int kBufferFrames = 512;  // about 11 ms at 48 kHz: short enough for a crash to land

// SDL's device thread.
void pull(void* user, Uint8* stream, int bytes) {
    auto* mixer = static_cast<Mixer*>(user);
    // SDL gives the length in bytes, the mixer wants floats: 4096 bytes become 1024 floats, or 512
    // stereo frames.
    mixer->mix(std::span<float>(reinterpret_cast<float*>(stream),
                                static_cast<std::size_t>(bytes) / sizeof(float)));
}

}  // namespace

bool AudioDevice::open() {
    if (isOpen()) {
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warn(std::string("AudioDevice: SDL audio did not start (") + SDL_GetError() +
                  "); playing silently");
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = Mixer::kChannels;
    want.samples = kBufferFrames;
    want.callback = &pull;
    // The device thread keeps this pointer, so the mixer must outlive the open device.
    want.userdata = &m_mixer;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the card takes, so the mixer's format holds.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        Log::warn(std::string("AudioDevice: no output device opened (") + SDL_GetError() +
                  "); playing silently");
        // Balances the SDL_InitSubSystem above, so a failed open leaves no extra count and can be
        // tried again.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    m_device = device;
    const char* driver = SDL_GetCurrentAudioDriver();
    Log::info(std::string("AudioDevice: playing through ") + (driver ? driver : "?"));
    return true;
}

void AudioDevice::start() {
    if (isOpen()) {
        SDL_PauseAudioDevice(m_device, 0);
    }
}

void AudioDevice::close() {
    if (!isOpen()) {
        return;
    }
    // The device goes before the subsystem it runs on.
    SDL_CloseAudioDevice(m_device);
    m_device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
