// game/vehicle/BrakeLight.h
// Keeps the glow of the body's brake-light material on: the lamps' lenses shine dimly red all
// the time, as tail lights do, while the LightsController's lamp objects light up over them
// when the brakes are on. On the car's root, beside its vehicle controller.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace platform {
class VehicleController;
}

namespace game {

class BrakeLight final : public engine::Component {
public:
    /// The body's part whose first material is the brake-light material (scene setting).
    engine::Ref<engine::MeshRenderer> vehicleBody;
    std::vector<std::shared_ptr<engine::Material>> materials;  ///< the body's, filled in awake
    std::shared_ptr<engine::Material> brakeMaterial;           ///< the first of them

    /// The keyword that switches a material's glow, as the game spells it.
    static constexpr const char* kEmissionKeyword = "_Emission";

private:
    void awake() override;
    void update() override;

    engine::Ref<platform::VehicleController> m_vehicle;  // on the same object
};

}  // namespace game
