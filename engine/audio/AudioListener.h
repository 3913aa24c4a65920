// engine/audio/AudioListener.h
// The ears of the scene: 3D sources are heard from this object's position, panned by its right
// axis. The most recently enabled listener is the one used; with none the mix is plain 2D. The
// process-wide gains live here too: the volume (the sound switch and the pause mute), the
// player's master gain over it, and one gain per bus (music, effects).
#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

/// The group a source is mixed in, so the player can set music and effects apart.
enum class AudioBus : int { EFFECTS = 0, MUSIC = 1, COUNT };

class AudioListener final : public Component {
public:
    /// The listener in use (the last one enabled that still is), or nullptr. Main thread.
    static AudioListener* current() { return s_enabled.empty() ? nullptr : s_enabled.back(); }

    /// The gain applied to the whole mix, 0 (silent) to 1 (full); process-wide, kept across
    /// scenes and worlds. Main thread; the device hears the change from the next frame.
    static float volume() { return s_volume; }
    static void setVolume(float volume);
    /// The player's master gain, 0 to 1, multiplied with volume(): the sound switch and the
    /// pause mute it; they never change it. Main thread, heard from the next frame.
    static float masterGain() { return s_masterGain; }
    static void setMasterGain(float gain);
    /// The gain of every source on `bus`, 0 to 1. Main thread, heard from the next frame.
    static float busGain(AudioBus bus);
    static void setBusGain(AudioBus bus, float gain);

private:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    static inline std::vector<AudioListener*> s_enabled;  // in the order they were enabled
    static inline float s_volume = 1.0f;
    static inline float s_masterGain = 1.0f;
    static inline std::array<float, static_cast<std::size_t>(AudioBus::COUNT)> s_busGains{1.0f,
                                                                                          1.0f};
};

}  // namespace engine
