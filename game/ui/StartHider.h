// game/ui/StartHider.h
// A start-area hint that goes away for good once the player's car drives into its trigger.
#pragma once

#include "engine/core/Component.h"

namespace game {

class StartHider final : public engine::Component {
private:
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
