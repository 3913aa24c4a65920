// game/ui/MenuManager.h
// An older scene menu kept for scenes that still carry it: the back key quits, two buttons load
// the car and the bike tracks.
#pragma once

#include "engine/core/Component.h"

namespace game {

class MenuManager final : public engine::Component {
public:
    void playCarScene();
    void playBikeScene();

private:
    void update() override;
};

}  // namespace game
