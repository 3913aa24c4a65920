// platform/vehicle/ChaseCamera.h
// The driving camera: moves its own object (the renderer puts the camera on it) behind the
// player's car (third person), at the driver's eyes or on the bonnet (first person), or high
// above it (top), following smoothly in lateUpdate on scaled time. A change of mode shows the
// new view in the same frame. A sphere cast from the car keeps it on the near side of walls.
// Main thread.
#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace platform {

class VehicleController;

enum class CameraMode : int { TPS = 0, FPS = 1, TOP = 2 };

class ChaseCamera final : public engine::Component {
public:
    /// The scene's driving camera, or nullptr. Set in awake, cleared in onDestroy.
    static inline ChaseCamera* instance = nullptr;

    /// The car to follow; unset: the active player vehicle.
    engine::Ref<VehicleController> target;
    CameraMode cameraMode = CameraMode::TPS;
    /// The hood look is on (set by the game's hood view, which hides the body and shows the
    /// cockpit): in first person the camera sits at the driver's eyes, looking ahead whatever
    /// `orbitX`. Off, the body is drawn and would fill the view from there, so first person
    /// sits on the bonnet.
    bool hoodCamera = false;
    /// Degrees about the vertical, added to the car's heading: 0 behind the car, 180 in front.
    float orbitX = 0.0f;
    /// m behind the car's centre (third person); with `height` far and high enough that the
    /// ground a couple of metres ahead of the front bumper shows over the bonnet.
    float distance = 8.0f;
    float height = 5.0f;                     ///< m above the car's roof
    float lookAhead = 3.0f;                  ///< m ahead of the car's centre that it looks at
    float topHeight = 18.0f;                 ///< m above the car (top)
    float followSpeed = 6.0f;                ///< 1/s: how fast position and heading catch up
    float wallMargin = 0.3f;                 ///< m: radius of the sphere kept clear of walls
    std::uint32_t wallLayers = 0xFFFFFFFBu;  ///< layers that block the view (not Ignore Raycast)

    /// Jumps to the wanted pose at once (after a spawn or a target change).
    void snap();
    /// Third person, then first person, then top, then third person again.
    void nextMode();

private:
    void awake() override { instance = this; }
    void onDestroy() override;
    void lateUpdate() override;
    void place(float blend);

    float m_heading = 0.0f;  // degrees, smoothed
    bool m_placed = false;
    CameraMode m_placedMode = CameraMode::TPS;  // the mode of the last placing
};

}  // namespace platform
