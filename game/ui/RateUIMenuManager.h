// game/ui/RateUIMenuManager.h
// The two-step rating prompt: "enjoying the game?", then the offer to rate it in the store. Rating
// or refusing for good stops the prompt; the flag is stored with the next profile save.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class RateUIMenuManager final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> UI1;  ///< first step
    engine::Ref<engine::SceneObject> UI2;  ///< second step

    void enjoyingGame();
    /// Opens the game's store page (MConstants::RATE_US) and stops asking.
    void RateUSURL();
    void NeverShoRateUS();
    void closeRateUs();

private:
    void onEnable() override;
};

}  // namespace game
