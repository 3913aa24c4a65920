// game/ui/PictureInPicture.h
// The HUD's corner view: while its frame is shown, a second camera draws the player's car from
// above and behind into the frame's rectangle, so the player can see the bay lines and the
// obstacles around the car that the chase camera hides.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiGeometry.h"

namespace engine {
class RectTransform;
}

namespace game {

class PictureInPicture final : public engine::Component {
public:
    /// The corner camera, on its own object outside the interface; enabled exactly while this
    /// frame is active in the hierarchy.
    engine::Ref<engine::Camera> camera;
    /// Where the picture goes; unset: this object's own rectangle.
    engine::Ref<engine::RectTransform> viewArea;
    /// The object followed; unset: the active object tagged `followTag`, looked up again
    /// whenever the one found last is gone, inactive or retagged (the player's car is spawned,
    /// and respawned, after the interface is built).
    engine::Ref<engine::SceneObject> target;
    std::string followTag = "PlayerMain";
    float height = 7.5f;     ///< m above the followed object
    float distance = 4.5f;   ///< m behind it, along its heading on the ground
    float lookAhead = 1.5f;  ///< m ahead of it, where the camera aims

    /// The camera rectangle (normalised, bottom-left origin) covering `rect`, given in window px
    /// from the top left, on a screen of `screenSize` px; clamped to the screen.
    static engine::ViewportRect viewportFor(const engine::UiRect& rect, glm::vec2 screenSize);

private:
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    void follow();
    engine::SceneObject* followed();
    void fitViewport();

    engine::Ref<engine::SceneObject> m_tagged;  // the object last found by `followTag`
};

}  // namespace game
