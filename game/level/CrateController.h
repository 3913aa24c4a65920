// game/level/CrateController.h
// Cargo carried by the player's vehicle: it leaves its parent at the start (so it rides on the
// vehicle by physics alone) and loses the level as soon as it touches the ground or water.
#pragma once

#include "engine/core/Component.h"

namespace game {

class CrateController final : public engine::Component {
private:
    void start() override;
    void onCollisionEnter(const engine::Collision& contact) override;
};

}  // namespace game
