// game/vehicle/LightsController.h
// Switches the car's brake-light objects with its brakes: on while the brake input is above 0,
// off only when it is exactly 0, checked in the physics step as the brakes are applied.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace platform {
class VehicleController;
}

namespace game {

class LightsController final : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> Lights;  ///< the brake-light objects
    bool isLightOn = false;

private:
    void start() override;
    void fixedUpdate() override;
    void switchLights(bool on);

    engine::Ref<platform::VehicleController> m_vehicle;  // found in the parents
};

}  // namespace game
