// game/level/ReverseParkInfo.h
// The reverse-parking hint: shortly after its object is enabled it shows the HUD's reverse text
// and swings the driving camera round to face the car's front, then hides the text again.
#pragma once

#include "engine/core/Component.h"

namespace game {

class ReverseParkInfo final : public engine::Component {
public:
    void ShowReverseInfo();
    void HideReverseInfo();

private:
    // Delayed calls, not routines: the text must still hide if the hint's object is switched
    // off in between.
    void onEnable() override;
};

}  // namespace game
