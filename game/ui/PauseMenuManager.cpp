// game/ui/PauseMenuManager.cpp
#include "game/ui/PauseMenuManager.h"

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/ads/AdsManager.h"
#include "game/core/MConstants.h"
#include "game/core/PlayerDataController.h"
#include "game/ui/HudMenuManager.h"

namespace game {

namespace {

constexpr float kAdRealDelay = 0.5f;    // s of real time: it runs while the game crawls
constexpr float kMenuLoadDelay = 3.0f;  // s of scaled time, at the restored scale 1

// Leaving the pause: normal speed, and the sound back if the player has it on. Without a
// profile the sound stays off.
void restoreTimeAndSound() {
    engine::Time::setTimeScale(1.0f);
    if (auto* controller = PlayerDataController::Instance;
        controller && controller->playerData.isSoundOn) {
        engine::AudioListener::setVolume(1.0f);
    }
}

void showHudLoading() {
    if (auto* hud = HudMenuManager::instance; hud && hud->loading) {
        hud->loading->setActive(true);
    }
}

}  // namespace

void PauseMenuManager::onEnable() {
    // Not 0: the game barely moves, and timers on scaled time practically stop.
    engine::Time::setTimeScale(kPausedTimeScale);
    engine::AudioListener::setVolume(0.0f);
    // Real time: the paused game's scaled time would take minutes to reach the ad.
    if (const AdsManager* ads = AdsManager::instance; ads && ads->isGamePlayAdReadyToShow()) {
        if (ViewAdvertisment) {
            ViewAdvertisment->setActive(true);
        }
        startRoutine(showAdAfterRealDelay());
    }
}

engine::Routine PauseMenuManager::showAdAfterRealDelay() {
    co_await engine::WaitForSecondsRealtime{kAdRealDelay};
    ShowAd();
}

void PauseMenuManager::ShowAd() {
    if (AdsManager* ads = AdsManager::instance) {
        ads->ShowPlacementAd();  // nothing when ads were bought
    }
    if (ViewAdvertisment) {
        ViewAdvertisment->setActive(false);
    }
}

void PauseMenuManager::Resume() {
    owner().setActive(false);
    restoreTimeAndSound();
}

void PauseMenuManager::Retry() {
    showHudLoading();
    engine::Time::setTimeScale(1.0f);
    MConstants::isRetry = true;  // the spawner replays the same vehicle, floor and prop
    restoreTimeAndSound();
    auto* controller = PlayerDataController::Instance;
    if (!controller) {
        engine::Log::warn("PauseMenuManager: no profile, so no environment to load");
        return;
    }
    if (auto scene = MConstants::sceneForEnvironment(controller->playerData.CurrentEnvironment)) {
        engine::SceneManager::instance().loadScene(*scene);
    }
}

void PauseMenuManager::Continue() {
    showHudLoading();
    restoreTimeAndSound();
    invoke("LoadLevelScene", kMenuLoadDelay, [this] { LoadLevelScene(); });
}

void PauseMenuManager::LoadLevelScene() {
    engine::SceneManager::instance().loadScene("UIScene");
}

}  // namespace game
