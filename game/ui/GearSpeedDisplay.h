// game/ui/GearSpeedDisplay.h
// The HUD's gear and speed: "R" in reverse, "N" in neutral, "D" while the automatic box drives,
// the gear number under the semi-automatic one, and the speed in whole km/h, of the player's car.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace platform {
class VehicleController;
}

namespace game {

class GearSpeedDisplay final : public engine::Component {
public:
    engine::Ref<engine::Text> gearText;   ///< "R", "N", "D" or "1", "2", ...
    engine::Ref<engine::Text> speedText;  ///< "12 km/h"

private:
    void update() override;
};

/// What the gear label says for `car` as it is now.
std::string gearLabel(const platform::VehicleController& car);
/// "12 km/h": the speed either way, rounded to whole km/h.
std::string speedLabel(float kmh);

}  // namespace game
