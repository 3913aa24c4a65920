// game/camera/CarFraming.h
// Frames the car on the turntable inside the part of the window the interface leaves free, so a
// big car never covers a caption or a button: the orbit camera backs off just as far as the car
// needs and turns its aim so the car sits in the middle of that space. It sits on the widget
// that marks the space and acts while that widget is shown; when it goes, the camera gets its
// own aim and distance back.
#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class OrbitCameraMenu;

class CarFraming final : public engine::Component {
public:
    engine::Ref<OrbitCameraMenu> orbit;  ///< its target object is moved to aim the camera
    glm::vec3 carBase{0.0f};             ///< world: the middle of the deck the cars stand on
    float carRadius = 2.5f;              ///< m: half the diagonal of the largest car's footprint
    float carHeight = 1.6f;              ///< m: the largest car's height above the deck

    /// The distance (m, never below `nearest`) and the aim that put every point of `points`
    /// inside the part of the view from `low` to `high` (each -1 to 1 across the view, y up), for
    /// a camera turned by `rotation` with the vertical field `fieldOfView` (degrees) and `aspect`.
    struct Shot {
        float distance = 0.0f;
        glm::vec3 aim{0.0f};
    };
    static Shot frame(const std::vector<glm::vec3>& points, const glm::quat& rotation,
                      float fieldOfView, float aspect, glm::vec2 low, glm::vec2 high,
                      float nearest);

private:
    void onEnable() override;
    void update() override;
    void onDisable() override;

    glm::vec3 m_restAim{0.0f};
    float m_restDistance = 0.0f;
    bool m_holding = false;  // the rest aim and distance are kept
};

}  // namespace game
