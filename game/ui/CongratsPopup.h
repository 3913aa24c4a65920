// game/ui/CongratsPopup.h
// The reward popup after a rewarded video: shows the gold it pays, and pays it when it closes
// (through the main menu in the menu scene, the HUD in a level).
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

struct PlayerDataSerializeable;

class CongratsPopup final : public engine::Component {
public:
    std::int32_t Reward = 1500;  ///< gold
    engine::Ref<engine::Text> requiredCoins;
    PlayerDataSerializeable* playerData = nullptr;  ///< taken when enabled

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
