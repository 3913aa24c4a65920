// game/level/CameraAngleChanger.h
// A trigger volume of a level that puts the driving camera back behind the car when the
// player's car drives in: where a tight turn or a low roof needs the wide view.
#pragma once

#include "engine/core/Component.h"

namespace game {

class CameraAngleChanger final : public engine::Component {
private:
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
