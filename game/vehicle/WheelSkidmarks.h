// game/vehicle/WheelSkidmarks.h
// Skid marks of any car's wheel (the player's car among them): on the wheel collider's own
// object, the car body taken from the configured vehicle object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/vehicle/SkidSampling.h"

namespace engine {
class RigidBody;
}

namespace game {

class WheelSkidmarks final : public engine::Component, public SkidSampling {
public:
    engine::Ref<engine::SceneObject> vehicle;  ///< the object carrying the car's rigid body

private:
    void start() override;
    void fixedUpdate() override;

    engine::Ref<engine::RigidBody> m_rigidbody;
    engine::Ref<engine::WheelCollider> m_wheel;
};

}  // namespace game
