// game/level/VehicleSpawner.cpp
// [SECTION] Lifecycle
// [SECTION] The level's set
// [SECTION] Spawning
// [SECTION] Scene controls
#include "game/level/VehicleSpawner.h"

#include <cstddef>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Application.h"
#include "engine/system/Quality.h"
#include "game/ads/AdsManager.h"
#include "game/core/MConstants.h"
#include "game/core/PlayerDataController.h"
#include "game/level/CheckPointController.h"
#include "game/level/DrawPlayController.h"
#include "game/level/Level.h"
#include "game/level/LevelsManager.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/PlayerVehicles.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleSettings.h"

namespace game {

namespace {

using Mode = MConstants::GAME_MODES;

constexpr std::int32_t kFixedSetLevels = 6;  // levels 1 to 6 drive vehicle, floor and prop n
constexpr int kRandomSetSize = 6;            // later levels draw from the first six of each
constexpr float kGearDelay = 0.15f;          // s of scaled time after the spawn
constexpr float kAtOriginSquared = 1e-10f;   // m²: a marker this close to 0 was never placed

// Tests the sign before the cast, so only non-negative values are converted. The upper bound is
// exclusive: with a count of 6, index 5 passes and 6 fails.
bool inRange(std::int32_t index, std::size_t count) {
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

std::string outOfRange(const char* what, std::int32_t index, std::size_t count) {
    return std::string("VehicleSpawner: ") + what + " " + std::to_string(index) + " outside the " +
           std::to_string(count) + " of the scene";
}

}  // namespace

// [SECTION] Lifecycle

void VehicleSpawner::awake() {
    instance = this;
}

// Settles the vehicle, floor and prop before calling Spawn, because Spawn reads selectedCarIndex.
// In draw-and-play the set is still applied here, but the vehicle has to be spawned by a later
// call.
void VehicleSpawner::start() {
    if (AdsManager* ads = AdsManager::instance) {
        ads->setPosition(1);  // the gameplay banner
        ads->RequestBanner();
    }
    if (auto* profile = PlayerDataController::Instance) {
        const PlayerDataSerializeable& data = profile->playerData;
        // The profile counts vehicles, floors and props from 1 while the vectors count from 0, so
        // a saved vehicle 3 becomes index 2.
        selectedCarIndex = data.CurrentSelectedVehicle - 1;
        // A retry puts back the set saved in the profile, so a randomly drawn level looks the same
        // as on the attempt before. Otherwise the level number chooses a set and saves it.
        if (MConstants::isRetry) {
            setMaterials(data.CurrentSelectedVehicle - 1, data.CurrentFloor - 1,
                         data.CurrentProp - 1);
        } else {
            setMaterials(MConstants::CurrentLevelNumber);
        }
        // Cleared once used, so the next start chooses by level number unless the flag is raised
        // again.
        MConstants::isRetry = false;
    }
    if (MConstants::CurrentGameMode != Mode::DRAW_N_PLAY) {
        Spawn();
    }
    if (AdsManager* ads = AdsManager::instance) {
        ads->RequestInterstitial();
    }
}

void VehicleSpawner::onDestroy() {
    // Another spawner may have taken over the pointer in its own awake; only the one still
    // registered clears it.
    if (instance == this) {
        instance = nullptr;
    }
}

// [SECTION] The level's set

void VehicleSpawner::setMaterials(std::int32_t num) {
    std::int32_t car = num - 1;
    std::int32_t floor = num - 1;
    std::int32_t prop = num - 1;
    // Level 3 keeps index 2 for all three parts. Level 7, and also 0 or a negative number,
    // replaces all three with separate draws, so the parts need not match each other.
    if (num < 1 || num > kFixedSetLevels) {
        floor = engine::Random::range(0, kRandomSetSize);  // drawn in this order, so a seeded
        car = engine::Random::range(0, kRandomSetSize);    // run repeats the same set
        prop = engine::Random::range(0, kRandomSetSize);
    }
    setMaterials(car, floor, prop);
    if (auto* profile = PlayerDataController::Instance) {
        // Stored from 1 again, the reverse of the subtraction in start, which reads these fields
        // on a retry.
        profile->playerData.CurrentSelectedVehicle = car + 1;
        profile->playerData.CurrentFloor = floor + 1;
        profile->playerData.CurrentProp = prop + 1;
        profile->Save();
    }
}

void VehicleSpawner::setMaterials(std::int32_t car, std::int32_t floor, std::int32_t prop) {
    // A bad floor index costs only the texture change; the vehicle and prop are still handled
    // below.
    if (!inRange(floor, floorTextures.size())) {
        engine::Log::warn(outOfRange("floor texture", floor, floorTextures.size()));
    } else if (floorMat) {
        floorMat->texture = floorTextures[static_cast<std::size_t>(floor)];
    }
    // Stored without a range check, because Spawn checks it against selectableVehicles before
    // using it.
    selectedCarIndex = car;
    if (!inRange(prop, dashboardProps.size())) {
        // Left as the scene has them: hiding every prop for a bad index would leave none.
        engine::Log::warn(outOfRange("dashboard prop", prop, dashboardProps.size()));
        return;
    }
    // Everything is switched off before the chosen prop goes on, so whichever prop the scene or an
    // earlier call left active cannot remain beside it.
    for (const auto& each : dashboardProps) {
        if (each) {
            each->setActive(false);
        }
    }
    if (const auto& chosen = dashboardProps[static_cast<std::size_t>(prop)]) {
        chosen->setActive(true);
    }
}

// [SECTION] Spawning

engine::SceneObject* VehicleSpawner::startMarker() const {
    // Draw-and-play never falls back to a level's marker: without a track or its spawn point the
    // result is null, and Spawn then gives up before touching the present vehicle.
    if (MConstants::CurrentGameMode == Mode::DRAW_N_PLAY) {
        DrawPlayController* track = DrawPlayController::instance;
        if (!track || !track->carSpawnPoint) {
            engine::Log::warn("VehicleSpawner: no draw-and-play spawn point");
            return nullptr;
        }
        return track->carSpawnPoint.get();
    }
    LevelsManager* levels = LevelsManager::instance;
    if (!levels) {
        return nullptr;
    }
    Level* level = levels->levelInPlay();
    if (!level) {
        engine::Log::warn("VehicleSpawner: no level " +
                          std::to_string(MConstants::CurrentLevelNumber) + " to start in");
        return nullptr;
    }
    engine::SceneObject* marker = level->LastKnownPosition.get();
    if (!marker) {
        engine::Log::warn("VehicleSpawner: level " + level->owner().path() +
                          " has no start marker (LastKnownPosition)");
    }
    return marker;
}

void VehicleSpawner::Spawn() {
    engine::SceneObject* marker = startMarker();
    if (!marker) {
        return;
    }
    // The pose is copied into locals because the camera fallback below may replace it without
    // moving the marker itself.
    glm::vec3 position = marker->transform().position();
    glm::quat rotation = marker->transform().rotation();
    if (MConstants::CurrentGameMode != Mode::DRAW_N_PLAY) {
        marker->setActive(false);
    }

    // Compares the squared length, which avoids a square root: the limit of 1e-10 m² is a distance
    // of 0.00001 m. A marker 1 mm from the origin gives 1e-6 and counts as placed. One at the
    // origin hands over to the chase camera's pose, or keeps its own when there is no camera.
    if (glm::dot(position, position) < kAtOriginSquared) {
        if (platform::ChaseCamera* camera = platform::ChaseCamera::instance) {
            position = camera->transform().position();
            rotation = camera->transform().rotation();
        }
    }
    // Checked before the old vehicle is destroyed, so a bad index leaves the player with the car
    // they had.
    if (!inRange(selectedCarIndex, selectableVehicles.size())) {
        engine::Log::warn(outOfRange("vehicle", selectedCarIndex, selectableVehicles.size()));
        return;
    }
    // The earlier vehicle goes first, so that the new one replaces it rather than joining it.
    if (platform::PlayerVehicles::active()) {
        platform::PlayerVehicles::destroyActive();
    }
    // Heading only: a marker tilted about its forward or side axis still stands the car upright
    // (the spawn normalises the shortened quaternion).
    const glm::quat upright(rotation.w, 0.0f, rotation.y, 0.0f);
    platform::VehicleController* car = platform::PlayerVehicles::spawn(
        selectableVehicles[static_cast<std::size_t>(selectedCarIndex)], position, upright, true,
        true, true);
    // Assigned even when the spawn returned null, so playerCar does not go on referring to the
    // earlier vehicle.
    playerCar = car;
    if (!car) {
        return;
    }
    car->canControl = true;
    startRoutine(gearAfterSpawn());
}

// Tries the checkpoint controller's point first, then the level's start marker, then the drawn
// track's spawn point. Each later source is used only while point is still null, so a held
// checkpoint always wins.
void VehicleSpawner::ResetVehicle() {
    platform::VehicleController* car = playerCar.get();
    engine::RigidBody* body = car ? car->body() : nullptr;
    if (!body || MConstants::isGameOver) {
        return;
    }
    engine::SceneObject* point = nullptr;
    if (CheckPointController* chain = CheckPointController::instance) {
        point = chain->resetPoint();
    }
    if (Level* level = LevelsManager::instance ? LevelsManager::instance->levelInPlay() : nullptr;
        !point && level) {
        point = level->LastKnownPosition.get();  // hidden at the spawn, still where it was
    }
    if (DrawPlayController* track = DrawPlayController::instance; !point && track) {
        point = track->carSpawnPoint.get();  // a drawn track's start
    }
    if (!point) {
        engine::Log::warn("VehicleSpawner: no reset point and no start marker to reset to");
        return;
    }
    const glm::quat rotation = point->transform().rotation();
    // Both velocities are zeroed along with the move; otherwise the car would arrive with the
    // speed and spin it had before the reset.
    body->setVelocity(glm::vec3(0.0f));
    body->setAngularVelocity(glm::vec3(0.0f));
    // Keeping only w and y leaves the turn about the vertical axis, but shortens a tilted
    // quaternion, hence the normalise. With w and y both 0.6, the length is about 0.849 and each
    // becomes about 0.707, a heading of 90 degrees.
    body->setPositionAndRotation(
        point->transform().position(),
        glm::normalize(glm::quat(rotation.w, 0.0f, rotation.y, 0.0f)));  // upright
}

engine::Routine VehicleSpawner::gearAfterSpawn() {
    co_await engine::WaitForSeconds{kGearDelay};
    // The car is looked up after the wait, not before it, because it may have been destroyed or
    // replaced in the meantime.
    if (platform::VehicleController* car = playerCar.get()) {
        car->gearMode = platform::GearMode::SEMI_AUTOMATIC;
        car->changeGear(0);
        car->neutralGear = false;
    }
}

// [SECTION] Scene controls

void VehicleSpawner::SelectVehicle(std::int32_t index) {
    // Changes nothing on the road by itself: the index is read at the next Spawn, and a call to
    // setMaterials before then overwrites it.
    selectedCarIndex = index;
}

void VehicleSpawner::SetMobileController(std::int32_t index) {
    platform::VehicleSettings::setMobileController(index);  // refuses numbers outside 0 to 3
}

void VehicleSpawner::SetQuality(std::int32_t index) {
    engine::Quality::setLevel(index);
}

void VehicleSpawner::RestartScene() {
    engine::SceneManager& scenes = engine::SceneManager::instance();
    // Reloads by the active scene's own build index, so the same control works in whichever scene
    // it is placed.
    scenes.loadScene(scenes.activeScene().buildIndex());
}

void VehicleSpawner::Quit() {
    engine::Application::quit();
}

}  // namespace game
