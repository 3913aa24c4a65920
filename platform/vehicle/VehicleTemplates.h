// platform/vehicle/VehicleTemplates.h
// Builds a drivable car from a catalog entry: a body on four wheel colliders under one root,
//   <root>      RigidBody, VehicleController
//     Body      two box colliders: the lower body and the cabin (tagged "PlayerCollider" once
//               the car is the player's)
//     Trigger   a trigger box around the whole car ("PlayerTrigger" for the player)
//     Wheels/FrontLeft, FrontRight, RearLeft, RearRight   WheelCollider each
// laid out in the car frame described in VehicleCatalog.h.
#pragma once

#include "engine/core/Template.h"
#include "platform/vehicle/VehicleCatalog.h"

namespace platform {

class VehicleTemplates {
public:
    /// The template keeps its own copy of `vehicleData`.
    static engine::Template fromData(const VehicleData& vehicleData);
};

}  // namespace platform
