// scenes/menu/MenuScenes.h
// The scenes outside the levels: the splash (build index 0), the menu "UIScene" (1) and the
// climbing mode's "Game" (7).
#pragma once

namespace engine {
class SceneManager;
}  // namespace engine

namespace scenes {

inline constexpr int kMenuBuildIndex = 1;

/// Registers the splash, "UIScene" and "Game" under their names and build indices.
void registerMenuScenes(engine::SceneManager& scenes);

}  // namespace scenes
