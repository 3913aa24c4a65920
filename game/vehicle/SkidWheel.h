// game/vehicle/SkidWheel.h
// Skid marks of a computer car's wheel: on the wheel collider's own object, the car body taken
// from its ComputerCarController.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/vehicle/SkidSampling.h"

namespace engine {
class RigidBody;
}

namespace game {

class ComputerCarController;

class SkidWheel final : public engine::Component, public SkidSampling {
public:
    engine::Ref<ComputerCarController> carController;

private:
    void start() override;
    void fixedUpdate() override;

    engine::Ref<engine::RigidBody> m_rigidbody;
    engine::Ref<engine::WheelCollider> m_wheel;
};

}  // namespace game
