// game/ui/OutOfCashMenu.h
// The not-enough-money notice: how much is still needed for the purchase that was refused (its
// price minus the balance it is paid from), and that balance.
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
    enum class Currency { GOLD, CASH };

    /// Price of the purchase refused last; every gate that refuses sets it (refused()) before it
    /// opens the notice, and it keeps that value until resetClassWideState().
    static inline std::int32_t requiredCoinsAmount = 5000;
    /// What that price is paid in: gold for cars, places and items, cash for upgrades.
    static inline Currency requiredCurrency = Currency::GOLD;

    /// A gate found too little money for `price` in `currency`: the next notice measures that.
    static void refused(std::int32_t price, Currency currency = Currency::GOLD);

    engine::Ref<engine::Text> requiredCoins;  ///< the shortfall; 0 or negative is shown as is
    engine::Ref<engine::Text> totalCoins;     ///< the balance of the refused purchase's currency
    engine::Ref<engine::Text> title;          ///< optional: "Not enough gold" or "... cash"
    PlayerDataSerializeable* playerData = nullptr;  ///< taken when enabled

private:
    void onEnable() override;
};

}  // namespace game
