// engine/audio/AudioListener.h
// The ears of the scene: 3D sources are heard from this object's position, panned by its right
// axis. The most recently enabled listener is the one used; with none the mix is plain 2D. The
// global volume of all sound lives here too.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

class AudioListener final : public Component {
public:
    /// The listener in use (the last one enabled that still is), or nullptr. Main thread.
    static AudioListener* current() { return s_enabled.empty() ? nullptr : s_enabled.back(); }

    /// The gain applied to the whole mix, 0 (silent) to 1 (full); process-wide, kept across
    /// scenes and worlds. Main thread; the device hears the change from the next frame.
    static float volume() { return s_volume; }
    static void setVolume(float volume);

private:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    static inline std::vector<AudioListener*> s_enabled;  // in the order they were enabled
    static inline float s_volume = 1.0f;
};

}  // namespace engine
