// scenes/level/PlayerCars.h
// The catalog's cars as a level scene spawns them. The drivable car of platform::VehicleTemplates
// has colliders and wheels but nothing to see, and the level needs a proximity sensor that rides
// with it; so each template is wrapped: the base car, then its painted model with turning wheels
// and brake lights, then a "NearSensor" child trigger carrying the game::NearCollider with its
// rear-view camera and its top-view switch (the HUD's framed corner view draws the top view).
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
struct Collision;
}  // namespace engine

namespace platform {
class VehicleCatalog;
class VehicleController;
struct VehicleData;
}  // namespace platform

namespace scenes {

/// One template per catalog entry, in catalog order.
std::vector<engine::Template> playerCarTemplates(const platform::VehicleCatalog& catalog);

/// The car's own model following its physics: each wheel drawn where its collider says, the
/// brake lights glowing while the brake is pressed. Runs after the physics, every frame.
class CarLook final : public engine::Component {
public:
    engine::Ref<platform::VehicleController> vehicle;
    content::CarModel model;  ///< parts built for this car, below its "Model" child

private:
    void lateUpdate() override;
    bool m_braking = false;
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
