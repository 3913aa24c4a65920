// engine/audio/AudioListener.cpp
#include "engine/audio/AudioListener.h"

#include <algorithm>

namespace engine {

namespace {

// Keeps the process-wide gains and the list of enabled listeners. The setters clamp through
// gain01, so 1.5 is stored as 1. Enabling appends to the list, so disabling the newest listener
// hands over to the one enabled before it.
float gain01(float gain) {
    return gain >= 0.0f ? std::min(gain, 1.0f) : 0.0f;  // NaN counts as silent
}

}  // namespace

void AudioListener::setVolume(float volume) {
    s_volume = gain01(volume);
}

void AudioListener::setMasterGain(float gain) {
    s_masterGain = gain01(gain);
}

float AudioListener::busGain(AudioBus bus) {
    return s_busGains.at(static_cast<std::size_t>(bus));
}

void AudioListener::setBusGain(AudioBus bus, float gain) {
    s_busGains.at(static_cast<std::size_t>(bus)) = gain01(gain);
}

void AudioListener::onEnable() {
    s_enabled.push_back(this);
}

void AudioListener::onDisable() {
    std::erase(s_enabled, this);
}

void AudioListener::onDestroy() {
    std::erase(s_enabled, this);
}

}  // namespace engine
