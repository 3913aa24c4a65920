// game/ui/AdsRemover.h
// Grants the remove-ads purchase when its scene object is switched off: the purchase flow
// switches the object off once the store has taken the payment.
#pragma once

#include "engine/core/Component.h"

namespace game {

class AdsRemover final : public engine::Component {
private:
    void onDisable() override;
};

}  // namespace game
