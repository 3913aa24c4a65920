// game/ui/EnvironmentPopupManager.h
// The environment unlock popup: shows the price of the environment the player picked.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

struct PlayerDataSerializeable;

class EnvironmentPopupManager final : public engine::Component {
public:
    engine::Ref<engine::Text> requiredCoins;
    PlayerDataSerializeable* playerData = nullptr;  ///< taken when enabled

private:
    void onEnable() override;
};

}  // namespace game
