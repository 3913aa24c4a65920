// scenes/level/LevelData.h
// The plain data of a level file, data/levels/<scene>.json: the environment of the scene (ground,
// floors, light, walls, decoration, dashboard props) and every level played in it (start pose,
// checkpoint chain, hurdles, parking bays, race lines, props and mechanisms, clock and flags,
// tutorial step, and the drive line that proves the level can be won). The loader checks all of
// it; a fault reads "<file>: <JSON path>: <what is wrong>" and no half-read file is returned.
//
// Coordinates are world metres (+X right, +Y up, +Z forward); a heading is degrees about +Y,
// 0 facing +Z, 90 facing +X. Every level of a scene lies on the same lot; only one is awake.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "content/FloorKinds.h"
#include "game/core/MConstants.h"
#include "game/level/TutorialState.h"
#include "game/vehicle/LevelRoute.h"
#include "platform/tween/TweenConfig.h"

namespace scenes {

// [SECTION] Environment

struct LightingData {
    glm::vec3 sunDirection{0.72f, -0.58f, 0.38f};  ///< the way the light travels
    glm::vec3 sunColor{1.0f, 0.95f, 0.86f};        ///< sRGB
    float sunIntensity = 1.25f;
    glm::vec3 skyTop{0.24f, 0.47f, 0.82f};
    glm::vec3 skyHorizon{0.80f, 0.87f, 0.94f};
    glm::vec3 ambientSky{0.55f, 0.62f, 0.72f};
    glm::vec3 ambientGround{0.34f, 0.32f, 0.28f};
    glm::vec3 fogColor{0.80f, 0.86f, 0.93f};
    float fogStart = 45.0f;  ///< m
    float fogEnd = 260.0f;   ///< m
};

enum class WallStyle { WALL, KERB, FENCE, HEDGE, BARRIER };

/// A straight wall from one ground point to another, solid to the car.
struct WallData {
    glm::vec2 from{0.0f};  ///< m, (x, z)
    glm::vec2 to{0.0f};
    float height = 2.0f;     ///< m
    float thickness = 0.4f;  ///< m
    WallStyle style = WallStyle::WALL;
    glm::vec3 color{0.8f, 0.78f, 0.74f};
};

/// A strip of road painted over the floor, with a dashed centre line.
struct RoadData {
    glm::vec2 from{0.0f};  ///< m, (x, z)
    glm::vec2 to{0.0f};
    float width = 8.0f;  ///< m
    bool centreLine = true;
};

enum class DecorKind { TREE, LAMP, BUILDING, BENCH, PLANTER };

struct DecorData {
    DecorKind kind = DecorKind::TREE;
    glm::vec3 position{0.0f};
    float heading = 0.0f;
    glm::vec3 size{0.0f};  ///< m; buildings only (0: the kind's own size)
    glm::vec3 color{0.9f, 0.86f, 0.8f};
};

enum class PropKind { DICE, AIR_FRESHENER, BOBBLE_HEAD, FLOWER, CUBE, COMPASS };

/// One of the interchangeable dashboard props; the spawner shows one per level.
struct DashboardPropData {
    PropKind kind = PropKind::CUBE;
    glm::vec3 color{1.0f};
};

struct EnvironmentData {
    glm::vec2 groundSize{120.0f, 120.0f};  ///< m of the floor under `floorMat`, centred on 0
    float grassSize = 400.0f;              ///< m of grass all round
    /// The floors the spawner swaps in per level, at least six.
    std::vector<content::FloorKind> floorTextures;
    float floorTile = 4.0f;  ///< m of ground per repeat of a floor texture
    LightingData lighting;
    std::vector<WallData> walls;
    std::vector<RoadData> roads;
    std::vector<DecorData> decor;
    std::vector<DashboardPropData> dashboardProps;  ///< at least six
};

// [SECTION] Level content

struct Pose {
    glm::vec3 position{0.0f};
    float heading = 0.0f;  ///< degrees about +Y
};

enum class ShapeKind { SPHERE, BOX };

struct ShapeData {
    ShapeKind kind = ShapeKind::SPHERE;
    float radius = 2.0f;   ///< m, sphere
    glm::vec3 size{4.0f};  ///< m, box edges
};

struct CheckPointData {
    std::string id;
    Pose pose;
    ShapeData shape;
    std::string nextPoint;  ///< id of the checkpoint revealed next; empty for none
    bool isStartPoint = false;
    bool isFinishPoint = false;
    /// id of the checkpoint or bay the direction arrow points at (start points); empty for none.
    std::string target;
};

enum class HurdleModel { CONE, BARRIER, BLOCK, POLE, TYRES, CAR, WALL };

struct HurdleData {
    std::string id;  ///< optional, for triggers
    HurdleModel model = HurdleModel::CONE;
    Pose pose;
    glm::vec3 size{0.0f};  ///< m; 0: the model's own size
    glm::vec3 color{0.95f, 0.42f, 0.08f};
    /// Carries a HurdleCollider: contacts count towards the limit and blink the hurdle.
    bool counting = true;
    /// Carries ModernHurdles: flashes its materials on contact; with `counting` it also counts.
    bool modern = false;
};

/// A parking bay: painted outline, `ModernFinish` and its right, left and front sensors. The car
/// parks nose first along the bay's heading, so the front sensor lies near the far end.
struct BayData {
    std::string id;
    Pose pose;
    glm::vec2 size{2.9f, 5.6f};  ///< m, width across and length along the heading
    bool blink = true;           ///< a ParkingBlink outline that flashes green on any entry
};

/// The start/finish line of a lap race: the line, and the direction checker before it.
struct RaceLineData {
    std::string id;
    Pose pose;                     ///< the line's centre; cars cross it driving along the heading
    float width = 10.0f;           ///< m across the track
    float checkerDistance = 4.0f;  ///< m before the line
    std::int32_t laps = 2;         ///< laps after the first crossing
    bool barrier = true;           ///< a barrier on the line, removed when the checker is passed
};

struct CoinData {
    Pose pose;
};

/// Cargo: a crate tagged "Goods" by its CrateController; touching "Land" loses the level.
struct CrateData {
    Pose pose;
    glm::vec3 size{0.6f};  ///< m
    float mass = 40.0f;    ///< kg
};

struct CarLiftData {
    std::string id;
    Pose pose;
    glm::vec2 size{3.6f, 6.4f};   ///< m of platform, across and along
    platform::TweenConfig tween;  ///< moves the platform; its completion releases the car
};

/// An object moved to and fro by MoveRepeatedly.
struct ShuttleData {
    std::string id;
    Pose pose;
    glm::vec3 target{0.0f};  ///< world position of the far end
    glm::vec3 size{3.0f, 0.3f, 3.0f};
    float waitTime = 1.0f;   ///< s of scaled time at each end
    float moveSpeed = 2.0f;  ///< s of scaled time per crossing
    bool hurdle = false;     ///< counts as a hurdle (a sweeping block) instead of a platform
    glm::vec3 color{0.35f, 0.5f, 0.75f};
};

/// Explosive barrels, blown up by a trigger.
struct ExplosiveData {
    std::string id;
    Pose pose;
    std::int32_t parts = 6;  ///< debris pieces thrown
};

/// An area whose entry hides the HUD's reset button and shows its animated variant.
struct AreaData {
    std::string id;
    Pose pose;
    glm::vec3 size{4.0f, 2.0f, 4.0f};
};

/// A stretch of the route where computer cars keep to a speed: a box volume standing on the
/// ground at its pose.
struct BrakeZoneData {
    Pose pose;
    glm::vec3 size{8.0f, 3.0f, 8.0f};  ///< m
    float targetSpeed = 50.0f;         ///< the computer car's speed unit: m/s times 3
};

/// What a computer car does in its level.
enum class ComputerCarRole {
    RACER,    ///< races the player round the waypoints; its laps count at the race line
    CHASER,   ///< hunts the player's car; one that catches it loses the level
    TRAFFIC,  ///< drives the waypoints as a moving obstacle, racing nobody
};

/// A computer car's start pose and role.
struct ComputerCarData : Pose {
    ComputerCarRole role = ComputerCarRole::RACER;
};

/// The computer cars' route: points on the ground in driving order, wrapping at the end.
struct WaypointsData {
    std::vector<glm::vec3> points;
    float passRadius = 12.0f;  ///< m from a point at which a car heads for the next
};

/// How fast the level's computer cars go, set from the player's side of the race so that a
/// level keeps its balance whichever car the player drives: the top speed and the speed through
/// corners as shares of the fastest and slowest speeds of the level's drive line (the racing
/// line), the engine's pull as a share of the player's car's.
struct ComputerPaceData {
    float topSpeed = 0.9f;     ///< of the drive line's fastest point
    float cornerSpeed = 1.0f;  ///< of its slowest forward point
    float torque = 1.0f;       ///< of the player's car's pull (force at the wheels per mass)
};

/// How a chaser catches the player's car.
struct ChaseData {
    float catchDistance = 4.5f;  ///< m between the cars' centres
    float catchSeconds = 1.0f;   ///< s of scaled time within that distance
};

enum class TriggerActionKind { EXPLODE, ACTIVATE, DEACTIVATE };

struct TriggerData {
    std::string id;
    Pose pose;
    glm::vec3 size{4.0f, 2.0f, 4.0f};
    std::string tag;  ///< empty: fires for any collider
    TriggerActionKind action = TriggerActionKind::ACTIVATE;
    std::string objectId;  ///< the explosive, reverse hint, hurdle or shuttle acted on
};

struct LevelData {
    Pose start;
    bool isTimedMission = false;
    bool isSurvivalMission = false;
    float time = 0.0f;  ///< s
    bool isReversLevel = false;
    game::TutorialState levelTutorialState = game::TutorialState::NONE;
    std::string title;  ///< a line for the mission panel

    std::vector<CheckPointData> checkpoints;
    std::vector<HurdleData> hurdles;
    std::vector<BayData> bays;
    std::vector<RaceLineData> raceLines;
    std::vector<CoinData> coins;
    std::vector<CrateData> crates;
    std::vector<CarLiftData> carLifts;
    std::vector<ShuttleData> shuttles;
    std::vector<ExplosiveData> explosives;
    std::vector<AreaData> resetTriggers;
    std::vector<AreaData> startHiders;
    std::vector<AreaData> reverseHints;  ///< inactive until a trigger activates them
    /// "cameraResets": driving in puts the camera back behind the car.
    std::vector<AreaData> cameraResets;
    std::vector<TriggerData> triggers;
    std::vector<BrakeZoneData> brakeZones;

    std::vector<game::RoutePoint> route;
    float routeArriveRadius = 1.5f;  ///< m
    float routeDeceleration = 0.0f;  ///< m/s²; 0: the autopilot's own

    /// "computerCars": where computer cars start, and what each does; every one must stand on
    /// the level's navigation mesh.
    std::vector<ComputerCarData> computerCars;
    /// "waypoints": the route the racers and the traffic drive, lap after lap.
    WaypointsData waypoints;
    ComputerPaceData computerPace;
    /// "chase": present in a level with chasers (defaults otherwise).
    ChaseData chase;
};

struct LevelFile {
    std::string scene;
    game::MConstants::GAME_MODES mode = game::MConstants::GAME_MODES::MODERN;
    EnvironmentData environment;
    std::vector<LevelData> levels;  ///< position = level number - 1
};

// [SECTION] Loading

/// A level file, or why there is none: "<file>: <JSON pointer>: <what is wrong>".
struct LevelFileLoad {
    std::optional<LevelFile> file;
    std::string error;
};

/// The most levels one file may hold: the level numbers a mode can reach at all. (The game bounds
/// MConstants::MAX_LEVELS by the files it finds, so a file is never checked against that.)
inline constexpr int kMostLevelsInAFile = 100;
/// m from the world's origin each way that any position of a level file may lie: ten kilometres
/// hold any car park with room to spare, and floats still place objects to the millimetre there.
inline constexpr double kWorldBound = 10000.0;

/// data/levels/<scene>.json in the game's data folder.
[[nodiscard]] std::filesystem::path levelFilePath(std::string_view sceneName);

/// Reads and checks the file of `sceneName`; its "scene" must say the same name. A failure is
/// also logged as an error.
[[nodiscard]] LevelFileLoad loadLevelFile(const std::filesystem::path& file,
                                          std::string_view sceneName);
/// Checks `json`, naming `fileName` in the error.
[[nodiscard]] LevelFileLoad parseLevelFile(std::string_view json, std::string_view fileName,
                                           std::string_view sceneName);

}  // namespace scenes
