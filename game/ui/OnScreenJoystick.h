// game/ui/OnScreenJoystick.h
// The on-screen stick: dragged from its centre, its knob follows the finger within the base's
// round edge; sideways steers, up drives and down brakes or reverses. Let go, it is centred.
// Needs an engine::DragArea on the base's object.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class OnScreenJoystick final : public engine::Component {
public:
    /// Travel ignored around the centre, as a share of the base's radius.
    static constexpr float kDeadZone = 0.12f;

    engine::Ref<engine::RectTransform> knob;  ///< moved within the base; optional

    /// -1 to 1 each, +x right, +y up (forward), within the unit circle.
    glm::vec2 value() const { return m_value; }

    /// The stick's value for a finger `offset` px from the base's centre, `radius` px its edge.
    static glm::vec2 valueFor(glm::vec2 offset, float radius);

private:
    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerDrag(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;
    void onDisable() override;
    void follow(const engine::PointerEvent& event);
    void set(glm::vec2 value);

    glm::vec2 m_value{0.0f};
};

}  // namespace game
