// game/fx/SnowController.cpp
#include "game/fx/SnowController.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace game {

// Places the particle object from the camera each frame, doing nothing unless both are set.
void SnowController::update() {
    engine::SceneObject* rain = RainFallParticleSystem.get();
    if (!rain || !Camera) {
        return;
    }
    engine::Transform& t = rain->transform();
    const engine::Transform& camera = Camera->transform();
    // Uses the rotation before it is replaced below; at heading zero the default offset is 12 up
    // and 8 along +z.
    t.setPosition(camera.position() +
                  t.rotation() * glm::vec3(0.0f, RainHeight, RainForwardOffset));
    const glm::vec3 ahead = camera.forward();
    // Angle from +z towards +x: a camera facing +x gives 90 degrees.
    const float yaw = std::atan2(ahead.x, ahead.z);
    t.setRotation(glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace game
