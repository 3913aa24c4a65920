// scenes/menu/SplashScene.h
// The first scene: the game's title card, shown while the splash waits to hand over to the menu.
#pragma once

#include <string_view>

namespace engine {
class SceneManager;
}

namespace scenes {

inline constexpr std::string_view kSplashSceneName = "Splash";
inline constexpr int kSplashBuildIndex = 0;

/// Registers the "Splash" scene at build index 0.
void registerSplashScene(engine::SceneManager& scenes);

}  // namespace scenes
