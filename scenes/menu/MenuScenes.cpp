// scenes/menu/MenuScenes.cpp
#include "scenes/menu/MenuScenes.h"

#include <string>

#include "engine/scene/SceneManager.h"
#include "scenes/menu/GameScene.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/menu/SplashScene.h"

namespace scenes {

// Only registers: the menu is built when its lambda is called with a scene, and the MenuScene
// references that buildMenuScene returns are dropped here.
void registerMenuScenes(engine::SceneManager& scenes) {
    registerSplashScene(scenes);
    scenes.registerScene(std::string(kMenuSceneName), kMenuBuildIndex,
                         [](engine::Scene& scene) { buildMenuScene(scene); });
    registerGameScene(scenes);
}

}  // namespace scenes
