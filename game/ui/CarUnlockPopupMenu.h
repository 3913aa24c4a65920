// game/ui/CarUnlockPopupMenu.h
// The vehicle unlock and upgrade confirmations: show the selected vehicle's price in gold, or
// its upgrade price in cash.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

struct PlayerDataSerializeable;

class CarUnlockPopupMenu final : public engine::Component {
public:
    engine::Ref<engine::Text> requiredCoins;
    PlayerDataSerializeable* playerData = nullptr;  ///< taken when enabled
    bool isUpgrade = false;  ///< the upgrade popup rather than the unlock popup

private:
    void onEnable() override;
};

}  // namespace game
