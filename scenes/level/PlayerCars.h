// scenes/level/PlayerCars.h
// The catalog's cars as a level scene spawns them. The drivable car of platform::VehicleTemplates
// has colliders and wheels but nothing to see, and the level needs a proximity sensor that rides
// with it; so each template is wrapped: the base car, then its painted model with rolling and
// steering wheels, its lights (game::LightsController, game::BrakeLight) and its hood view
// (game::HoodCameraManager), the parking lot's suspension (game::OverrideSuspension), then a
// "NearSensor" child trigger carrying the game::NearCollider with its rear-view camera and its
// top-view switch (the HUD's framed corner view draws the top view).
// Wrapping the template (rather than attaching on spawn) keeps the spawner ignorant of scenes:
// whatever spawns a catalog car gets the whole car.
#pragma once

#include <vector>

#include "content/CarModel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class AudioSource;
class MeshRenderer;
struct Collision;
}  // namespace engine

namespace platform {
class VehicleCatalog;
class VehicleController;
struct VehicleData;
}  // namespace platform

namespace scenes {

/// What the hood view of a spawned car shows and hides besides the car's own model.
struct HoodViewParts {
    std::vector<engine::Ref<engine::SceneObject>> cockpit;  ///< shown in the hood view only
    /// The ornaments riding on the dashboard: hidden with the body, the cockpit has its own.
    std::vector<engine::Ref<engine::MeshRenderer>> dashboardProps;
};

/// One template per catalog entry, in catalog order.
std::vector<engine::Template> playerCarTemplates(const platform::VehicleCatalog& catalog,
                                                 const HoodViewParts& hood = {});

/// The car's own model following its physics: each wheel drawn where its collider says, rolled
/// as far as it has turned and steered as far as the front wheels are. Runs after the physics,
/// every frame.
class CarLook final : public engine::Component {
public:
    engine::Ref<platform::VehicleController> vehicle;
    content::CarModel model;  ///< parts built for this car, below its "Model" child

private:
    void lateUpdate() override;
};

/// The car's sounds: the engine's note rising with its revs and swelling with the throttle, the
/// tyres squealing while they slide, a crunch when the body hits something hard.
class CarSound final : public engine::Component {
public:
    engine::Ref<platform::VehicleController> vehicle;
    engine::Ref<engine::AudioSource> engine;  ///< loops
    engine::Ref<engine::AudioSource> tyres;   ///< loops, silent while the tyres grip
    engine::Ref<engine::AudioSource> crash;

private:
    void lateUpdate() override;
    void onCollisionEnter(const engine::Collision& contact) override;
};

/// Holds its object on the dashboard of the player's car (the dashboard props ride there), or
/// where it is while there is no car.
class DashboardMount final : public engine::Component {
private:
    void lateUpdate() override;
};

}  // namespace scenes
