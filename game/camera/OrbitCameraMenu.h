// game/camera/OrbitCameraMenu.h
// A camera circling a target: drags turn it with inertia that dies away, an optional slow
// automatic turn keeps it moving. The menus show the vehicle with it; in a level a second one
// looks at the hurdle that ended the run.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
struct PointerEvent;
class Transform;
}  // namespace engine

namespace game {

class OrbitCameraMenu final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;  ///< the object orbited
    bool autoRotateOn = false;
    bool autoRotateReverse = false;
    float autoRotateSpeed = 1.0f;  ///< degrees of yaw velocity added per second
    float autoRotateValue = 1.0f;  ///< +1 or -1: the automatic turn's direction
    float distance = 1.5f;         ///< m from the target
    float speed = 1.0f;            ///< drag gain
    float xSpeed = 1.0f;           ///< horizontal drag gain (camera sensitivity)
    float ySpeed = 1.0f;           ///< vertical drag gain (camera sensitivity)
    float yMinLimit = -20.0f;      ///< lowest pitch, degrees
    float yMaxLimit = 80.0f;       ///< highest pitch, degrees
    float smoothTime = 2.0f;       ///< damping rate of the velocities, per second
    float rotationYAxis = 0.0f;    ///< current yaw, degrees
    float rotationXAxis = 0.0f;    ///< current pitch, degrees
    float velocityX = 0.0f;        ///< yaw added per frame, degrees
    float velocityY = 0.0f;        ///< pitch removed per frame, degrees
    /// Pull the camera in front of an obstacle between it and the target, for as long as the
    /// obstacle is in the way: `distance` stays the distance it goes back out to.
    bool collision = false;
    float targetHeight = 0.0f;  ///< m above the target's origin: the point circled and looked at

    /// A drag over the camera's input area (or a drag area forwarding one): its pointer delta in
    /// pixels becomes turning velocity.
    void OnDrag(const engine::PointerEvent& data);

private:
    void start() override;
    void update() override;
    void lateUpdate() override;
    float clearDistance(const glm::vec3& centre, const glm::vec3& back) const;
};

}  // namespace game
