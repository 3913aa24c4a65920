// game/level/WaterWheel.cpp
#include "game/level/WaterWheel.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace game {

namespace {
constexpr float kWaterWheelRoll = 90.0f;  // degrees: the water mesh is modelled lying on its side
}

void WaterWheel::start() {
    if (!WheelTransform || !WaterWheelTransform) {
        engine::Log::warn("WaterWheel " + owner().path() + ": wheel meshes not set");
        return;
    }
    // The renderers must be fetched before showWater runs, as it skips those that are not set.
    WheelMeshRendrer = WheelTransform->getComponent<engine::MeshRenderer>();
    WaterWheelMeshRendrer = WaterWheelTransform->getComponent<engine::MeshRenderer>();
    showWater(false);
}

void WaterWheel::fixedUpdate() {
    if (!WheelTransform || !WaterWheelTransform) {
        return;
    }
    // The wheel's turn about its X axis becomes the water mesh's Y angle, because that mesh is
    // rolled by 90 degrees: a spin of 30 gives the angles (0, 30, 90).
    const float spin = WheelTransform->transform().localEulerAngles().x;  // degrees
    WaterWheelTransform->transform().setLocalEulerAngles({0.0f, spin, kWaterWheelRoll});
}

// Repeating this on each stay callback restores the water mesh when the wheel leaves one water
// volume while still inside another.
void WaterWheel::onTriggerStay(engine::Collider& other) {
    if (other.hasTag("Water")) {
        showWater(true);
    }
}

void WaterWheel::onTriggerExit(engine::Collider& other) {
    if (other.hasTag("Water")) {
        showWater(false);
    }
}

// Sets the two renderers to opposite states, so that one mesh replaces the other.
void WaterWheel::showWater(bool inWater) {
    if (WheelMeshRendrer) {
        WheelMeshRendrer->setEnabled(!inWater);
    }
    if (WaterWheelMeshRendrer) {
        WaterWheelMeshRendrer->setEnabled(inWater);
    }
}

}  // namespace game
