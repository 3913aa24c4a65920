// game/ui/MenuManager.cpp
#include "game/ui/MenuManager.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Application.h"

namespace game {

void MenuManager::update() {
    if (engine::Input::backPressed()) {
        engine::Application::quit();
    }
}

// Neither track is among the game's scenes: the load is refused and logged.
void MenuManager::playCarScene() {
    engine::SceneManager::instance().loadScene("Race_Track_01");
}

void MenuManager::playBikeScene() {
    engine::SceneManager::instance().loadScene("Race_Track_02-2");
}

}  // namespace game
