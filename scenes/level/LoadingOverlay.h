// scenes/level/LoadingOverlay.h
// Builds the level's loading overlay: a dark screen with a turning arc and "Loading...", shown
// by the HUD while the next scene loads; it also holds back every key meanwhile.
#pragma once

namespace engine {
class SceneObject;
}  // namespace engine

namespace scenes {

/// Builds "Loading" under `canvas`, inactive.
engine::SceneObject& buildLoadingOverlay(engine::SceneObject& canvas);

}  // namespace scenes
