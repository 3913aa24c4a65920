// platform/tween/TweenConfig.h
// What a tween does, as level data describes it: which part of its object's pose moves, from
// where to where, how long, on which clock, how it eases and how it repeats. Read from JSON such
// as {"kind": "position", "from": [0, 0, 0], "to": [0, 2, 0], "duration": 1.5,
//     "ease": "quadInOut", "loop": "pingPong", "loops": -1, "playOnEnable": true}.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/tween/Easing.h"

namespace platform {

enum class TweenKind {
    POSITION = 0,  ///< metres, in `space`
    ROTATION = 1,  ///< local Euler angles in degrees, blended angle by angle (0 to 360 spins once)
    SCALE = 2,     ///< local scale
};

enum class TweenSpace { LOCAL = 0, WORLD = 1 };

/// How legs follow each other. A leg lasts `duration` and runs once from `from` to `to`.
enum class TweenLoop {
    ONCE = 0,       ///< one leg
    LOOP = 1,       ///< every leg starts again at `from`
    PING_PONG = 2,  ///< legs alternate: from to `to`, back to `from`, ...
};

struct TweenConfig {
    TweenKind kind = TweenKind::POSITION;
    TweenSpace space = TweenSpace::LOCAL;  ///< WORLD only for positions
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    float duration = 1.0f;  ///< s per leg, more than 0
    float delay = 0.0f;     ///< s waited at the start of every play, forward or backward
    Ease ease = Ease::LINEAR;
    TweenLoop loop = TweenLoop::ONCE;
    int loops = 1;              ///< legs per play, -1 endless; 1 with ONCE
    bool unscaled = false;      ///< real time: runs on at full speed while the game is paused
    bool playOnEnable = false;  ///< plays forward from the start whenever its object is enabled

    bool operator==(const TweenConfig&) const = default;
};

/// A configuration, or why there is none: "<JSON path>: <what is wrong>".
struct TweenConfigRead {
    std::optional<TweenConfig> config;
    std::string error;
};

/// A list of configurations, or the first fault found: "<JSON path>: <what is wrong>".
struct TweenConfigListRead {
    std::vector<TweenConfig> configs;
    std::string error;
    bool ok() const { return error.empty(); }
};

/// Checks one tween object found at `path` (a JSON pointer such as "/tweens/2", "" for the root).
/// Required: "kind", "from", "to", "duration"; the rest defaults as in TweenConfig. Unknown keys
/// are faults, so a misspelt setting is not silently ignored.
[[nodiscard]] TweenConfigRead readTweenConfig(const nlohmann::ordered_json& json,
                                              std::string_view path);

/// Checks an array of tween objects found at `path`; elements are named "<path>/<index>".
[[nodiscard]] TweenConfigListRead readTweenConfigs(const nlohmann::ordered_json& json,
                                                   std::string_view path);

}  // namespace platform
