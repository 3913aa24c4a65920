// game/ui/EnvironmentLockController.h
// One environment button: shows the environment's unlock price and drops its lock picture once
// the environment is unlocked.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class EnvironmentLockController final : public engine::Component {
public:
    std::int32_t EnvironmentId = 1;                ///< the button's environment number, 1 to 4
    engine::Ref<engine::SceneObject> lockOverLay;  ///< shown by the scene
    engine::Ref<engine::Text> priceText;

private:
    void onEnable() override;
};

}  // namespace game
