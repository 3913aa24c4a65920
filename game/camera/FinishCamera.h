// game/camera/FinishCamera.h
// The camera that takes over from the chase camera at a flag finish: it starts where the chase
// camera stood and glides, eased, to a raised three-quarter view of the car, then circles the
// car slowly, so the car and the lot stay in view until the end panel and behind it.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

class FinishCamera final : public engine::Component {
public:
    float glideTime = 1.4f;    ///< s of scaled time from the chase camera's place to the view
    float distance = 9.0f;     ///< m from the car, across the ground
    float height = 4.0f;       ///< m above the car's origin
    float sideAngle = 35.0f;   ///< degrees the view stands off the car's tail, towards its left
    float orbitSpeed = 10.0f;  ///< degrees a second the view circles the car once there

    /// Activates this camera's object at `from`'s pose (the chase camera; nullptr: where it
    /// stands) and frames `car` from there on.
    void showFinish(const engine::Transform* from, engine::SceneObject& car);

private:
    struct View {
        glm::vec3 position;
        glm::quat rotation;
    };

    void lateUpdate() override;
    /// Where the view of the car stands and how it looks this frame, the glide aside.
    View view();

    engine::Ref<engine::SceneObject> m_car;
    glm::vec3 m_startPosition{0.0f};
    glm::quat m_startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float m_elapsed = 0.0f;  // s of scaled time since the finish
};

}  // namespace game
