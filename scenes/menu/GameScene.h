// scenes/menu/GameScene.h
// "Game": the short loading scene between the menu and the climbing game. It turns the screen to
// the orientation of what comes next, shows the loading card for it and loads that scene.
#pragma once

#include <string_view>

namespace engine {
class SceneManager;
}

namespace scenes {

inline constexpr std::string_view kGameSceneName = "Game";
inline constexpr int kGameBuildIndex = 7;

/// Registers the "Game" scene at build index 7.
void registerGameScene(engine::SceneManager& scenes);

}  // namespace scenes
