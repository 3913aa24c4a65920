// scenes/level/PictureFrame.h
// Builds the picture-in-picture view of a level: a framed "TOP VIEW" in the HUD's top right
// corner and the corner camera that draws the car from above into it while the frame shows.
#pragma once

namespace engine {
class SceneObject;
}  // namespace engine

namespace game {
class PictureInPicture;
}  // namespace game

namespace scenes {

struct PictureFrameParts {
    engine::SceneObject* renderCamera = nullptr;  ///< the frame, inactive until the HUD shows it
    engine::SceneObject* mirror = nullptr;        ///< the rectangle the camera draws into
    game::PictureInPicture* pictureInPicture = nullptr;
};

/// The frame goes under `hudRoot`, the camera under `sceneRoot`.
PictureFrameParts buildPictureFrame(engine::SceneObject& hudRoot, engine::SceneObject& sceneRoot);

}  // namespace scenes
