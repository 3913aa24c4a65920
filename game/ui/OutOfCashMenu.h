// game/ui/OutOfCashMenu.h
// The not-enough-coins notice: how much gold is missing against the amount last asked for, and
// the balance.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

struct PlayerDataSerializeable;

class OutOfCashMenu final : public engine::Component {
public:
    /// Gold the shortfall is measured against; the customization screen sets it to the price of
    /// the item it could not sell, and it keeps that value until resetClassWideState().
    static inline std::int32_t requiredCoinsAmount = 5000;

    engine::Ref<engine::Text> requiredCoins;  ///< the shortfall; 0 or negative is shown as is
    engine::Ref<engine::Text> totalCoins;
    PlayerDataSerializeable* playerData = nullptr;  ///< taken when enabled

private:
    void onEnable() override;
};

}  // namespace game
