// game/camera/OrientationHandler.cpp
#include "game/camera/OrientationHandler.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Screen.h"
#include "engine/time/Time.h"
#include "game/ads/AdsManager.h"
#include "game/core/PlayerPreferences.h"

namespace game {

namespace {

constexpr float kLoadDelay = 1.0f;  // s of scaled time, with the time scale just set to 1

void setShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) {
        object->setActive(shown);
    }
}

}  // namespace

void OrientationHandler::start() {
    engine::Time::setTimeScale(1.0f);
    // One preset on both sides: the player's, else the machine's default.
    PlayerPreferences::applyQuality();
    if (isGoToGame) {
        engine::Screen::setOrientation(engine::ScreenOrientation::PORTRAIT);
        setShown(landscape, false);
        if (AdsManager* ads = AdsManager::instance) {
            ads->SetPortraitBanner();
        }
        setShown(portrait, true);
    } else {
        setShown(portrait, false);
        engine::Screen::setOrientation(engine::ScreenOrientation::LANDSCAPE_LEFT);
        if (AdsManager* ads = AdsManager::instance) {
            ads->setPosition(0);  // top
        }
        setShown(landscape, true);
    }
    invoke("LoadScene", kLoadDelay, [this] { LoadScene(); });
}

void OrientationHandler::LoadScene() {
    engine::SceneManager::instance().loadSceneAsync(isGoToGame ? gameScene : "UIScene");
}

}  // namespace game
