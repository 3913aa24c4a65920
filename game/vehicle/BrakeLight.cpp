// game/vehicle/BrakeLight.cpp
#include "game/vehicle/BrakeLight.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

void BrakeLight::awake() {
    m_vehicle = getComponent<platform::VehicleController>();
    if (!vehicleBody || !vehicleBody->material()) {
        engine::Log::warn("BrakeLight on " + owner().name() + ": no body material to light");
        return;
    }
    // The renderer's own copy (made by material() above): lighting it leaves any other
    // renderer of the material alone. A renderer draws one material, so there is never a
    // fifth one to light as well.
    materials = {vehicleBody->sharedMaterial()};
    brakeMaterial = materials.front();
    engine::Log::debug("brakeMaterial " + brakeMaterial->name);
    brakeMaterial->enableKeyword(kEmissionKeyword);
}

void BrakeLight::update() {
    if (m_vehicle && brakeMaterial) {
        brakeMaterial->enableKeyword(kEmissionKeyword);
    }
}

}  // namespace game
