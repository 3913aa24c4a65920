// game/vehicle/LightsController.cpp
#include "game/vehicle/LightsController.h"

#include "engine/core/SceneObject.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

void LightsController::start() {
    m_vehicle = getComponentInParent<platform::VehicleController>();
    switchLights(false);
}

// Runs after the car's controller in the step (it is the car's child, made after it), so the
// brake read is the one applied in this step.
void LightsController::fixedUpdate() {
    if (!m_vehicle) {
        return;
    }
    const float brake = m_vehicle->brakeInput();
    if (brake > 0.0f && !isLightOn) {
        switchLights(true);
    } else if (brake == 0.0f && isLightOn) {
        switchLights(false);
    }
}

void LightsController::switchLights(bool on) {
    for (const engine::Ref<engine::SceneObject>& light : Lights) {
        if (light) {
            light->setActive(on);
        }
    }
    isLightOn = on;
}

}  // namespace game
