// game/level/RacePace.cpp
#include "game/level/RacePace.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "game/vehicle/ComputerCarController.h"
#include "platform/vehicle/VehicleCatalog.h"

namespace game {

// Turns the player's car data and a level's shares into a computer car's limits. firstGearPull
// gives force per kg, or 0 when the data allows none, and applyPace takes that 0 as a reason to
// leave the torque alone.
float firstGearPull(const platform::VehicleData& car) {
    if (car.mass <= 0.0f || car.wheels.radius <= 0.0f || car.gearbox.ratios.empty()) {
        return 0.0f;
    }
    return car.engine.peakTorque() * car.gearbox.ratios.front() * car.gearbox.finalDrive /
           car.wheels.radius / car.mass;
}

void applyPace(ComputerCarController& car, const RacePace& pace,
               const platform::VehicleData* player) {
    // Both speeds are set before the checks below, so they apply even when the torque is kept.
    car.topSpeed = pace.lineTopSpeed * pace.topSpeedShare;
    car.cornerPlan.cornerSpeed = pace.lineCornerSpeed * pace.cornerSpeedShare;
    const engine::RigidBody* body = car.rigid.get();
    const engine::WheelCollider* wheel = car.FrontLeftWheelCollider.get();
    const float pull = player ? firstGearPull(*player) : 0.0f;
    if (!body || !wheel || pull <= 0.0f) {
        return;
    }
    // Its first gear gives the whole torque, shared by the driven wheels.
    const float driven = car._wheelTypeChoise == WheelType::AWD ? 4.0f : 2.0f;
    // Pull back to torque per driven wheel: share 1, 8 N/kg, 1000 kg and 0.3 m give 2400, so 600
    // each for AWD.
    car.engineTorque = pace.torqueShare * pull * body->mass * wheel->radius / driven;
}

}  // namespace game
