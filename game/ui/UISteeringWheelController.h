// game/ui/UISteeringWheelController.h
// The on-screen steering wheel: a finger or the mouse turning the wheel picture sets a steering
// value from -1 to 1 for the player's car; let go, the wheel springs back to the centre. Angles
// in degrees, positive clockwise as the player sees it; positions in window px from the bottom
// left, y up (PointerEvent::screenPosition).
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace platform {
class MobileDriveInput;
}  // namespace platform

namespace game {

class UISteeringWheelController final : public engine::Component {
public:
    /// Within this many px of the centre a drag leaves the wheel where it is.
    static constexpr float kDeadRadius = 20.0f;

    bool Wheelbeingheld = false;
    engine::Ref<engine::RectTransform> Wheel;  ///< the wheel picture, turned about its centre
    float WheelAngle = 0.0f;                   ///< degrees, within ±MaxSteerAngle
    float LastWheelAngle = 0.0f;   ///< degrees, 0 to 180: the finger's angle at the last event
    glm::vec2 center{0.0f};        ///< px: the wheel's centre, taken as the finger goes down
    float MaxSteerAngle = 200.0f;  ///< degrees of full lock
    float ReleaseSpeed = 300.0f;   ///< degrees per s of scaled time, back to the centre
    float steerOutput = 0.0f;      ///< WheelAngle / MaxSteerAngle, as of this frame
    engine::Ref<platform::MobileDriveInput> mobileButtons;  ///< takes steerOutput; optional

    /// Unsigned degrees between screen-up and `position` seen from `centre`; 0 on the centre.
    static float touchAngle(glm::vec2 position, glm::vec2 centre);

private:
    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerDrag(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;
    void update() override;
    void turnTowards(glm::vec2 position);
};

}  // namespace game
