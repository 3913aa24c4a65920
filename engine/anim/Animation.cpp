// engine/anim/Animation.cpp
#include "engine/anim/Animation.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// Moves the owner's transform through keyed clips. `play()` finds a clip by name, rewinds the
// clock and sets the first pose; `update()` then adds each frame's time and has `apply()` sample
// the tracks, until the clip's length is reached and its end pose stays. The playing clip is held
// as an index into `clips`, so it is checked against the list's size before use.
float lastKeyTime(const std::vector<AnimationKey>& track) {
    float latest = 0.0f;
    for (const AnimationKey& key : track) {
        latest = std::max(latest, key.time);
    }
    return latest;
}

// Keys are read in time order whatever order the data gave them; before the first key its value
// holds, after the last key the last value holds.
glm::vec3 sample(const std::vector<AnimationKey>& track, float time) {
    const AnimationKey* before = nullptr;  // latest key at or before `time`
    const AnimationKey* after = nullptr;   // earliest key after `time`
    for (const AnimationKey& key : track) {
        if (key.time <= time) {
            // With keys at equal times the later in the list wins here, but the earlier wins as
            // `after`: A then B at 1 s blends towards A, then jumps to B at 1 s.
            if (!before || key.time >= before->time) {
                before = &key;
            }
        } else if (!after || key.time < after->time) {
            after = &key;
        }
    }
    if (!before) {
        // The track must have a key, or `after` is null too; `apply()` skips empty tracks.
        return after->value;
    }
    if (!after) {
        return before->value;
    }
    const float span = after->time - before->time;
    // Keys at 1 s and 3 s sampled at 1.5 s give 0.5 / 2 = 0.25.
    const float t = span > 0.0f ? (time - before->time) / span : 1.0f;
    return before->value + (after->value - before->value) * t;
}

}  // namespace

// The longest track decides; shorter ones hold their last value meanwhile.
float AnimationClip::length() const {
    return std::max({lastKeyTime(position), lastKeyTime(rotation), lastKeyTime(scale)});
}

// An unknown name leaves the current clip running.
bool Animation::play(std::string_view name) {
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (clips[i].name == name) {
            m_playing = i;
            m_time = 0.0f;
            apply(clips[i], 0.0f);
            if (clips[i].length() <= 0.0f) {
                m_playing.reset();  // a single pose: reached at once
            }
            return true;
        }
    }
    Log::warn("Animation: no clip \"" + std::string(name) + "\" on " + owner().path());
    return false;
}

// The transform keeps the pose it had reached.
void Animation::stop() {
    m_playing.reset();
    m_time = 0.0f;
}

bool Animation::isPlaying(std::string_view name) const {
    return m_playing && *m_playing < clips.size() && clips[*m_playing].name == name;
}

const AnimationClip* Animation::clip(std::string_view name) const {
    for (const AnimationClip& c : clips) {
        if (c.name == name) {
            return &c;
        }
    }
    return nullptr;
}

void Animation::onEnable() {
    if (playAutomatically && !defaultClip.empty()) {
        play(defaultClip);
    }
}

void Animation::update() {
    if (!m_playing) {
        return;
    }
    if (*m_playing >= clips.size()) {  // the clip list was changed under a playing clip
        m_playing.reset();
        return;
    }
    const AnimationClip& playing = clips[*m_playing];
    m_time += Time::deltaTime();
    const float length = playing.length();
    if (m_time >= length) {
        apply(playing, length);  // the last key holds
        m_playing.reset();
        return;
    }
    apply(playing, m_time);
}

void Animation::apply(const AnimationClip& c, float time) {
    Transform& t = transform();
    if (!c.position.empty()) {
        t.setLocalPosition(sample(c.position, time));
    }
    if (!c.rotation.empty()) {
        // Angles blend as plain numbers: 350 to 10 passes through 180.
        t.setLocalEulerAngles(sample(c.rotation, time));
    }
    if (!c.scale.empty()) {
        t.setLocalScale(sample(c.scale, time));
    }
}

}  // namespace engine
