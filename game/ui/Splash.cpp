// game/ui/Splash.cpp
#include "game/ui/Splash.h"

#include "engine/scene/SceneManager.h"
#include "game/ads/AdsManager.h"
#include "game/core/PlayerDataController.h"

namespace game {

namespace {

constexpr float kTitleCardTime = 4.0f;  // s of scaled time
constexpr float kAdHandOver = 0.01f;    // s of scaled time
constexpr const char* kMenuScene = "UIScene";

}  // namespace

void Splash::start() {
    invoke("LoadAd", kTitleCardTime, [this] { LoadAd(); });
}

void Splash::LoadAd() {
    // Only an ad already loaded shows: the menu follows 0.01 s later, so none is waited for.
    AdsManager* ads = AdsManager::instance;
    const PlayerDataController* owner = PlayerDataController::Instance;
    if (ads && ads->AppOpenLoaded() && owner && owner->playerData.ShowAppOpen) {
        ads->RequestAppOpen();
    }
    invoke("LoadScene", kAdHandOver, [this] { LoadScene(); });
}

void Splash::LoadScene() {
    engine::SceneManager::instance().loadSceneAsync(kMenuScene);
}

}  // namespace game
