// game/level/Helper.cpp
#include "game/level/Helper.h"

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/MConstants.h"
#include "game/level/CheckPointController.h"

namespace game {

void Helper::update() {
    CheckPointController* controller = CheckPointController::instance;
    if (!controller) {
        return;
    }
    if (MConstants::isGameOver) {
        owner().setActive(false);  // this frame's turn still runs; no more frames follow
    }
    auto* mesh = owner().getComponentInChildren<engine::MeshRenderer>();
    engine::SceneObject* target = controller->targetCheckPoint.get();
    if (target != m_target.get()) {
        // A new point to reach: the arrow shows again for it, or goes with nothing left ahead.
        m_target = target;
        if (mesh) {
            mesh->setEnabled(target != nullptr);
        }
    }
    const glm::vec3 euler = transform().eulerAngles();
    transform().setEulerAngles({0.0f, euler.y, 0.0f});  // heading only: no pitch, no roll
    if (!target) {
        return;
    }
    const glm::vec3 goal = target->transform().position();
    if (glm::distance(transform().position(), goal) <= DistanceToHide) {
        // Stays hidden while this target lasts, though the car backs away from it.
        if (mesh) {
            mesh->setEnabled(false);
        }
    } else {
        transform().lookAt(goal);
    }
}

}  // namespace game
