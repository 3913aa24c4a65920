// game/ui/LevelUpMenuManager.h
// The rank-up popup: shows the gold of the rank-up and the rank being reached; collecting pays
// the gold and raises the rank.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

struct PlayerDataSerializeable;

class LevelUpMenuManager final : public engine::Component {
public:
    std::int32_t Reward = 50;  ///< gold
    engine::Ref<engine::Text> requiredCoins;
    engine::Ref<engine::Text> rankText;
    PlayerDataSerializeable* playerData = nullptr;  ///< taken when enabled

    /// The collect button: Reward onto the gold, the rank up by one, saved.
    void giveReward();

private:
    void onEnable() override;
};

}  // namespace game
