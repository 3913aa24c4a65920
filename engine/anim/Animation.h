// engine/anim/Animation.h
// Named clips that key the local pose of the component's object: position, Euler rotation and
// scale, each an optional track of keys blended linearly. Interface panels "zoom" with it, camera
// rigs fly along it. One clip plays at a time, on scaled time; the last key is held after the end.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

struct AnimationKey {
    float time = 0.0f;  ///< s from the clip's start
    glm::vec3 value{0.0f};
};

struct AnimationClip {
    std::string name;
    std::vector<AnimationKey> position;  ///< local position; empty: untouched
    std::vector<AnimationKey> rotation;  ///< local Euler angles, degrees; empty: untouched
    std::vector<AnimationKey> scale;     ///< local scale; empty: untouched
    /// s: the time of the latest key of any track.
    float length() const;
};

class Animation final : public Component {
public:
    std::vector<AnimationClip> clips;
    std::string defaultClip;  ///< played by play() and, with playAutomatically, on enable
    bool playAutomatically = false;

    /// Starts `name` from its beginning; false (logged) for an unknown clip.
    bool play(std::string_view name);
    bool play() { return play(defaultClip); }
    void stop();
    bool isPlaying() const { return m_playing.has_value(); }
    bool isPlaying(std::string_view name) const;
    const AnimationClip* clip(std::string_view name) const;

private:
    void onEnable() override;
    void update() override;
    void apply(const AnimationClip& clip, float time);

    std::optional<std::size_t> m_playing;  // index into clips
    float m_time = 0.0f;                   // s into the playing clip
};

}  // namespace engine
