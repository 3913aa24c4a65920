// game/ui/Splash.cpp
#include "game/ui/Splash.h"

#include "engine/scene/SceneManager.h"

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
    // The app-open ad comes from the ad facade, which the game does not have yet.
    invoke("LoadScene", kAdHandOver, [this] { LoadScene(); });
}

void Splash::LoadScene() {
    engine::SceneManager::instance().loadSceneAsync(kMenuScene);
}

}  // namespace game
