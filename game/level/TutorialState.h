// game/level/TutorialState.h
// The steps of the in-level tutorial; a level names the one it shows.
#pragma once

#include <cstdint>

namespace game {

enum class TutorialState : std::int32_t {
    NONE = 0,
    DRIVE = 1,
    STEERING = 2,
    GEAR_SWITCH = 3,
    CUSTOMIZE = 4,
};

}  // namespace game
