// game/ui/PauseMenuManager.h
// The pause screen on the HUD's PauseMenu object: opening it nearly stops game time (scale
// 0.001) and mutes the sound; its buttons resume, restart at once, or leave for the main menu.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class PauseMenuManager final : public engine::Component {
public:
    static constexpr float kPausedTimeScale = 0.001f;

    engine::Ref<engine::SceneObject> ViewAdvertisment;  ///< overlay announcing an advertisement

    void Resume();
    void Retry();
    void Continue();
    void ShowAd();
    void LoadLevelScene();

private:
    void onEnable() override;
    engine::Routine showAdAfterRealDelay();
};

}  // namespace game
