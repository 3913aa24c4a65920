// game/ui/PurchasingConfirmation.h
// The confirmation after a coin purchase: closing it grants the pack through the main menu.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace game {

class PurchasingConfirmation final : public engine::Component {
public:
    std::int32_t Count = 1;  ///< the coin pack granted: 1 or 2

private:
    void onDisable() override;
};

}  // namespace game
