// scenes/showcase/MaterialsScene.h
// A swatch board of what the renderer paints by code: every floor texture, the built-in shapes in
// glossy and matte paint, emission, transparency, and the particle effects (smoke, sparks,
// confetti, snow), under the same sun and sky as the lot.
#pragma once

#include <string_view>

namespace engine {
class SceneManager;
}

namespace scenes {

inline constexpr std::string_view kMaterialsSceneName = "Showcase_Materials";

/// Registers the "Showcase_Materials" scene (not in the build order).
void registerMaterialsScene(engine::SceneManager& scenes);
void buildMaterialsScene();

}  // namespace scenes
