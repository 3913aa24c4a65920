// game/level/ResetbuttonOntriger.h
// A spot where the player is likely to get stuck: driving in swaps the HUD's reset button for
// its animated variant, so it catches the eye.
#pragma once

#include "engine/core/Component.h"

namespace game {

class ResetbuttonOntriger final : public engine::Component {
private:
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
