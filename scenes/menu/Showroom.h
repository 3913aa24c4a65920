// scenes/menu/Showroom.h
// The menu scene's 3D showroom: a dark polished hall with a slowly turning turntable under soft
// lights, one painted car per catalog vehicle waiting hidden on it, the exit door a leaving car
// drives to, and the menu camera that circles the car on show. The menus sit in front of it.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/camera/OrbitCameraMenu.h"

namespace engine {
class Scene;
}

namespace scenes {

struct ShowroomParts {
    /// At vehicle number - 1, hidden, each with an engine::Animation whose default clip rolls it
    /// from the turntable's edge onto its centre.
    std::vector<engine::Ref<engine::SceneObject>> garageCars;
    engine::Ref<engine::SceneObject> target;     ///< where a leaving car drives to: the exit door
    float speed = 7.0f;                          ///< m/s of a leaving car
    glm::vec3 parkingPoint{};                    ///< where a car that has left waits, hidden
    engine::Ref<engine::SceneObject> turntable;  ///< carries game::CameraRotator
    engine::Ref<game::OrbitCameraMenu> orbit;    ///< the menu camera; feed it drags
    /// The room the largest car takes on the turntable, for framing it: the deck's middle
    /// (world), half the diagonal of its footprint and its height above the deck, m.
    glm::vec3 deckCentre{0.0f};
    float largestCarRadius = 0.0f;
    float largestCarHeight = 0.0f;
};

/// Builds the showroom into `scene` (the scene being loaded). Without a readable vehicle catalog
/// it logs why and shows the hall with no cars.
ShowroomParts buildShowroom(engine::Scene& scene);

}  // namespace scenes
