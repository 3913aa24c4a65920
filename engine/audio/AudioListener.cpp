// engine/audio/AudioListener.cpp
#include "engine/audio/AudioListener.h"

#include <algorithm>

namespace engine {

void AudioListener::setVolume(float volume) {
    s_volume = volume >= 0.0f ? std::min(volume, 1.0f) : 0.0f;  // NaN counts as silent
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
