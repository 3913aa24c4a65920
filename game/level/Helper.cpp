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
    m_target = controller->targetCheckPoint;
    const glm::vec3 euler = transform().eulerAngles();
    transform().setEulerAngles({0.0f, euler.y, 0.0f});  // heading only: no pitch, no roll
    engine::SceneObject* target = m_target.get();
    if (!target) {
        return;
    }
    const glm::vec3 goal = target->transform().position();
    if (glm::distance(transform().position(), goal) <= DistanceToHide) {
        // Stays hidden for the rest of the run: nothing enables it again.
        if (auto* mesh = owner().getComponentInChildren<engine::MeshRenderer>()) {
            mesh->setEnabled(false);
        }
    } else {
        transform().lookAt(goal);
    }
}

}  // namespace game
