// game/level/MoveRepeatedly.cpp
#include "game/level/MoveRepeatedly.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace game {

void MoveRepeatedly::start() {
    if (!targetPoint) {
        engine::Log::warn("MoveRepeatedly " + owner().path() + ": no target point set");
        return;
    }
    if (MoveSpeed <= 0.0f) {  // crossings then jump to the far end at once
        engine::Log::warn("MoveRepeatedly " + owner().path() + ": MoveSpeed must be above 0");
    }
    startRoutine(shuttle(transform().position(), targetPoint->transform().position()));
}

engine::Routine MoveRepeatedly::shuttle(glm::vec3 from, glm::vec3 to) {
    co_await engine::WaitForSeconds{WaitTime};
    while (true) {
        co_await MoveObject(from, to);
        co_await engine::WaitForSeconds{WaitTime};
        co_await MoveObject(to, from);
        co_await engine::WaitForSeconds{WaitTime};
    }
}

// Frame by frame on the scaled clock; it stands exactly at `to` on the last frame it moves.
engine::Routine MoveRepeatedly::MoveObject(glm::vec3 from, glm::vec3 to) {
    float progress = 0.0f;
    while (progress < 1.0f) {
        progress = MoveSpeed > 0.0f ? progress + engine::Time::deltaTime() / MoveSpeed : 1.0f;
        transform().setPosition(from + (to - from) * std::min(progress, 1.0f));
        co_await engine::NextFrame{};
    }
}

}  // namespace game
