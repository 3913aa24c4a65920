// platform/vehicle/PlayerVehicles.h
// The player's vehicle: spawning one from a template, asking which one is active, destroying
// it. The player's car carries the tags that level components look for: "PlayerMain" on its
// root, "PlayerCollider" on its body collider's object, "PlayerTrigger" on its trigger's.
// Main thread.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace platform {

class VehicleController;

class PlayerVehicles {
public:
    /// Builds `vehicle` at `position` facing `rotation` (normalised first; a zero quaternion
    /// counts as no turn). With `registerAsPlayer` it becomes the active player vehicle and
    /// takes the player's tags. Returns nullptr (logged) if the template builds no
    /// VehicleController.
    static VehicleController* spawn(const engine::Template& vehicle, const glm::vec3& position,
                                    const glm::quat& rotation, bool registerAsPlayer = true,
                                    bool controllable = true, bool engineRunning = true);
    /// Makes an existing car the player's (tags included).
    static void registerPlayer(VehicleController& vehicle);
    /// The player's vehicle, or nullptr once destroyed or never spawned.
    static VehicleController* active() { return s_active.get(); }
    /// Destroys the player's vehicle's root object (at the end of the frame).
    static void destroyActive();

private:
    static inline engine::Ref<VehicleController> s_active;
};

}  // namespace platform
