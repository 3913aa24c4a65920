// game/ui/HealthUIKit.cpp
#include "game/ui/HealthUIKit.h"

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

void HealthUIKit::update() {
    if (engine::Camera* camera = engine::Camera::main()) {
        // The main camera is fetched every frame, so a switch of camera is followed; without one
        // the label keeps its last rotation.
        transform().lookAt(camera->transform().position(), glm::vec3(0.0f, 1.0f, 0.0f));
    }
}

}  // namespace game
