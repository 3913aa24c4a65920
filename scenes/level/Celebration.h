// scenes/level/Celebration.h
// Builds the confetti shown over the scene when a level is completed ("FireWorks"): three
// cannons on a stage of their own, far below the level, seen through a camera that draws over
// the gameplay cameras.
#pragma once

namespace engine {
class SceneObject;
}  // namespace engine

namespace scenes {

/// The layer only the celebration camera sees; the other cameras leave it out.
inline constexpr int kCelebrationLayer = 30;

/// Builds "FireWorks" under `sceneRoot`, inactive until the HUD shows it.
engine::SceneObject& buildCelebration(engine::SceneObject& sceneRoot);

}  // namespace scenes
